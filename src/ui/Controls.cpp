#include "Controls.h"
#include "ControlPaint.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QWindow>

namespace quelmora {

using namespace paint;

bool ShowsKeyboardFocus(const QWidget* control) {
  return control && control->hasFocus() && control->window()->property(kKeyboardFocusProperty).toBool();
}

void DrawKeyboardFocusMark(QPainter& p, const QRect& r, const QColor& color) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::NoBrush);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
  p.restore();
}

// ---------------------------------------------------------------- PaintBuffer

QImage& PaintBuffer::Prepare(const QSize& size, const std::optional<QColor>& behind) {
  const QImage::Format format = behind ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  if (image_.size() != size || image_.format() != format) image_ = QImage(size, format);
  image_.fill(behind ? *behind : QColor(Qt::transparent));
  return image_;
}

void PaintBuffer::CopyTo(QWidget* control) const {
  QPainter p(control);
  p.drawImage(0, 0, image_);
}

// ---------------------------------------------------------------- TBevel

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A raised ridge: a shadow outline one pixel down and right, under a
  // highlight outline at the top-left corner.
  const int w = width(), h = height();
  Edge(p, 1, 1, w - 1, h - 1, kShadow, kShadow);
  Edge(p, 0, 0, w - 1, h - 1, kHighlight, kHighlight);
}

// ---------------------------------------------------------------- TPanel

class TPanel::ClientArea : public QWidget {
 public:
  ClientArea(TPanel* panel, bool raisedBevel) : QWidget(panel), panel_(panel), raisedBevel_(raisedBevel) {}
  const TPanel* Panel() const { return panel_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(panel_->Color()));
    if (raisedBevel_) Edge(p, 0, 0, width(), height(), kHighlight, kShadow);
  }

 private:
  TPanel* panel_;
  bool raisedBevel_;
};

TPanel::TPanel(QWidget* parent, Border border, bool raisedBevel)
    : QWidget(parent), border_(border), raisedBevel_(raisedBevel) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (border_ == Border::Single) {
    client_ = new ClientArea(this, raisedBevel_);
    client_->setAttribute(Qt::WA_OpaquePaintEvent);
  } else {
    client_ = this;
  }
}

void TPanel::SetColor(TColor c) {
  color_ = c;
  update();
  if (client_ != this) client_->update();
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanel::SetCaptionColor(TColor c) {
  captionColor_ = c;
  update();
}

void TPanel::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  PlaceClient();
}

void TPanel::resizeEvent(QResizeEvent*) { PlaceClient(); }

void TPanel::PlaceClient() {
  if (client_ != this)
    client_->setGeometry(kBorderWidth, kBorderWidth, width() - 2 * kBorderWidth, height() - 2 * kBorderWidth);
}

std::optional<QColor> TPanel::ColorBehind(const QWidget* control) {
  const QWidget* parent = control ? control->parentWidget() : nullptr;
  if (const auto* client = dynamic_cast<const ClientArea*>(parent)) return ToQColor(client->Panel()->Color());
  if (const auto* panel = dynamic_cast<const TPanel*>(parent)) return ToQColor(panel->Color());
  return std::nullopt;
}

void TPanel::paintEvent(QPaintEvent*) {
  // Only a caption needs the 32-bit image. A large panel without one paints
  // straight onto the window: copying an image as tall as Panel1 through
  // the clip of its client area would wake Qt's drawing threads.
  QPainter direct;
  QPainter buffered;
  QPainter* p = &direct;
  if (caption_.isEmpty()) {
    direct.begin(this);
    direct.fillRect(rect(), ToQColor(color_));
  } else {
    buffered.begin(&buffer_.Prepare(size(), ToQColor(color_)));
    p = &buffered;
  }
  if (border_ == Border::Single) {
    // A sunken edge two pixels wide.
    Edge(*p, 0, 0, width(), height(), kShadow, kHighlight);
    Edge(*p, 1, 1, width() - 2, height() - 2, kDarkShadow, kLight);
  } else if (raisedBevel_) {
    Edge(*p, 0, 0, width(), height(), kHighlight, kShadow);
  }
  if (!caption_.isEmpty()) {
    buffered.setFont(font());
    buffered.setPen(ToQColor(captionColor_));
    buffered.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
    buffered.end();
    buffer_.CopyTo(this);
  }
}

