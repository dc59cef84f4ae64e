// The command line of the program: where the launcher wants the window
// (Qt's -qwindowgeometry and the X11 -geometry, read and removed here so
// that Qt does not place the window itself), --help and --version.
#pragma once

#include <string>
#include <vector>

#include "Language.h"
#include "SharedOptions.h"

namespace quelmora {

// The position the window moves to on its first tick, when one was given.
struct StartupPosition {
  bool HasPosition = false;
  int X = 0;
  int Y = 0;
};

// How much the window is enlarged: every pixel becomes a Factor x Factor
// block. Fit asks for the largest factor whose window fits the screen.
struct ZoomRequest {
  int Factor = 1;
  bool Fit = false;
};

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  StartupPosition position;
  // The picture shown first (--shape, --x-nodes, ...); HasPreset when any
  // of those options was given.
  bool HasPreset = false;
  PictureOptions preset;
  ZoomRequest zoom;
  Language language = Language::Hungarian;  // --lang; never from the locale
  bool sound = false;  // --sound: the mode's tone on from the start
  std::string error;  // one line, for Action::Error
};

// Reads a geometry value: [=][WxH]+X+Y, or WxH alone (no position). The
// size is ignored. An offset may be negative after its plus sign (+-5).
// Offsets counted from the right or bottom edge (-X-Y) are not supported.
bool ParseGeometry(const std::string& value, StartupPosition& out, std::string& error);

// Reads the command line through the parser quelmora-export uses too
// (ParseOptions), so that the shared options get the same decision and
// message in both programs; besides them the window reads the geometry
// options and hands Qt's own options (-display, -platform, -style, ...,
// with one dash or two) on to Qt: argv keeps only those (argc follows).
// Anything else is refused here, before a display is looked for. The last
// geometry given wins.
CommandLine ParseCommandLine(int& argc, char** argv);

// The largest zoom, from 1 to kMaxZoom, at which a window of the given
// size fits into the available area; 1 when even that does not fit.
int FitZoom(int width, int height, int availableWidth, int availableHeight);

// The arguments that Qt left unconsumed, as one error line (the parser's
// words for an unknown option or argument); empty when none.
std::string LeftoverArgumentsError(int argc, char** argv);

// False when no display can be chosen: no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM, no -platform and no -display argument.
bool DisplayConfigured(int argc, char** argv);
// The X display the program is asked to open: the value of -display when
// given (the last one counts), else $DISPLAY; empty when neither.
std::string RequestedDisplay(int argc, char** argv);
// The platform Qt is asked to start: the value of -platform, else
// $QT_QPA_PLATFORM; empty when neither (Qt's default).
std::string RequestedPlatform(int argc, char** argv);
// One line: no display could be opened, and how to run without one. The
// reason, when given, is Qt's.
std::string NoDisplayMessage(const std::string& display, const std::string& reason = std::string());
// One line for a platform that could not start, from what Qt said while
// trying (its messages, oldest first, the fatal one last). When Qt could
// not connect to an X display, that display is blamed; otherwise the
// platform is named with Qt's own reason and the plugins it offers.
std::string PlatformFailureMessage(const std::vector<std::string>& qtMessages, const std::string& display,
                                   const std::string& platform);
// One line: the display has too few bits per pixel for the window.
std::string ShallowDisplayMessage(const std::string& display, int depth);
// The smallest screen depth, in bits per pixel, that the window is drawn on.
constexpr int kMinimumDepth = 16;

// Every position, size and font of the window is in screen pixels, whatever
// the desktop says about its dots per inch or scale: removes the variables
// through which Qt would scale the window or its fonts, and turns scaling
// off. Call before the application object exists.
void UseScreenPixels();

// Writes a --help or --version text to stdout; false (with errno set) when
// it could not be written completely.
bool WriteToStdout(const std::string& text);

std::string UsageText();
std::string VersionText();

}  // namespace quelmora
