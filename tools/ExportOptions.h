// Command line of quelmora-export: which picture to draw and where to write
// it. Parsing is strict and complete before anything is drawn, so a bad
// argument never costs a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PictureLanguage.h"
#include "SharedOptions.h"
#include "Tone.h"
#include "WaveParameters.h"

namespace quelmora {

enum class ExportFormat { None, Png, Gif, Sound };

// How long --sound's tone lasts, in samples at kToneSampleRate: two seconds.
constexpr std::int32_t kExportSoundSamples = 2 * kToneSampleRate;

// The options the window reads too (the picture options, --zoom from 1 to
// kMaxZoom, --lang for the labels), and the exporter's own.
struct ExportOptions : SharedOptions {
  std::int32_t Frame = -1;  // -1 until --frame is given
  ExportFormat Format = ExportFormat::None;
  std::string Target;  // the file named by --png, --gif or --sound
};

struct ParseResult {
  ParseOutcome Outcome = ParseOutcome::Error;
  ExportOptions Options;
  // For Error: one line, without the program name and without a newline,
  // naming the option at fault and the values it takes.
  std::string Message;
};

// Parses the arguments after the program name through the parser both
// programs share (ParseOptions): the first of --help, --version or a refusal
// decides; --frame, --png, --gif and --sound are the exporter's own.
ParseResult ParseExportOptions(const std::vector<std::string>& args);

// Loads the options into the shared parameters the same way the window
// does at start-up and on a choice of shape: defaults first, then the
// values, then SelectShape and ApplyShape. The options must have been
// validated by ParseExportOptions.
// Each GIF frame's delay in 1/100 s: the slowdown in the designed model; in
// the exact modes the mode's own pace (TrueFrameInterval, held at the
// shortest tick), each delay rounded so that the frames keep to it with no
// drift over the period, as the window's ticks do at their millisecond.
std::vector<int> GifDelays(const WaveParameters& params);

void ApplyExportOptions(const ExportOptions& options, WaveParameters& params);

// Usage text for --help, several lines, ending in a newline.
std::string ExportUsage();

}  // namespace quelmora
