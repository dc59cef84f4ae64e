// The two-half spin button of the panel, with its own auto-repeat.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "PanelControls.h"
#include "Timer.h"

namespace quelmora {

class TLabel;

// Two stacked buttons in one control, 20 x 25 as placed on the panel. The
// upper half covers the top height/2 rows; the lower half the rest and one
// row more above, and lies on top where they overlap. A press on a half and
// a release over the same half is one click; holding repeats the click
// kFirstRepeatMs after the press and then every kRepeatMs, on a schedule counted from the
// press, without making up repeats that came late. The pointer leaving the
// pressed half stops the repeats and cancels the click at release; coming
// back resumes them. The schedule reads the window's clock (Timer.h). With the focus, Up and Space click the upper half and
// Down the lower half; the window moves the focus on with Left and Right.
class TSpinButton : public QWidget {
  Q_OBJECT
 public:
  enum Half { kNone = -1, kUpper = 0, kLower = 1 };
  static constexpr int kFirstRepeatMs = kSpinFirstRepeatMs;
  static constexpr int kRepeatMs = kSpinRepeatMs;
  static constexpr int kGlyphWidth = 9;
  static constexpr int kGlyphHeight = 6;

  explicit TSpinButton(QWidget* parent, IClock& clock = WindowClock());

  QRect UpperRect() const;
  QRect LowerRect() const;
  Half HalfAt(const QPoint& p) const;
  Half PressedHalf() const { return pressed_; }
  bool RepeatRunning() const { return repeat_->Active(); }
  // The glyph of a half: true where the pixel is black, false where the
  // face shows through.
  static bool GlyphPixel(Half half, int col, int row);
  // Top-left corner of the glyph of a half, in the control.
  QPoint GlyphOrigin(Half half) const;

  // What assistive technology is told: the caption that names the button,
  // the label that shows its value, and the value's range and step.
  void SetLabels(TLabel* caption, TLabel* value, int minimum, int maximum, int step);
  TLabel* CaptionLabel() const { return caption_; }
  TLabel* ValueLabel() const { return value_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Step() const { return step_; }
  // The names of the two halves as actions ("fel", "le").
  static QString UpActionName();
  static QString DownActionName();

 signals:
  void OnUpClick();
  void OnDownClick();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Fire(Half half);
  void Cancel();
  void ScheduleRepeat();
  void RepeatDue();
  static std::int64_t SlotNs(int slot);

  IClock& clock_;
  std::unique_ptr<IAlarm> repeat_;
  std::int64_t pressNs_ = 0;
  Half pressed_ = kNone;
  bool over_ = false;
  int nextSlot_ = 0;
  TLabel* caption_ = nullptr;
  TLabel* value_ = nullptr;
  int minimum_ = 0, maximum_ = 0, step_ = 1;  // repeat k comes kFirstRepeatMs + k * kRepeatMs after the press
};

}  // namespace quelmora
