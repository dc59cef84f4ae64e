// The command line of the program: where the launcher wants the window
// (Qt's -qwindowgeometry and the X11 -geometry, read and removed here so
// that Qt does not place the window itself), the picture's options, the
// zoom and the language, --help and --version. Their texts are in
// UsageText.h, the messages about the display in PlatformMessages.h.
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
  ModeModel modes = ModeModel::Designed;     // --modes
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

// Splits "--name=value" / "-name=value" / "--name" / "-name": the name
// without dashes, and in `inlineValue` what follows '=' (null without).
std::string OptionName(const char* arg, const char** inlineValue);

// The arguments that Qt left unconsumed, as one error line (the parser's
// words for an unknown option or argument); empty when none.
std::string LeftoverArgumentsError(int argc, char** argv);

}  // namespace quelmora
