// What the program says, in one line, when it cannot show the window: no
// display, a platform Qt cannot start, a screen of too few colours.
#pragma once

#include <string>
#include <vector>

namespace quelmora {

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

}  // namespace quelmora
