// The six values the user sets, the formula caption of the shape, and the
// rendering cursor that a change of the picture rewinds.
#pragma once

#include <cstdint>

namespace quelmora {

// The shape shown. Held in 32 bits; any other value samples nothing.
enum TWaveMode : std::int32_t { wmString = 0, wmCircle = 1, wmRectangle = 2 };

// How the modes are drawn and timed. Designed: the shapes and the one
// shared period of the design. Exact: the string's and the rectangle's
// shapes as designed, the circle as the Bessel modes of a drum, and every
// mode at its own frequency relative to its shape's fundamental
// (ModeFrequency.h).
enum class ModeModel : std::int32_t { Designed = 0, Exact = 1 };

// Formula captions, UTF-8. The string's is 21 characters, the membranes' 25.
extern const char* const kFormulaString;
extern const char* const kFormulaMembrane;

// One period of the oscillation is cut into kFrameCount frames, 0 to
// kLastFrame; frames 0 and kLastFrame have the same phase.
constexpr std::int32_t kFrameCount = 16;
constexpr std::int32_t kLastFrame = kFrameCount - 1;

// Ranges of the parameters.
constexpr std::int32_t kMaxNodes = 10;
constexpr std::int32_t kMinAmplitude = 1;
constexpr std::int32_t kMaxAmplitude = 500;
constexpr std::int32_t kAmplitudeStep = 5;
constexpr std::int32_t kMinSlowdown = 10;
constexpr std::int32_t kMaxSlowdown = 200;
constexpr std::int32_t kSlowdownStep = 10;

// The values a new window starts with (and ResetParameters sets).
constexpr std::int32_t kDefaultSlowdown = 20;
constexpr std::int32_t kDefaultAmplitude = 50;

// True when the value is one the amplitude can take: 1, or a multiple of 5
// from 5 to 500. Likewise for the slowdown (multiples of 10, 10..200) and a
// node count (0..10).
bool IsValidAmplitude(std::int64_t v);
bool IsValidSlowdown(std::int64_t v);
bool IsValidNodeCount(std::int64_t v);

// One object shared by reference between the window, the player and the
// tools. A fresh object is in the state of a freshly created window: circle,
// a rendering pass due at frame 0, every other value 0, no formula yet.
struct WaveParameters {
  TWaveMode Mode = wmCircle;
  std::int32_t XNodes = 0;
  std::int32_t YNodes = 0;
  std::int32_t RingNodes = 0;
  std::int32_t Amplitude = 0;
  std::int32_t Slowdown = 0;
  const char* FormulaText = "";  // empty until the first ApplyShape
  ModeModel Modes = ModeModel::Designed;

  // Rendering cursor, owned by the player. This object only ever sets
  // FramePos to 0 and NeedsRender to true.
  std::int32_t FramePos = 0;
  bool NeedsRender = true;

  // Slowdown 20, Amplitude 50, RingNodes 0, XNodes 0, YNodes 0, circle.
  void ResetParameters();
  // Sets the shape; the circle caps both line counts at 1.
  void SelectShape(TWaveMode mode);
  // Always starts a new rendering pass at frame 0 and sets FormulaText.
  void ApplyShape();
  // A changed value, or a pass already under way, rewinds to frame 0.
  void NoteChange(bool changed);

  // Each step returns true when its parameter's value changed.
  bool XNodesUp();
  bool XNodesDown();
  bool YNodesUp();
  bool YNodesDown();
  bool RingNodesUp();
  bool RingNodesDown();
  bool AmplitudeUp();
  bool AmplitudeDown();
  bool SlowdownUp();
  bool SlowdownDown();
  // Switches the model of the modes; a change starts a new pass as a node
  // step does. Returns whether it changed. In the exact modes a slowdown
  // step that shows or hides the picture's "not to scale" note (the true
  // speed comes below the shortest tick, or back above it) starts a new
  // pass too, since the note is part of the frames.
  bool SetModes(ModeModel modes);

  // True when every parameter is in range and the circle cap holds.
  bool InvariantsHold() const;
};

const char* FormulaFor(TWaveMode mode);

}  // namespace quelmora
