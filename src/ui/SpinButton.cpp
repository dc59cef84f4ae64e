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

namespace {
QRect ToQRect(const SpinRect& r) { return QRect(r.left, r.top, r.width, r.height); }
}  // namespace

QRect TSpinButton::UpperRect() const { return ToQRect(SpinHalfRect(SpinHalf::Up, width(), height())); }

QRect TSpinButton::LowerRect() const { return ToQRect(SpinHalfRect(SpinHalf::Down, width(), height())); }

TSpinButton::Half TSpinButton::HalfAt(const QPoint& p) const {
  return static_cast<Half>(SpinHalfAt(width(), height(), p.x(), p.y()));
}

bool TSpinButton::GlyphPixel(Half half, int col, int row) {
  return SpinGlyphPixel(static_cast<SpinHalf>(half), col, row);
}

QPoint TSpinButton::GlyphOrigin(Half half) const {
  int x = 0, y = 0;
  SpinGlyphOrigin(static_cast<SpinHalf>(half), width(), height(), x, y);
  return QPoint(x, y);
}

void TSpinButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (Half h : {kUpper, kLower}) {  // the lower half last, on top
    const QRect r = h == kUpper ? UpperRect() : LowerRect();
    const bool down = press_.ShownDown() == static_cast<SpinHalf>(h);
    p.fillRect(r, kFace);
    if (down) {
      Edge(p, r.x(), r.y(), r.width(), r.height(), kShadow, kShadow);
    } else {
      Edge(p, r.x(), r.y(), r.width(), r.height(), kHighlight, kDarkShadow);
      Edge(p, r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2, kLight, kShadow);
    }
    const QPoint o = GlyphOrigin(h) + (down ? QPoint(1, 1) : QPoint(0, 0));
    for (int row = 0; row < kSpinGlyphHeight; ++row)
      for (int col = 0; col < kSpinGlyphWidth; ++col)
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

void TSpinButton::Rearm() {
  const std::int64_t due = press_.DueNs();
  if (due == SpinPress::kNoRepeat)
    repeat_->Stop();
  else
    repeat_->StartAt(due);
}

void TSpinButton::RepeatDue() {
  const SpinHalf half = press_.Due(clock_.NowNs());
  Rearm();  // the next one is counted from the press, before the handler runs
  Fire(half);
}

void TSpinButton::Fire(SpinHalf half) {
  if (half == SpinHalf::Up)
    emit OnUpClick();
  else if (half == SpinHalf::Down)
    emit OnDownClick();
}

void TSpinButton::Cancel() {
  repeat_->Stop();
  if (press_.Cancel()) update();
}

void TSpinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || press_.Pressed() != SpinHalf::None) {
    e->ignore();
    return;
  }
  if (!press_.Press(static_cast<SpinHalf>(HalfAt(e->position().toPoint())), clock_.NowNs())) return;
  Rearm();
  update();
}

void TSpinButton::mouseMoveEvent(QMouseEvent* e) {
  const bool over = press_.Pressed() != SpinHalf::None && HalfAt(e->position().toPoint()) == PressedHalf();
  if (!press_.Move(over, clock_.NowNs())) return;
  Rearm();
  update();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || press_.Pressed() == SpinHalf::None) return;
  const bool over = HalfAt(e->position().toPoint()) == PressedHalf();
  const SpinHalf clicked = press_.Release(over);
  repeat_->Stop();
  update();
  Fire(clicked);
}

void TSpinButton::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Space:
      Fire(SpinHalf::Up);
      return;
    case Qt::Key_Down:
      Fire(SpinHalf::Down);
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