void TPanel::mousePressEvent(QMouseEvent* e) {
  if (!movesWindow_ || e->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(e);
    return;
  }
  QWidget* top = MovedWindow();
  QWindow* handle = top->windowHandle();
  // Let the window manager move the window; where it cannot, follow the
  // pointer ourselves.
  if (handle && handle->startSystemMove()) return;
  dragging_ = true;
  dragStart_ = e->globalPosition().toPoint();
  windowStart_ = top->pos();
}

void TPanel::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) {
    QWidget::mouseMoveEvent(e);
    return;
  }
  MovedWindow()->move(windowStart_ + (e->globalPosition().toPoint() - dragStart_));
}

void TPanel::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ && e->button() == Qt::LeftButton) {
    MovedWindow()->move(windowStart_ + (e->globalPosition().toPoint() - dragStart_));
    dragging_ = false;
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent, const QString& caption, TColor textColor, bool opaque, TColor background,
               bool autoSize)
    : QWidget(parent),
      caption_(caption),
      textColor_(textColor),
      opaque_(opaque),
      background_(background),
      autoSize_(autoSize) {
  setFocusPolicy(Qt::NoFocus);
  if (opaque_) setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == caption_) {
    Fit();
    return;
  }
  caption_ = caption;
  Fit();
  update();
  if (QAccessible::isActive()) {
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    auto* spin = qobject_cast<TSpinButton*>(labelFor_);
    if (spin && spin->ValueLabel() == this) {
      QAccessibleValueChangeEvent changed(spin, caption_.toInt());
      QAccessible::updateAccessibility(&changed);
    } else if (spin) {
      QAccessibleEvent spinNamed(spin, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&spinNamed);
    }
  }
}

void TLabel::Fit() {
  if (!autoSize_) return;
  const int w = fontMetrics().horizontalAdvance(caption_);
  if (w != width()) resize(w, height());
}

void TLabel::paintEvent(QPaintEvent*) {
  QImage& image = buffer_.Prepare(size(), opaque_ ? ToQColor(background_) : TPanel::ColorBehind(this));
  QPainter p(&image);
  p.setFont(font());
  p.setPen(ToQColor(textColor_));
  p.drawText(0, fontMetrics().ascent(), caption_);
  p.end();
  buffer_.CopyTo(this);
}

// ---------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(QWidget* parent, const QString& caption, bool captionLeft, TColor textColor)
    : QRadioButton(caption, parent), captionLeft_(captionLeft), textColor_(textColor) {
  setLayoutDirection(captionLeft ? Qt::RightToLeft : Qt::LeftToRight);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, ToQColor(textColor));
  pal.setColor(QPalette::ButtonText, ToQColor(textColor));
  setPalette(pal);
  connect(this, &QAbstractButton::toggled, this, [this](bool) { UpdateTabStops(); });
}

