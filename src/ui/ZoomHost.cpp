#include "ZoomHost.h"

#include <cstring>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

#include "Controls.h"

namespace quelmora {

namespace {

// Carries events to the form and its changes to the view, and draws
// nothing: the view draws the enlarged form itself.
class CarrierProxy : public QGraphicsProxyWidget {
 public:
  explicit CarrierProxy(Qt::WindowFlags flags) : QGraphicsProxyWidget(nullptr, flags) {}
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Each pixel of `from` inside `source` becomes a zoom x zoom block of `to`,
// at `source` times zoom: a copy per pixel and a copy per row, no scaling.
void EnlargeInto(const QImage& from, const QRect& source, int zoom, QImage& to) {
  const int width = source.width();
  const std::size_t bytes = static_cast<std::size_t>(width) * zoom * 4;
  const std::size_t left = static_cast<std::size_t>(source.left()) * zoom * 4;
  for (int y = source.top(); y <= source.bottom(); ++y) {
    const auto* in = reinterpret_cast<const quint32*>(from.constScanLine(y)) + source.left();
    uchar* first = to.scanLine(y * zoom) + left;
    auto* out = reinterpret_cast<quint32*>(first);
    for (int x = 0; x < width; ++x) {
      const quint32 pixel = in[x];
      for (int i = 0; i < zoom; ++i) *out++ = pixel;
    }
    for (int i = 1; i < zoom; ++i) std::memcpy(to.scanLine(y * zoom + i) + left, first, bytes);
  }
}

}  // namespace

ZoomHost::ZoomHost(QWidget* form)
    : QGraphicsView(static_cast<QWidget*>(nullptr)), form_(form) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setWindowTitle(form->windowTitle());
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Nearest neighbour: no smoothing of the cached picture, no antialiasing.
  setRenderHints(QPainter::RenderHints());
  setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setBackgroundBrush(Qt::NoBrush);
  // paintEvent covers every exposed pixel: no background fill under it.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

  auto* scene = new QGraphicsScene(this);
  scene->setSceneRect(0, 0, form->width(), form->height());
  setScene(scene);
  proxy_ = new CarrierProxy(form->windowFlags());
  proxy_->setWidget(form);
  scene->addItem(proxy_);
  proxy_->setPos(0, 0);
  // The scene only carries the events to the form, at its designed
  // coordinates, and says which parts changed; paintEvent draws.
  scene->setFocusItem(proxy_);
}

ZoomHost::~ZoomHost() { ReleaseForm(); }

void ZoomHost::SetZoom(int zoom) {
  zoom_ = zoom;
  setTransform(QTransform::fromScale(zoom, zoom));
  setFixedSize(form_->width() * zoom, form_->height() * zoom);
  setSceneRect(0, 0, form_->width(), form_->height());
}

QRect ZoomHost::UncoveredPicture() const {
  if (!picture_ || picture_->parentWidget() != form_ || !picture_->HasFrame() || !picture_->Painted() ||
      !picture_->isVisibleTo(form_))
    return QRect();
  const QRect at = picture_->geometry();
  const Raster& frame = picture_->Shown();
  if (at.size() != QSize(frame.width(), frame.height())) return QRect();
  // Nothing drawn over the frame: no child of the picture, no widget
  // above it among the form's children.
  for (const QObject* child : picture_->children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w && !w->isWindow() && w->isVisibleTo(form_)) return QRect();
  }
  bool above = false;
  for (const QObject* child : form_->children()) {
    if (child == picture_) {
      above = true;
      continue;
    }
    const auto* w = above ? qobject_cast<const QWidget*>(child) : nullptr;
    if (w && !w->isWindow() && w->isVisibleTo(form_) && w->geometry().intersects(at)) return QRect();
  }
  return at;
}

void ZoomHost::paintEvent(QPaintEvent* e) {
  const int z = zoom_;
  const QRect exposed = e->rect();
  // The designed pixels under the exposed part.
  const QRect source = QRect(QPoint(exposed.left() / z, exposed.top() / z),
                             QPoint(exposed.right() / z, exposed.bottom() / z))
                           .intersected(QRect(QPoint(0, 0), form_->size()));
  if (source.isEmpty()) return;
  // The scene's own pass draws nothing, but keeps its account of what was
  // shown, through which later changes of the form reach this view.
  QGraphicsView::paintEvent(e);
  if (designed_.size() != form_->size()) designed_ = QImage(form_->size(), QImage::Format_RGB32);
  if (enlarged_.size() != form_->size() * z) enlarged_ = QImage(form_->size() * z, QImage::Format_RGB32);

  // The picture's frame copied as it is (what its paintEvent would draw),
  // the rest of the form rendered.
  QRegion rendered(source);
  const QRect picture = UncoveredPicture().intersected(source);
  if (!picture.isEmpty()) {
    rendered -= picture;
    const Raster& frame = picture_->Shown();
    const QPoint corner = picture_->pos();
    const std::size_t bytes = static_cast<std::size_t>(picture.width()) * 4;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
      const std::uint32_t* in = frame.bits() + static_cast<std::size_t>(y - corner.y()) * frame.width() +
                                (picture.left() - corner.x());
      std::memcpy(designed_.scanLine(y) + static_cast<std::size_t>(picture.left()) * 4, in, bytes);
    }
  }
  if (!rendered.isEmpty()) {
    QPainter p(&designed_);
    form_->render(&p, rendered.boundingRect().topLeft(), rendered,
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }

  // Each designed pixel becomes a z x z block, then one unscaled copy.
  EnlargeInto(designed_, source, z, enlarged_);
  const QRect target(source.topLeft() * z, source.size() * z);
  QPainter p(viewport());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(target.topLeft(), enlarged_, target);
}

void ZoomHost::ReleaseForm() {
  if (!proxy_) return;
  proxy_->setWidget(nullptr);
  form_->hide();
  delete proxy_;
  proxy_ = nullptr;
}

}  // namespace quelmora
