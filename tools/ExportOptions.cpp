#include "ExportOptions.h"


namespace quelmora {

namespace {

enum class Opt { Frame, Png, Gif, Zoom, Lang };

struct OptionInfo {
  const char* name;
  Opt id;
  const char* takes;  // the values it takes, as the error messages say it
};

// The exporter's own options; the picture options are PictureOptions'.
const OptionInfo kOptions[] = {
    {"--frame", Opt::Frame, "a frame number from 0 to 15"},
    {"--png", Opt::Png, "a file name"},
    {"--gif", Opt::Gif, "a file name"},
    {"--zoom", Opt::Zoom, "a whole number from 1 to 6"},
    {"--lang", Opt::Lang, "hu or en"},
};
constexpr int kOwnCount = sizeof(kOptions) / sizeof(kOptions[0]);
constexpr int kPictureCount = 6;

const char* const kOptionList =
    "--shape, --x-nodes, --y-nodes, --ring-nodes, --amplitude, --slowdown, --frame, --png, "
    "--gif, --zoom, --lang, --help, --version";

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

ParseResult Fail(std::string message) {
  ParseResult r;
  r.Outcome = ParseOutcome::Error;
  r.Message = std::move(message);
  return r;
}

}  // namespace

ParseResult ParseExportOptions(const std::vector<std::string>& args) {
  ParseResult result;
  ExportOptions& out = result.Options;
  // Seen options: the picture options first, in PictureOption order, then
  // the exporter's own.
  bool seen[kPictureCount + kOwnCount] = {};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.Outcome = ParseOutcome::Help;
      return result;
    }
    if (arg == "--version") {
      result.Outcome = ParseOutcome::Version;
      return result;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      return Fail("unexpected argument " + Quoted(arg) +
                  "; every value follows its option (the options are " + kOptionList + ")");
    }

    // "--name value" or "--name=value".
    std::string name = arg;
    std::string value;
    bool haveValue = false;
    const std::size_t eq = arg.find('=');
    if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      haveValue = true;
    }
    if (name == "--help" || name == "--version") return Fail(name + " takes no value");

    const PictureOptionInfo* picture = FindPictureOption(name);
    const OptionInfo* own = nullptr;
    for (const OptionInfo& o : kOptions)
      if (name == o.name) own = &o;
    if (picture == nullptr && own == nullptr) {
      return Fail("unknown option " + Quoted(name) + "; the options are " + kOptionList);
    }
    const char* const optName = picture ? picture->name : own->name;
    const char* const takes = picture ? picture->takes : own->takes;
    const int index = picture ? static_cast<int>(picture->id) : kPictureCount + static_cast<int>(own - kOptions);
    if (seen[index]) {
      return Fail(std::string(optName) + " is given twice; give it once, with " + takes);
    }
    seen[index] = true;

    if (!haveValue) {
      // The next argument is the value, unless there is none or it is the
      // next option: "--frame --png x" lacks the frame, it does not name
      // the frame "--png".
      if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
        return Fail(std::string(optName) + " needs a value: " + takes);
      }
      value = args[++i];
    }

    std::string message;
    if (picture) {
      if (!SetPictureOption(*picture, value, out, message)) return Fail(message);
      continue;
    }
    switch (own->id) {
      case Opt::Png:
      case Opt::Gif: {
        const ExportFormat format = own->id == Opt::Png ? ExportFormat::Png : ExportFormat::Gif;
        if (out.Format != ExportFormat::None && out.Format != format)
          return Fail("--png and --gif cannot be combined; give exactly one of them, with a file name");
        // A name that starts with '-' is far more likely a slip than a
        // file; "./-name" still reaches such a file.
        if (value.empty() || value[0] == '-')
          return Fail(BadOptionValue(own->name, own->takes, value) + " (write ./" +
                      (value.empty() ? "NAME" : value) + " for a name starting with '-')");
        out.Format = format;
        out.Target = value;
        break;
      }
      case Opt::Frame:
        if (!ParseOptionInt(own->name, own->takes, value, 0, kLastFrame, out.Frame, message)) return Fail(message);
        break;
      case Opt::Zoom:
        if (!ParseOptionInt(own->name, own->takes, value, 1, kMaxExportZoom, out.Zoom, message))
          return Fail(message);
        break;
      case Opt::Lang:
        if (!ParsePictureLanguage(value, out.Language)) return Fail(BadOptionValue(own->name, own->takes, value));
        break;
    }
  }

  const bool frameGiven = seen[kPictureCount + static_cast<int>(Opt::Frame)];
  const bool slowdownGiven = seen[static_cast<int>(PictureOption::Slowdown)];
  switch (out.Format) {
    case ExportFormat::None:
      return Fail("no output: give --png FILE with --frame K (0 to 15), or --gif FILE");
    case ExportFormat::Png:
      if (!frameGiven) return Fail("--png needs --frame K, a frame number from 0 to 15");
      if (slowdownGiven)
        return Fail("--slowdown goes only with --gif (a multiple of 10 from 10 to 200); a PNG holds one frame");
      break;
    case ExportFormat::Gif:
      if (frameGiven)
        return Fail("--frame goes only with --png (a frame number from 0 to 15); a GIF holds all 16 frames");
      break;
  }

  std::string message;
  if (!CheckPictureOptions(out, message)) return Fail(message);

  result.Outcome = ParseOutcome::Run;
  return result;
}

