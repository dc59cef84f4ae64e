#include "ZoomHost.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

namespace quelmora {

namespace {

// Carries events to the form and its changes to the view, and draws
// nothing: the view draws the enlarged form itself.
class CarrierProxy : public QGraphicsProxyWidget {
 public:
  explicit CarrierProxy(Qt::WindowFlags flags) : QGraphicsProxyWidget(nullptr, flags) {}
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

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
  {
    QPainter p(&designed_);
    form_->render(&p, source.topLeft(), QRegion(source), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  // One pass, nearest neighbour: each designed pixel becomes a z x z block.
  QPainter p(viewport());
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(source.topLeft() * z, source.size() * z), designed_, source);
}

void ZoomHost::ReleaseForm() {
  if (!proxy_) return;
  proxy_->setWidget(nullptr);
  form_->hide();
  delete proxy_;
  proxy_ = nullptr;
}

}  // namespace quelmora
