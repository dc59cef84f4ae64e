#include "ExportOptions.h"

#include <limits>

namespace quelmora {

namespace {

enum class Opt { Shape, XNodes, YNodes, RingNodes, Amplitude, Slowdown, Frame, Png, Gif };

struct OptionInfo {
  const char* name;
  Opt id;
  const char* takes;  // the values it takes, as the error messages say it
};

const OptionInfo kOptions[] = {
    {"--shape", Opt::Shape, "string, circle or rectangle"},
    {"--x-nodes", Opt::XNodes, "a whole number from 0 to 10 (0 or 1 with the circle)"},
    {"--y-nodes", Opt::YNodes, "a whole number from 0 to 10 (0 or 1 with the circle)"},
    {"--ring-nodes", Opt::RingNodes, "a whole number from 0 to 10"},
    {"--amplitude", Opt::Amplitude, "1 or a multiple of 5 from 5 to 500"},
    {"--slowdown", Opt::Slowdown, "a multiple of 10 from 10 to 200 (milliseconds)"},
    {"--frame", Opt::Frame, "a frame number from 0 to 15"},
    {"--png", Opt::Png, "a file name"},
    {"--gif", Opt::Gif, "a file name"},
};
constexpr int kOptionCount = sizeof(kOptions) / sizeof(kOptions[0]);

const char* const kOptionList =
    "--shape, --x-nodes, --y-nodes, --ring-nodes, --amplitude, --slowdown, --frame, --png, "
    "--gif, --help, --version";

const OptionInfo* FindOption(const std::string& name) {
  for (const OptionInfo& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

std::string BadValue(const OptionInfo& o, const std::string& value) {
  if (value.empty()) return std::string(o.name) + " takes " + o.takes + ", not an empty value";
  return std::string(o.name) + " takes " + o.takes + ", not " + Quoted(value);
}

bool RangeOk(Opt id, std::int64_t v) {
  switch (id) {
    case Opt::XNodes:
    case Opt::YNodes:
    case Opt::RingNodes:
      return IsValidNodeCount(v);
    case Opt::Amplitude:
      return IsValidAmplitude(v);
    case Opt::Slowdown:
      return IsValidSlowdown(v);
    case Opt::Frame:
      return v >= 0 && v <= kLastFrame;
    default:
      return false;
  }
}

ParseResult Fail(std::string message) {
  ParseResult r;
  r.Outcome = ParseOutcome::Error;
  r.Message = std::move(message);
  return r;
}

}  // namespace

bool ParseStrictInt(const std::string& text, std::int64_t& value, bool& negativeZero) {
  negativeZero = false;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i == text.size()) return false;
  std::int64_t v = 0;
  // Anything beyond 32 bits is out of every range; stopping there keeps the
  // accumulator far from overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > kLimit) return false;
  }
  negativeZero = negative && v == 0;
  value = negative ? -v : v;
  return true;
}

ParseResult ParseExportOptions(const std::vector<std::string>& args) {
  ParseResult result;
  ExportOptions& out = result.Options;
  bool seen[kOptionCount] = {};
  std::string xText, yText;  // as typed, for the circle's message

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

    const OptionInfo* o = FindOption(name);
    if (o == nullptr) {
      return Fail("unknown option " + Quoted(name) + "; the options are " + kOptionList);
    }
    const int index = static_cast<int>(o - kOptions);
    if (seen[index]) {
      return Fail(std::string(o->name) + " is given twice; give it once, with " + o->takes);
    }
    seen[index] = true;

    if (!haveValue) {
      // The next argument is the value, unless there is none or it is the
      // next option: "--frame --png x" lacks the frame, it does not name
      // the frame "--png".
      if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
        return Fail(std::string(o->name) + " needs a value: " + o->takes);
      }
      value = args[++i];
    }

    switch (o->id) {
      case Opt::Shape:
        if (value == "string")
          out.Shape = wmString;
        else if (value == "circle")
          out.Shape = wmCircle;
        else if (value == "rectangle")
          out.Shape = wmRectangle;
        else
          return Fail(BadValue(*o, value));
        break;

      case Opt::Png:
      case Opt::Gif: {
        const ExportFormat format = o->id == Opt::Png ? ExportFormat::Png : ExportFormat::Gif;
        if (out.Format != ExportFormat::None && out.Format != format)
          return Fail("--png and --gif cannot be combined; give exactly one of them, with a file name");
        // A name that starts with '-' is far more likely a slip than a
        // file; "./-name" still reaches such a file.
        if (value.empty() || value[0] == '-') return Fail(BadValue(*o, value) + " (write ./" +
                                                           (value.empty() ? "NAME" : value) +
                                                           " for a name starting with '-')");
        out.Format = format;
        out.Target = value;
        break;
      }

      default: {
        std::int64_t v = 0;
        bool negativeZero = false;
        if (!ParseStrictInt(value, v, negativeZero)) return Fail(BadValue(*o, value));
        // "-0" equals 0, but nobody who means 0 types a minus sign: the
        // user slipped, perhaps meant another number, and silently taking
        // it as 0 would hide the mistake. Every numeric option refuses it.
        if (negativeZero) return Fail(BadValue(*o, value) + " (no sign is allowed)");
        if (!RangeOk(o->id, v)) return Fail(BadValue(*o, value));
        const auto n = static_cast<std::int32_t>(v);
        switch (o->id) {
          case Opt::XNodes:
            out.XNodes = n;
            xText = value;
            break;
          case Opt::YNodes:
            out.YNodes = n;
            yText = value;
            break;
          case Opt::RingNodes:
            out.RingNodes = n;
            break;
          case Opt::Amplitude:
            out.Amplitude = n;
            break;
          case Opt::Slowdown:
            out.Slowdown = n;
            break;
          case Opt::Frame:
            out.Frame = n;
            break;
          default:
            break;
        }
        break;
      }
    }
  }

  const bool frameGiven = seen[static_cast<int>(Opt::Frame)];
  const bool slowdownGiven = seen[static_cast<int>(Opt::Slowdown)];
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

  // The circle has at most one nodal line along each axis; the window caps
  // both counts at 1, here a larger count is a mistake to report.
  if (out.Shape == wmCircle) {
    if (out.XNodes > 1)
      return Fail("--x-nodes takes 0 or 1 with the circle (0 to 10 with --shape string or rectangle), not " +
                  Quoted(xText));
    if (out.YNodes > 1)
      return Fail("--y-nodes takes 0 or 1 with the circle (0 to 10 with --shape string or rectangle), not " +
                  Quoted(yText));
  }

  result.Outcome = ParseOutcome::Run;
  return result;
}

void ApplyExportOptions(const ExportOptions& options, WaveParameters& params) {
  params.ResetParameters();
  params.XNodes = options.XNodes;
  params.YNodes = options.YNodes;
  params.RingNodes = options.RingNodes;
  params.Amplitude = options.Amplitude;
  params.Slowdown = options.Slowdown;
  params.SelectShape(options.Shape);
  params.ApplyShape();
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
      "The labels are drawn in Liberation Sans (Debian package fonts-liberation2);\n"
      "without it nothing is drawn or written.\n"
      "\n"
      "Exit status: 0 on success; 1 when writing fails (a full disk, a file size\n"
      "limit, or this text to a full disk); 2 for a bad argument, a file that\n"
      "cannot be created or a missing label font, with nothing written.\n"
      "\n"
      "Example: quelmora-export --shape rectangle --x-nodes 2 --y-nodes 1 --gif wave.gif\n";
}

}  // namespace quelmora
