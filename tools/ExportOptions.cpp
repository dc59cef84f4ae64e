#include "ExportOptions.h"

#include <cmath>

#include "GifEncoder.h"
#include "ModeFrequency.h"
#include "QuoteValue.h"

namespace quelmora {

namespace {

enum class Own { Frame, Png, Gif, Sound };

// The exporter's own options; the shared ones are ParseOptions'.
const std::vector<OwnOption> kOwnOptions = {
    {"--frame", "a frame number from 0 to 15"},
    {"--png", "a file name"},
    {"--gif", "a file name"},
    {"--sound", "a file name"},
};

bool SetOwn(Own which, const std::string& value, ExportOptions& out, std::string& message) {
  const OwnOption& own = kOwnOptions[static_cast<std::size_t>(which)];
  if (which == Own::Frame) return ParseOptionInt(own.name, own.takes, value, 0, kLastFrame, out.Frame, message);
  const ExportFormat format = which == Own::Png   ? ExportFormat::Png
                              : which == Own::Gif ? ExportFormat::Gif
                                                  : ExportFormat::Sound;
  if (out.Format != ExportFormat::None && out.Format != format) {
    message = "--png, --gif and --sound cannot be combined; give exactly one of them, with a file name";
    return false;
  }
  if (value.empty()) {
    message = BadOptionValue(own.name, own.takes, value);
    return false;
  }
  // A name that starts with '-' is far more likely a slip than a file;
  // "./-name" still reaches such a file.
  if (value[0] == '-') {
    message = BadOptionValue(own.name, own.takes, value) + " (write " + QuoteValue("./" + value) +
              " for a name starting with '-')";
    return false;
  }
  out.Format = format;
  out.Target = value;
  return true;
}

bool CheckOutput(const ExportOptions& out, std::string& message) {
  switch (out.Format) {
    case ExportFormat::None:
      message = "no output: give --png FILE with --frame K (0 to 15), --gif FILE, or --sound FILE";
      return false;
    case ExportFormat::Png:
      if (out.Frame < 0) {
        message = "--png needs --frame K, a frame number from 0 to 15";
        return false;
      }
      // In the exact modes the slowdown decides whether the picture notes
      // that the mode cannot move at its true speed.
      if (out.Given[static_cast<int>(PictureOption::Slowdown)] && out.Modes != ModeModel::Exact) {
        message = "--slowdown goes only with --gif (a multiple of 10 from 10 to 200); a PNG holds one frame";
        return false;
      }
      return true;
    case ExportFormat::Gif:
      if (out.Frame >= 0) {
        message = "--frame goes only with --png (a frame number from 0 to 15); a GIF holds all 16 frames";
        return false;
      }
      return true;
    case ExportFormat::Sound:
      if (out.Frame >= 0) {
        message = "--frame goes only with --png (a frame number from 0 to 15); --sound writes the mode's tone";
        return false;
      }
      if (out.Given[static_cast<int>(PictureOption::Slowdown)]) {
        message = "--slowdown goes only with --gif (a multiple of 10 from 10 to 200); the tone's pitch is the mode's";
        return false;
      }
      return true;
  }
  return true;
}

}  // namespace

ParseResult ParseExportOptions(const std::vector<std::string>& args) {
  ParseResult result;
  ExportOptions& out = result.Options;
  ProgramRules rules;
  rules.own = kOwnOptions;
  rules.setOwn = [&out](std::size_t index, const std::string& value, std::string& message) {
    return SetOwn(static_cast<Own>(index), value, out, message);
  };
  rules.finish = [&out](const SharedOptions&, std::string& message) { return CheckOutput(out, message); };
  result.Outcome = ParseOptions(args, rules, out, result.Message);
  return result;
}

std::vector<int> GifDelays(const WaveParameters& params) {
  std::vector<int> delays;
  if (params.Modes != ModeModel::Exact) return std::vector<int>(kFrameCount, GifDelayFor(params.Slowdown));
  double T = TrueFrameInterval(params) / 10.0;  // centiseconds
  if (T < kMinSlowdown / 10.0) T = kMinSlowdown / 10.0;
  for (int k = 0; k < kFrameCount; ++k)
    delays.push_back(static_cast<int>(std::floor((k + 1) * T + 0.5) - std::floor(k * T + 0.5)));
  return delays;
}

void ApplyExportOptions(const ExportOptions& options, WaveParameters& params) {
  ApplyPictureOptions(options, params);
  params.Modes = options.Modes;
}

std::string ExportUsage() {
  return
      "Usage: quelmora-export [OPTIONS] --frame K --png FILE\n"
      "       quelmora-export [OPTIONS] [--slowdown MS] --gif FILE\n"
      "       quelmora-export [OPTIONS] --sound FILE\n"
      "\n"
      "Writes pictures of a standing wave exactly as the Quelmora window draws them:\n"
      "one frame (309 x 337 pixels) as a PNG, or the 16 frames of one period as an\n"
      "animated GIF that loops forever, or the mode's tone as a WAV file. Needs no\n"
      "display.\n"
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
      "                   (many viewers show frames shorter than 20 ms slower);\n"
      "                   with --modes exact also with --png, as in the window\n"
      "  --gif FILE       write frames 0 to 15 as a looping animated GIF\n"
      "  --sound FILE     write two seconds of the mode's tone as a WAV file (44.1 kHz,\n"
      "                   16-bit mono): the shape's fundamental at 200 Hz, every\n"
      "                   other mode at its frequency ratio above it\n"
      "  --zoom N         enlarge every pixel to an N x N block, N from 1 to 6\n"
      "                   (default 1): the picture as the window shows it at zoom N\n"
      "  --lang CODE      the language of the picture's labels: hu (Hungarian, the\n"
      "                   default), en, de, hr, ro, sk, sl, sr, sr@latin or uk, as\n"
      "                   the window shows them with quelmora --lang\n"
      "  --modes designed|exact  designed (the default): every mode shares one\n"
      "                   period, the circle as designed; exact: the circle as a\n"
      "                   drum's Bessel mode, and the picture names the mode and\n"
      "                   its frequency as a multiple of the fundamental; a GIF\n"
      "                   plays each mode at its own speed, as the window does\n"
      "  -h, --help       show this help and exit\n"
      "  --version        show the version and exit\n"
      "\n"
      "Each option takes its value as the next argument or after '=' (--frame=3).\n"
      "\n"
      "Files: a picture or a tone is written beside its final name and renamed\n"
      "into place only when complete; on any error, or when the run is\n"
      "interrupted (Ctrl-C, kill, a closed terminal), an existing file is left as\n"
      "it was and no temporary file stays behind. A symbolic link is followed to\n"
      "where it points, even where nothing is yet; the link stays a link. A pipe\n"
      "or a device is written in place, never replaced by a file: /dev/null\n"
      "takes the picture, /dev/full fails. /dev/stdout, /dev/fd/N and\n"
      "/proc/self/fd/N write to the descriptor the shell opened, so\n"
      "'--png /dev/stdout >> log' appends. Directories, sockets and loops of links\n"
      "are refused.\n"
      "\n"
      "Exit status: 0 on success; 1 when writing fails (a full disk, a file size\n"
      "limit, or this text to a full disk); 2 for a bad argument or a file that\n"
      "cannot be created, with nothing written.\n"
      "\n"
      "Example: quelmora-export --shape rectangle --x-nodes 2 --y-nodes 1 --gif wave.gif\n";
}

}  // namespace quelmora
