// Command line of quelmora-export: which picture to draw and where to write
// it. Parsing is strict and complete before anything is drawn, so a bad
// argument never costs a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "WaveParameters.h"

namespace quelmora {

enum class ExportFormat { None, Png, Gif };

struct ExportOptions {
  // The window's defaults: circle, no nodes, amplitude 50, slowdown 20.
  TWaveMode Shape = wmCircle;
  std::int32_t XNodes = 0;
  std::int32_t YNodes = 0;
  std::int32_t RingNodes = 0;
  std::int32_t Amplitude = 50;
  std::int32_t Slowdown = 20;
  std::int32_t Frame = -1;  // -1 until --frame is given
  ExportFormat Format = ExportFormat::None;
  std::string Target;  // the file named by --png or --gif
};

enum class ParseOutcome { Run, Help, Version, Error };

struct ParseResult {
  ParseOutcome Outcome = ParseOutcome::Error;
  ExportOptions Options;
  // For Error: one line, without the program name and without a newline,
  // naming the option at fault and the values it takes.
  std::string Message;
};

// Parses the arguments after the program name. --help and --version win
// over everything after them; an error met before them is reported first.
ParseResult ParseExportOptions(const std::vector<std::string>& args);

// Strict decimal integer: digits only, optionally after one '-'. Writes the
// value and returns true, or returns false for anything else (empty text,
// a '+' or blank, trailing characters, a value beyond 32 bits). "-0" parses
// as the negative zero it is spelt as: negativeZero is set and the value is 0.
bool ParseStrictInt(const std::string& text, std::int64_t& value, bool& negativeZero);

// Loads the options into the shared parameters the same way the window
// does at start-up and on a choice of shape: defaults first, then the
// values, then SelectShape and ApplyShape. The options must have been
// validated by ParseExportOptions.
void ApplyExportOptions(const ExportOptions& options, WaveParameters& params);

// Usage text for --help, several lines, ending in a newline.
std::string ExportUsage();

}  // namespace quelmora
