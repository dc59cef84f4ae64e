#include "SpinPress.h"

#include "PanelControls.h"

namespace quelmora {

SpinRect SpinHalfRect(SpinHalf half, int width, int height) {
  if (half == SpinHalf::Up) return {0, 0, width, height / 2};
  const int top = height / 2 - 1;
  return {0, top, width, height - top};
}

SpinHalf SpinHalfAt(int width, int height, int x, int y) {
  if (SpinHalfRect(SpinHalf::Down, width, height).Contains(x, y)) return SpinHalf::Down;  // on top
  if (SpinHalfRect(SpinHalf::Up, width, height).Contains(x, y)) return SpinHalf::Up;
  return SpinHalf::None;
}

bool SpinGlyphPixel(SpinHalf half, int col, int row) {
  if (half == SpinHalf::None || col < 0 || col >= kSpinGlyphWidth || row < 1 || row > 4) return false;
  // Rows 1 to 4 of the upward triangle are 1, 3, 5 and 7 pixels wide around
  // column 4; the downward one is the same upside down.
  const int r = half == SpinHalf::Up ? row : 5 - row;
  const int halfWidth = r - 1;
  return col >= 4 - halfWidth && col <= 4 + halfWidth;
}

void SpinGlyphOrigin(SpinHalf half, int width, int height, int& x, int& y) {
  const SpinRect r = SpinHalfRect(half, width, height);
  x = r.left + (r.width - kSpinGlyphWidth) / 2;
  y = r.top + (r.height - kSpinGlyphHeight) / 2;
}

namespace {
// Repeat k's moment after the press.
std::int64_t RepeatOffsetNs(int k) {
  return (static_cast<std::int64_t>(kSpinFirstRepeatMs) + static_cast<std::int64_t>(k) * kSpinRepeatMs) * 1000000;
}
}  // namespace

void SpinPress::SkipPassed(std::int64_t nowNs) {
  while (pressNs_ + RepeatOffsetNs(nextRepeat_) <= nowNs) ++nextRepeat_;
}

bool SpinPress::Press(SpinHalf half, std::int64_t nowNs) {
  if (half == SpinHalf::None || pressed_ != SpinHalf::None) return false;
  pressed_ = half;
  over_ = true;
  pressNs_ = nowNs;
  nextRepeat_ = 0;
  SkipPassed(nowNs);
  return true;
}

bool SpinPress::Move(bool over, std::int64_t nowNs) {
  if (pressed_ == SpinHalf::None || over == over_) return false;
  over_ = over;
  if (over_) SkipPassed(nowNs);  // the repeats missed while off are not made up
  return true;
}

SpinHalf SpinPress::Release(bool over) {
  const SpinHalf half = pressed_;
  pressed_ = SpinHalf::None;
  over_ = false;
  return over ? half : SpinHalf::None;
}

bool SpinPress::Cancel() {
  const bool held = pressed_ != SpinHalf::None;
  pressed_ = SpinHalf::None;
  over_ = false;
  return held;
}

SpinHalf SpinPress::Due(std::int64_t nowNs) {
  const std::int64_t due = DueNs();
  if (due == kNoRepeat || nowNs < due) return SpinHalf::None;
  ++nextRepeat_;
  SkipPassed(nowNs);
  return pressed_;
}

std::int64_t SpinPress::DueNs() const {
  if (pressed_ == SpinHalf::None || !over_) return kNoRepeat;
  return pressNs_ + RepeatOffsetNs(nextRepeat_);
}

}  // namespace quelmora
