#include "WaveParameters.h"

#include "ModeFrequency.h"

namespace quelmora {

const char* const kFormulaString = "Kitérés = f ( x , t )";
const char* const kFormulaMembrane = "Kitérés = f ( x , y , t )";

bool IsValidAmplitude(std::int64_t v) {
  return v == 1 || (v >= kAmplitudeStep && v <= kMaxAmplitude && v % kAmplitudeStep == 0);
}
bool IsValidSlowdown(std::int64_t v) {
  return v >= kMinSlowdown && v <= kMaxSlowdown && v % kSlowdownStep == 0;
}
bool IsValidNodeCount(std::int64_t v) { return v >= 0 && v <= kMaxNodes; }

const char* FormulaFor(TWaveMode mode) {
  return mode == wmString ? kFormulaString : kFormulaMembrane;
}

void WaveParameters::ResetParameters() {
  Slowdown = kDefaultSlowdown;
  Amplitude = kDefaultAmplitude;
  RingNodes = 0;
  XNodes = 0;
  YNodes = 0;
  Mode = wmCircle;
}

void WaveParameters::SelectShape(TWaveMode mode) {
  Mode = mode;
  if (mode == wmCircle) {
    if (YNodes > 1) YNodes = 1;
    if (XNodes > 1) XNodes = 1;
  }
}

void WaveParameters::ApplyShape() {
  FramePos = 0;
  NeedsRender = true;
  FormulaText = FormulaFor(Mode);
}

void WaveParameters::NoteChange(bool changed) {
  NeedsRender = NeedsRender || changed;
  if (NeedsRender) FramePos = 0;
}

namespace {
// Up-step of a node count, with the circle's cap applied after the increment.
bool NodesUp(std::int32_t& v, bool circle) {
  const std::int32_t before = v;
  if (v < kMaxNodes) ++v;
  if (circle && v > 1) v = 1;
  return v != before;
}
bool NodesDown(std::int32_t& v) {
  const std::int32_t before = v;
  if (v > 0) --v;
  return v != before;
}
}  // namespace

bool WaveParameters::XNodesUp() {
  const bool changed = NodesUp(XNodes, Mode == wmCircle);
  NoteChange(changed);
  return changed;
}
bool WaveParameters::XNodesDown() {
  const bool changed = NodesDown(XNodes);
  NoteChange(changed);
  return changed;
}
bool WaveParameters::YNodesUp() {
  const bool changed = NodesUp(YNodes, Mode == wmCircle);
  NoteChange(changed);
  return changed;
}
bool WaveParameters::YNodesDown() {
  const bool changed = NodesDown(YNodes);
  NoteChange(changed);
  return changed;
}
bool WaveParameters::RingNodesUp() {
  const bool changed = NodesUp(RingNodes, false);
  NoteChange(changed);
  return changed;
}
bool WaveParameters::RingNodesDown() {
  const bool changed = NodesDown(RingNodes);
  NoteChange(changed);
  return changed;
}

bool WaveParameters::AmplitudeUp() {
  const std::int32_t before = Amplitude;
  if (Amplitude == 1)
    Amplitude = kAmplitudeStep;
  else
    Amplitude += kAmplitudeStep;
  if (Amplitude > kMaxAmplitude) Amplitude = kMaxAmplitude;
  const bool changed = Amplitude != before;
  NoteChange(changed);
  return changed;
}

bool WaveParameters::AmplitudeDown() {
  const std::int32_t before = Amplitude;
  Amplitude -= kAmplitudeStep;
  if (Amplitude < 4) Amplitude = kMinAmplitude;
  const bool changed = Amplitude != before;
  NoteChange(changed);
  return changed;
}

bool WaveParameters::SlowdownUp() {
  const std::int32_t before = Slowdown;
  const bool shown = TrueSpeedShown(*this);
  if (Slowdown < kMaxSlowdown) Slowdown += kSlowdownStep;
  if (TrueSpeedShown(*this) != shown) NoteChange(true);
  return Slowdown != before;
}

bool WaveParameters::SlowdownDown() {
  const std::int32_t before = Slowdown;
  const bool shown = TrueSpeedShown(*this);
  if (Slowdown > kMinSlowdown) Slowdown -= kSlowdownStep;
  if (TrueSpeedShown(*this) != shown) NoteChange(true);
  return Slowdown != before;
}

bool WaveParameters::SetModes(ModeModel modes) {
  const bool changed = modes != Modes;
  Modes = modes;
  NoteChange(changed);
  return changed;
}

bool WaveParameters::InvariantsHold() const {
  if (Mode != wmString && Mode != wmCircle && Mode != wmRectangle) return false;
  if (!IsValidNodeCount(XNodes) || !IsValidNodeCount(YNodes) || !IsValidNodeCount(RingNodes))
    return false;
  if (Mode == wmCircle && (XNodes > 1 || YNodes > 1)) return false;
  return IsValidAmplitude(Amplitude) && IsValidSlowdown(Slowdown) && FramePos >= 0 && FramePos <= kLastFrame;
}

}  // namespace quelmora
