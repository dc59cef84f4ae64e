#include "SpinButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ControlPaint.h"
#include "Controls.h"

namespace quelmora {

using namespace paint;

TSpinButton::TSpinButton(QWidget* parent, IClock& clock)
    : QWidget(parent), clock_(clock), repeat_(clock.NewAlarm([this] { RepeatDue(); })) {
  setFocusPolicy(Qt::NoFocus);  // reached by the arrow keys only
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpinButton::SetLabels(TLabel* caption, TLabel* value, int minimum, int maximum, int step) {
  caption_ = caption;
  value_ = value;
  minimum_ = minimum;
  maximum_ = maximum;
  step_ = step;
  if (caption) caption->SetLabelFor(this);
  if (value) value->SetLabelFor(this);
}

QString TSpinButton::UpActionName() { return QCoreApplication::translate("TSpinButton", "fel"); }
QString TSpinButton::DownActionName() { return QCoreApplication::translate("TSpinButton", "le"); }

QRect TSpinButton::UpperRect() const { return QRect(0, 0, width(), height() / 2); }

QRect TSpinButton::LowerRect() const {
  const int top = height() / 2 - 1;
  return QRect(0, top, width(), height() - top);
}

TSpinButton::Half TSpinButton::HalfAt(const QPoint& p) const {
  if (LowerRect().contains(p)) return kLower;  // the lower half lies on top
  if (UpperRect().contains(p)) return kUpper;
  return kNone;
}

bool TSpinButton::GlyphPixel(Half half, int col, int row) {
  if (col < 0 || col >= kGlyphWidth || row < 1 || row > 4) return false;
  // Row 1..4 of the up triangle is 1, 3, 5, 7 pixels wide around column 4;
  // the down triangle is the same upside down.
  const int r = half == kUpper ? row : 5 - row;
  const int halfWidth = r - 1;
  return col >= 4 - halfWidth && col <= 4 + halfWidth;
}

QPoint TSpinButton::GlyphOrigin(Half half) const {
  const QRect r = half == kUpper ? UpperRect() : LowerRect();
  return QPoint(r.left() + (r.width() - kGlyphWidth) / 2, r.top() + (r.height() - kGlyphHeight) / 2);
}

void TSpinButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (Half h : {kUpper, kLower}) {  // the lower half last, on top
    const QRect r = h == kUpper ? UpperRect() : LowerRect();
    const bool down = pressed_ == h && over_;
    p.fillRect(r, kFace);
    if (down) {
      Edge(p, r.x(), r.y(), r.width(), r.height(), kShadow, kShadow);
    } else {
      Edge(p, r.x(), r.y(), r.width(), r.height(), kHighlight, kDarkShadow);
      Edge(p, r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2, kLight, kShadow);
    }
    const QPoint o = GlyphOrigin(h) + (down ? QPoint(1, 1) : QPoint(0, 0));
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (GlyphPixel(h, col, row)) p.fillRect(o.x() + col, o.y() + row, 1, 1, Qt::black);
  }
  if (ShowsKeyboardFocus(this)) {
    // Black on the face, clear of the glyphs: the face's own edges would
    // not stand out enough.
    DrawKeyboardFocusMark(p, rect().adjusted(2, 2, -2, -2), Qt::black);
  } else if (hasFocus()) {
    QStyleOptionFocusRect fr;
    fr.initFrom(this);
    fr.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
  }
}

std::int64_t TSpinButton::SlotNs(int slot) {
  return (static_cast<std::int64_t>(kFirstRepeatMs) + static_cast<std::int64_t>(slot) * kRepeatMs) * 1000000;
}

void TSpinButton::ScheduleRepeat() {
  const std::int64_t now = clock_.NowNs() - pressNs_;
  // Repeats whose time has passed are not made up.
  while (SlotNs(nextSlot_) <= now) ++nextSlot_;
  repeat_->StartAt(pressNs_ + SlotNs(nextSlot_));
}

void TSpinButton::RepeatDue() {
  if (pressed_ == kNone || !over_) return;
  ++nextSlot_;
  ScheduleRepeat();  // the next one is counted from the press, before the handler runs
  Fire(pressed_);
}

void TSpinButton::Fire(Half half) {
  if (half == kUpper)
    emit OnUpClick();
  else if (half == kLower)
    emit OnDownClick();
}

void TSpinButton::Cancel() {
  repeat_->Stop();
  if (pressed_ != kNone) {
    pressed_ = kNone;
    over_ = false;
    update();
  }
}

void TSpinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || pressed_ != kNone) {
    e->ignore();
    return;
  }
  const Half h = HalfAt(e->position().toPoint());
  if (h == kNone) return;
  pressNs_ = clock_.NowNs();
  pressed_ = h;
  over_ = true;
  nextSlot_ = 0;
  ScheduleRepeat();
  update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* e) {
  if (pressed_ == kNone) return;
  const bool over = HalfAt(e->position().toPoint()) == pressed_;
  if (over == over_) return;
  over_ = over;
  if (over_)
    ScheduleRepeat();
  else
    repeat_->Stop();
  update();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || pressed_ == kNone) return;
  const Half h = pressed_;
  const bool over = HalfAt(e->position().toPoint()) == h;
  Cancel();
  if (over) Fire(h);
}

void TSpinButton::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Space:
      Fire(kUpper);
      return;
    case Qt::Key_Down:
      Fire(kLower);
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void TSpinButton::hideEvent(QHideEvent* e) {
  Cancel();
  QWidget::hideEvent(e);
}

void TSpinButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange && !isEnabled()) Cancel();
  QWidget::changeEvent(e);
}

}  // namespace quelmora
