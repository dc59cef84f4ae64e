// The command line both programs read, the window (quelmora) and
// quelmora-export: the options they share (--shape, --x-nodes, --y-nodes,
// --ring-nodes, --amplitude, --slowdown, --zoom, --lang, --modes, --help,
// --version) go through this one parser, so that the same arguments get
// the same decision and the same message in both. Each program adds its own
// options (the exporter's --frame, --png and --gif) and may hand arguments
// on (the window gives Qt its own options, such as -display).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PictureLanguage.h"
#include "PictureOptions.h"
#include "WaveParameters.h"

namespace quelmora {

// The largest enlargement, in the window and the exporter.
constexpr std::int32_t kMaxZoom = 6;

// The largest zoom, up to kMaxZoom, at which a window of the given size
// fits into the available area (both in the same pixels); 0 when not even
// zoom 1 fits. The window and the page choose their zoom by it.
int LargestZoomThatFits(int width, int height, int availableWidth, int availableHeight);
// The same, but at least 1: a window too large for the area stays at 1.
inline int FitZoom(int width, int height, int availableWidth, int availableHeight) {
  const int zoom = LargestZoomThatFits(width, height, availableWidth, availableHeight);
  return zoom < 1 ? 1 : zoom;
}

enum class ParseOutcome { Run, Help, Version, Error };

struct SharedOptions : PictureOptions {
  bool HasPreset = false;  // any of the picture options was given
  bool Given[6] = {};      // which, in PictureOption order
  std::int32_t Zoom = 1;   // every pixel becomes a Zoom x Zoom block
  bool ZoomFit = false;    // --zoom fit: the largest zoom the screen takes
  PictureLanguage Language = PictureLanguage::Hungarian;  // --lang
  ModeModel Modes = ModeModel::Designed;                  // --modes
};

// "designed" or "exact"; false for anything else, `out` then unchanged.
bool ParseModeModel(const std::string& value, ModeModel& out);
// The value ParseModeModel reads back.
const char* ModeModelName(ModeModel modes);
// The values --modes takes, as both programs' messages say it.
extern const char* const kModesTakes;

// An option of one program only, spelt with two dashes; like the shared
// ones it takes a value (next argument or after '=') and is given once.
struct OwnOption {
  const char* name;   // "--frame"
  const char* takes;  // the values it takes, as the messages say it
};

// What one program adds to the shared options.
struct ProgramRules {
  // --zoom takes "fit" as well as a number (the window: it has a screen).
  bool zoomFit = false;
  std::vector<OwnOption> own;
  // Stores the value of own[index]; false with a one-line message.
  std::function<bool(std::size_t index, const std::string& value, std::string& message)> setOwn;
  // Arguments read outside the shared rules (the window's Qt options): how
  // many arguments from args[i] on belong to one, 0 when args[i] starts
  // none. Setting the message makes it the refusal.
  std::function<std::size_t(const std::vector<std::string>& args, std::size_t i, std::string& message)> other;
  // Checks once every argument is read, before the circle's cap.
  std::function<bool(const SharedOptions& options, std::string& message)> finish;
};

// Reads the arguments after the program name from left to right. The first
// that decides wins: --help (or -h) gives Help, --version gives Version, a
// refused argument gives Error with its one-line message (without the
// program's name and without a newline). What can only be judged once all
// are read (the program's checks, then the circle's cap) comes last.
ParseOutcome ParseOptions(const std::vector<std::string>& args, const ProgramRules& rules, SharedOptions& out,
                          std::string& message);

// The values --zoom takes, as both programs' messages say it.
extern const char* const kZoomTakes;

// The message for an argument that nothing reads: "unknown option '-x'
// (see --help)" for one that starts with '-', else "unexpected argument".
std::string UnknownArgumentMessage(const std::string& arg);

}  // namespace quelmora
