// quelmora --help and --version.
#pragma once

#include <string>

namespace quelmora {

// Writes a --help or --version text to stdout; false (with errno set) when
// it could not be written completely.
bool WriteToStdout(const std::string& text);

std::string UsageText();
std::string VersionText();

}  // namespace quelmora
