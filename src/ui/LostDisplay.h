// A lost connection to the display while the window runs (the X server
// ended, the network to it broke).
#pragma once

#include <string>

namespace quelmora {

// The exit status when the connection to the display is lost.
constexpr int kExitDisplayLost = 3;

// Makes a lost connection to the X server end the program with one line of
// its own ("quelmora: the connection to the display ... was lost") and
// kExitDisplayLost, where Qt would print its own warning and exit with 1.
// Other messages go to the handler installed before. SIGPIPE is ignored,
// so that a write to the gone server cannot end the program silently. Call
// once the application object exists.
void ReportLostDisplay(const std::string& display);

}  // namespace quelmora
