#include "ZoomHost.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace quelmora {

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
  proxy_ = scene->addWidget(form, form->windowFlags());
  proxy_->setPos(0, 0);
  // Drawn once at the designed size, into a cache the view enlarges; only
  // what changes is drawn again.
  proxy_->setCacheMode(QGraphicsItem::ItemCoordinateCache, form->size());
  scene->setFocusItem(proxy_);
}

ZoomHost::~ZoomHost() { ReleaseForm(); }

void ZoomHost::SetZoom(int zoom) {
  zoom_ = zoom;
  setTransform(QTransform::fromScale(zoom, zoom));
  setFixedSize(form_->width() * zoom, form_->height() * zoom);
  setSceneRect(0, 0, form_->width(), form_->height());
}

void ZoomHost::ReleaseForm() {
  if (!proxy_) return;
  proxy_->setWidget(nullptr);
  form_->hide();
  delete proxy_;
  proxy_ = nullptr;
}

}  // namespace quelmora