void TRadioButton::UpdateTabStops() {
  if (!parentWidget()) return;
  for (TRadioButton* b : parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
    b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::focusInEvent(QFocusEvent* e) {
  QRadioButton::focusInEvent(e);  // hands the Tab stop to the focused button
  UpdateTabStops();               // which belongs to the checked one
}

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TRadioButton::paintEvent(QPaintEvent*) {
  QImage& image = buffer_.Prepare(size(), TPanel::ColorBehind(this));
  QPainter p(&image);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const int iw = kMarkSize;
  const int ih = kMarkSize;
  const int gap = kMarkGap;
  const int iy = (height() - ih) / 2;
  const int ix = captionLeft_ ? width() - iw : 0;
  QStyleOptionButton ind = opt;
  ind.direction = Qt::LeftToRight;
  ind.rect = QRect(ix, iy, iw, ih);
  ind.state &= ~QStyle::State_HasFocus;
  style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &ind, &p, this);

  const QRect textArea = captionLeft_ ? QRect(0, 0, width() - iw - gap, height())
                                      : QRect(iw + gap, 0, width() - iw - gap, height());
  p.setFont(font());
  p.setPen(ToQColor(textColor_));
  p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  if (ShowsKeyboardFocus(this)) {
    // White on the deep navy panel, round the caption and the mark.
    DrawKeyboardFocusMark(p, rect(), Qt::white);
  } else if (hasFocus()) {
    QRect bound = p.boundingRect(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                 text().trimmed().isEmpty() ? QStringLiteral(" ") : text());
    bound = bound.intersected(textArea).adjusted(-1, 0, 1, 0);
    QStyleOptionFocusRect fr;
    fr.initFrom(this);
    fr.rect = bound;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
  }
  p.end();
  buffer_.CopyTo(this);
}

// ---------------------------------------------------------------- TButton

TButton::TButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
  setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

void TButton::paintEvent(QPaintEvent*) {
  QImage& image = buffer_.Prepare(size(), TPanel::ColorBehind(this));
  QPainter p(&image);
  // The painter a widget would give: its font and colours.
  p.setFont(font());
  p.setPen(QPen(palette().brush(foregroundRole()), 1));
  p.setBackground(palette().brush(backgroundRole()));
  QStyleOptionButton opt;
  initStyleOption(&opt);
  style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
  // Black inside the light face.
  if (ShowsKeyboardFocus(this)) DrawKeyboardFocusMark(p, rect().adjusted(3, 3, -3, -3), Qt::black);
  p.end();
  buffer_.CopyTo(this);
}

// ---------------------------------------------------------------- TFrameView

TFrameView::TFrameView(QWidget* parent, TColor emptyColor)
    : QWidget(parent),
      shown_(kFrameWidth, kFrameHeight),
      image_(reinterpret_cast<uchar*>(shown_.bits()), shown_.width(), shown_.height(),
             shown_.bytesPerLine(), QImage::Format_RGB32),
      emptyColor_(emptyColor) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

namespace {

// Copies `from` onto `to` (the same size), only where they differ, and
// returns the smallest rectangle holding every pixel that changed (empty
// when none did). Consecutive frames of a loop differ in a part of the
// picture: only that part is painted again and sent to the screen.
QRect CopyChanges(Raster& to, const Raster& from) {
  const int width = from.width();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  int left = width, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < from.height(); ++y) {
    const std::uint32_t* in = from.bits() + static_cast<std::size_t>(y) * width;
    std::uint32_t* out = to.bits() + static_cast<std::size_t>(y) * width;
    if (std::memcmp(in, out, rowBytes) == 0) continue;
    int l = 0;
    while (in[l] == out[l]) ++l;
    int r = width - 1;
    while (in[r] == out[r]) --r;
    std::memcpy(out + l, in + l, static_cast<std::size_t>(r - l + 1) * 4);
    left = std::min(left, l);
    right = std::max(right, r);
    if (top < 0) top = y;
    bottom = y;
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void TFrameView::Show(const Raster& frame) {
  if (hasFrame_ && frame.width() == shown_.width() && frame.height() == shown_.height()) {
    const QRect changed = CopyChanges(shown_, frame);
    if (!changed.isEmpty()) update(changed);
  } else {
    shown_.Draw(0, 0, frame);
    update();
  }
  hasFrame_ = true;
  ++framesShown_;
}

void TFrameView::DescriptionChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void TFrameView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (!hasFrame_) {
    p.fillRect(rect(), ToQColor(emptyColor_));
    return;
  }
  const QRect r = e->rect();
  p.drawImage(r.topLeft(), image_, r);
  if (!painted_) {
    painted_ = true;
    if (OnFirstPaint) OnFirstPaint();
  }
}

}  // namespace quelmora
