// A spin button: its two halves, their arrows, and what a press does over
// time. The desktop window's widget and the web page's element feed it the
// pointer's press, moves and release and the moments their clocks give, and
// show what it says; neither decides anything itself.
#pragma once

#include <cstdint>

namespace quelmora {

enum class SpinHalf : int { None = -1, Up = 0, Down = 1 };

// A half's rectangle in the button, in pixels from its top-left corner.
struct SpinRect {
  int left, top, width, height;
  bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// The upper half covers the top height/2 rows; the lower half the rest and
// one row more above, and lies on top where they overlap.
SpinRect SpinHalfRect(SpinHalf half, int width, int height);
// The half under a point of a button of that size (the lower half where
// they overlap), or None outside both.
SpinHalf SpinHalfAt(int width, int height, int x, int y);

// Each half's arrow: a triangle in a kSpinGlyphWidth x kSpinGlyphHeight
// cell centred in the half (one pixel down and right while it is pressed).
constexpr int kSpinGlyphWidth = 9;
constexpr int kSpinGlyphHeight = 6;
// True where the arrow's pixel is black, false where the face shows.
bool SpinGlyphPixel(SpinHalf half, int col, int row);
// The top-left corner of a half's arrow cell, in the button, unpressed.
void SpinGlyphOrigin(SpinHalf half, int width, int height, int& x, int& y);

// A press over time. A press on a half and a release over the same half is
// one click; holding repeats the click kSpinFirstRepeatMs after the press
// and then every kSpinRepeatMs, on a schedule counted from the press, without
// making up repeats whose moment passed while none could come. The pointer
// leaving the pressed half stops the repeats and cancels the click at
// release; coming back resumes them. Moments are nanoseconds on the
// caller's clock, which never goes back.
class SpinPress {
 public:
  static constexpr std::int64_t kNoRepeat = -1;

  // A press on `half` at `nowNs`. False, and nothing changes, for no half
  // or while a press is held.
  bool Press(SpinHalf half, std::int64_t nowNs);
  // The pointer is over the pressed half or not. True when that changed
  // (the button's look changes with it).
  bool Move(bool over, std::int64_t nowNs);
  // The press ends; the half that clicks: the pressed one when the pointer
  // is over it, otherwise None.
  SpinHalf Release(bool over);
  // The press ends without a click (the button is hidden or disabled, or the
  // press can no longer be followed). True when a press was held.
  bool Cancel();
  // The caller's wake-up for the repeat has come: the half whose click
  // repeats now (None when no repeat is due at `nowNs`), the next repeat
  // scheduled before the click is carried out.
  SpinHalf Due(std::int64_t nowNs);

  // When the next repeat is due, or kNoRepeat while none is (no press, or
  // the pointer off the pressed half).
  std::int64_t DueNs() const;
  SpinHalf Pressed() const { return pressed_; }
  // The half drawn pressed: the pressed one while the pointer is over it.
  SpinHalf ShownDown() const { return over_ ? pressed_ : SpinHalf::None; }

 private:
  void SkipPassed(std::int64_t nowNs);

  SpinHalf pressed_ = SpinHalf::None;
  bool over_ = false;
  std::int64_t pressNs_ = 0;
  int nextRepeat_ = 0;
};

}  // namespace quelmora
