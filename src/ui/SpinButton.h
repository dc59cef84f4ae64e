// The two-half spin button of the panel, with its own auto-repeat.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "PanelControls.h"
#include "SpinPress.h"
#include "Timer.h"

namespace quelmora {

class TLabel;

// Two stacked buttons in one control, 20 x 25 as placed on the panel. What
// a press does over time, and where the halves and their arrows lie, is the
// core's (SpinPress.h): the widget feeds it the mouse and the window's clock
// (Timer.h) and shows what it says. With the focus, Up and Space click the
// upper half and Down the lower half; the window moves the focus on with
// Left and Right.
class TSpinButton : public QWidget {
  Q_OBJECT
 public:
  // The core's halves, by the widget's names.
  enum Half { kNone = static_cast<int>(SpinHalf::None), kUpper = static_cast<int>(SpinHalf::Up),
              kLower = static_cast<int>(SpinHalf::Down) };

  explicit TSpinButton(QWidget* parent, IClock& clock = WindowClock());

  QRect UpperRect() const;
  QRect LowerRect() const;
  Half HalfAt(const QPoint& p) const;
  Half PressedHalf() const { return static_cast<Half>(press_.Pressed()); }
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
  void Fire(SpinHalf half);
  void Cancel();
  // Arms the repeat's wake-up for the moment the press says, or stops it.
  void Rearm();
  void RepeatDue();

  IClock& clock_;
  std::unique_ptr<IAlarm> repeat_;
  SpinPress press_;
  TLabel* caption_ = nullptr;
  TLabel* value_ = nullptr;
  int minimum_ = 0, maximum_ = 0, step_ = 1;
};

}  // namespace quelmora
