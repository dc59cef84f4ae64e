// The options that choose a picture, shared by the window (start-up
// presets) and quelmora-export: the same names, ranges, steps, the circle's
// cap and the same one-line messages in both programs.
#pragma once

#include <cstdint>
#include <string>

#include "WaveParameters.h"

namespace quelmora {

// The window's defaults: a circle without nodes, at the default amplitude and
// slowdown (WaveParameters.h).
struct PictureOptions {
  TWaveMode Shape = wmCircle;
  std::int32_t XNodes = 0;
  std::int32_t YNodes = 0;
  std::int32_t RingNodes = 0;
  std::int32_t Amplitude = kDefaultAmplitude;
  std::int32_t Slowdown = kDefaultSlowdown;
  // The node counts as typed, for the circle's message ("007" stays "007").
  std::string XNodesText;
  std::string YNodesText;
};

enum class PictureOption { Shape, XNodes, YNodes, RingNodes, Amplitude, Slowdown };

struct PictureOptionInfo {
  const char* name;   // "--shape"
  PictureOption id;
  const char* takes;  // the values it takes, as the messages say it
};

// The option of that name ("--x-nodes"), or null.
const PictureOptionInfo* FindPictureOption(const std::string& name);
// The picture options, for the lists of known options in messages:
// "--shape, --x-nodes, --y-nodes, --ring-nodes, --amplitude, --slowdown".
const char* PictureOptionList();

// Stores one option's value; false with a one-line message (naming the
// option and the values it takes) when the value is refused.
bool SetPictureOption(const PictureOptionInfo& option, const std::string& value, PictureOptions& out,
                      std::string& message);

// What can only be judged once every option is read: the circle has at
// most one nodal line along each axis.
bool CheckPictureOptions(const PictureOptions& options, std::string& message);

// The one-line message for a value an option refuses.
std::string BadOptionValue(const char* name, const char* takes, const std::string& value);

// Strict decimal integer: digits only, optionally after one '-'. Writes the
// value and returns true, or returns false for anything else (empty text,
// a '+' or blank, trailing characters, a value beyond 32 bits). "-0" parses
// as the negative zero it is spelt as: negativeZero is set and the value is 0.
bool ParseStrictInt(const std::string& text, std::int64_t& value, bool& negativeZero);

// A whole number for `name` through ParseStrictInt, refusing "-0" and
// values outside [lo, hi]; message as SetPictureOption.
bool ParseOptionInt(const char* name, const char* takes, const std::string& value, std::int64_t lo,
                    std::int64_t hi, std::int32_t& out, std::string& message);

// Loads the options into the parameters the way the window does at
// start-up and on a choice of shape: defaults first, then the values, then
// SelectShape and ApplyShape. The options must have passed the checks above.
void ApplyPictureOptions(const PictureOptions& options, WaveParameters& params);

}  // namespace quelmora