void ApplyExportOptions(const ExportOptions& options, WaveParameters& params) {
  ApplyPictureOptions(options, params);
}

std::string ExportUsage() {
  return
      "Usage: quelmora-export [OPTIONS] --frame K --png FILE\n"
      "       quelmora-export [OPTIONS] [--slowdown MS] --gif FILE\n"
      "\n"
      "Writes pictures of a standing wave exactly as the Quelmora window draws them:\n"
      "one frame (309 x 337 pixels) as a PNG, or the 16 frames of one period as an\n"
      "animated GIF that loops forever. Needs no display.\n"
      "\n"
      "Options:\n"
      "  --shape string|circle|rectangle  the vibrating shape (default circle)\n"
      "  --x-nodes N      nodal lines across x, for the string nodal points;\n"
      "                   0 to 10, 0 or 1 with the circle (default 0)\n"
      "  --y-nodes N      nodal lines across y; 0 to 10, 0 or 1 with the circle\n"
      "                   (default 0)\n"
      "  --ring-nodes N   circular nodes of the circle, 0 to 10 (default 0)\n"
      "  --amplitude A    1 or a multiple of 5 from 5 to 500 (default 50)\n"
      "  --frame K        the frame to write with --png, 0 to 15; frames 0 and 15\n"
      "                   show the same phase\n"
      "  --png FILE       write frame K as a PNG\n"
      "  --slowdown MS    with --gif: how long each frame shows, a multiple of 10\n"
      "                   from 10 to 200 milliseconds (default 20); GIF delays have\n"
      "                   a resolution of 10 ms, so every value is kept exactly\n"
      "                   (many viewers show frames shorter than 20 ms slower)\n"
      "  --gif FILE       write frames 0 to 15 as a looping animated GIF\n"
      "  --zoom N         enlarge every pixel to an N x N block, N from 1 to 6\n"
      "                   (default 1): the picture as the window shows it at zoom N\n"
      "  --lang hu|en     the language of the picture's labels: hu (Hungarian, the\n"
      "                   default) or en (English), as the window shows them with\n"
      "                   quelmora --lang\n"
      "  -h, --help       show this help and exit\n"
      "  --version        show the version and exit\n"
      "\n"
      "Each option takes its value as the next argument or after '=' (--frame=3).\n"
      "\n"
      "Files: a picture is written beside its final name and renamed into place\n"
      "only when complete; on any error, or when the run is interrupted (Ctrl-C,\n"
      "kill, a closed terminal), an existing file is left as it was and no\n"
      "temporary file stays behind. A symbolic link is followed to where it\n"
      "points, even where nothing is yet; the link stays a link. A pipe or a\n"
      "device is written in place, never replaced by a file: /dev/null takes the\n"
      "picture, /dev/full fails. /dev/stdout, /dev/fd/N and /proc/self/fd/N\n"
      "write to the descriptor the shell opened, so '--png /dev/stdout >> log'\n"
      "appends. Directories, sockets and loops of links are refused.\n"
      "\n"
      "Exit status: 0 on success; 1 when writing fails (a full disk, a file size\n"
      "limit, or this text to a full disk); 2 for a bad argument or a file that\n"
      "cannot be created, with nothing written.\n"
      "\n"
      "Example: quelmora-export --shape rectangle --x-nodes 2 --y-nodes 1 --gif wave.gif\n";
}

}  // namespace quelmora
