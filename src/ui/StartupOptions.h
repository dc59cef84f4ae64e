// The command line of the program: where the launcher wants the window
// (Qt's -qwindowgeometry and the X11 -geometry, read and removed here so
// that Qt does not place the window itself), --help and --version.
#pragma once

#include <string>

namespace quelmora {

// The position the window moves to on its first tick, when one was given.
struct StartupPosition {
  bool HasPosition = false;
  int X = 0;
  int Y = 0;
};

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  StartupPosition position;
  std::string error;  // one line, for Action::Error
};

// Reads a geometry value: [=][WxH]+X+Y, or WxH alone (no position). The
// size is ignored. An offset may be negative after its plus sign (+-5).
// Offsets counted from the right or bottom edge (-X-Y) are not supported.
bool ParseGeometry(const std::string& value, StartupPosition& out, std::string& error);

// Reads the options this program handles and removes the geometry options
// from argv (argc follows); every other argument stays for Qt. The last
// geometry given wins.
CommandLine ParseCommandLine(int& argc, char** argv);

// The arguments that Qt left unconsumed, as one error line; empty when none.
std::string LeftoverArgumentsError(int argc, char** argv);

// False when no display can be chosen: no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM and no -platform argument.
bool DisplayConfigured(int argc, char** argv);
// One line: no display could be opened, and how to run without one. The
// reason, when given, is Qt's.
std::string NoDisplayMessage(const std::string& reason = std::string());

std::string UsageText();
std::string VersionText();

}  // namespace quelmora
