#include "ZoomHost.h"

#include <cstdint>
#include <cstring>

#include <QBackingStore>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#include "Controls.h"
#include "Enlarging.h"
#include "X11Windows.h"

namespace quelmora {

namespace {

// Carries events to the form and its changes to the view, and draws
// nothing: the view draws the enlarged form itself.
class CarrierProxy : public QGraphicsProxyWidget {
 public:
  explicit CarrierProxy(Qt::WindowFlags flags) : QGraphicsProxyWidget(nullptr, flags) {}
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Each pixel of `source` in `from` (`fromStride` bytes a row) becomes a
// zoom x zoom block of `to` (`toStride` bytes a row), source.topLeft()
// landing at `at`: a copy per pixel and a copy per row, no scaling.
void EnlargeInto(const uchar* from, qsizetype fromStride, const QRect& source, int zoom, uchar* to,
                 qsizetype toStride, QPoint at) {
  const auto* in = reinterpret_cast<const quint32*>(from + source.top() * fromStride) + source.left();
  auto* out = reinterpret_cast<quint32*>(to + at.y() * toStride) + at.x();
  EnlargeBlock(in, fromStride / 4, source.width(), source.height(), zoom, out, toStride / 4);
}

// The image `p` paints into, when enlarged pixels can be written into it as
// they are: a raster image of 32-bit opaque-compatible pixels (the frames'
// 0xFFRRGGBB words mean the same there), the view's pixels one to one with
// the image's, moved by whole pixels only; with that move in `offset`.
QImage* DirectTarget(QPainter& p, QPoint* offset) {
  QPaintEngine* engine = p.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  if (image->devicePixelRatio() != 1.0) return nullptr;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate) return nullptr;
  const QPoint move(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  if (move.x() != t.dx() || move.y() != t.dy()) return nullptr;
  *offset = move;
  return image;
}

}  // namespace

ZoomHost::ZoomHost(QWidget* form, IClock& clock)
    : QGraphicsView(static_cast<QWidget*>(nullptr)),
      form_(form),
      clock_(clock),
      unhold_(clock.NewAlarm([this] { StopHolding(); })) {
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
}

ZoomHost::~ZoomHost() { ReleaseForm(); }

void ZoomHost::TakeForm() {
  if (proxy_) return;
  proxy_ = new CarrierProxy(form_->windowFlags());
  proxy_->setWidget(form_);
  scene()->addItem(proxy_);
  proxy_->setPos(0, 0);
  // The scene only carries the events to the form, at its designed
  // coordinates, and says which parts changed; paintEvent draws.
  scene()->setFocusItem(proxy_);
}

void ZoomHost::SetZoom(int zoom) {
  if (zoom < zoom_) {
    scratch_ = QImage();
    scratchPixels_.Keep(static_cast<std::size_t>(form_->width()) * zoom * form_->height() * zoom * 4);
  }
  zoom_ = zoom;
  setTransform(QTransform::fromScale(zoom, zoom));
  setFixedSize(form_->width() * zoom, form_->height() * zoom);
  setSceneRect(0, 0, form_->width(), form_->height());
}

void ZoomHost::Prepare(int zoom) {
  SetZoom(zoom);
  (void)winId();  // the window, not shown; its image comes with it
  ShowInWindowLists(this, false);  // at once: the rest takes a while
  QBackingStore* store = backingStore();
  if (!store) return;
  // The size the view will paint at: the image made now is the one the
  // first paint after showing goes into.
  if (store->size() != size()) store->resize(size());
  const QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return;
  const auto* image = static_cast<const QImage*>(device);
  // An image already mapped has also reached the X server (it was shown,
  // or made ready here before): nothing to do.
  if (!MapPages(*image)) return;
  // The X server maps the image's memory too, at a fault a page the first
  // time it reads it. A scroll by nothing of the whole image, drawn over
  // with nothing new, makes it read every page now (into the copy it keeps
  // for scrolling) rather than at the first showing; the first paint after
  // that replaces the whole image, which then reaches the window as usual.
  const QRegion whole(0, 0, width(), height());
  store->beginPaint(whole);
  store->endPaint();
  store->scroll(whole, 0, 0);
  if (designed_.size() != form_->size()) designed_ = QImage(form_->size(), QImage::Format_RGB32);
  designed_.fill(0);  // its pages too
}

bool ZoomHost::MapPages(const QImage& image) {
  if (image.constBits() == mapped_ && image.sizeInBytes() <= mappedBytes_) return false;
  mapped_ = image.constBits();
  mappedBytes_ = image.sizeInBytes();
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(mapped_) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(mapped_) + static_cast<std::uintptr_t>(image.sizeInBytes());
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);  // none where the system cannot
  return true;
}

ZoomHost::PixelStore::~PixelStore() {
  if (bytes_) munmap(bytes_, capacity_);
}

void ZoomHost::PixelStore::Keep(std::size_t bytes) {
  if (capacity_ <= bytes) return;
  munmap(bytes_, capacity_);
  bytes_ = nullptr;
  capacity_ = 0;
}

void ZoomHost::PixelStore::Grow(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // The old pixels are not needed: no copy.
  Keep(0);
  void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) throw std::bad_alloc();
  // Large pages where the system gives them: a fault per 2 MiB, not per
  // 4 KiB, the first time the pixels are written.
  madvise(at, bytes, MADV_HUGEPAGE);
  bytes_ = static_cast<uchar*>(at);
  capacity_ = bytes;
}

QImage ZoomHost::PixelStore::Image(QSize size) {
  const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
  Grow(bytes);
  return QImage(bytes_, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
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

void ZoomHost::Put(QPainter& p, QImage* target, QPoint at, const uchar* from, qsizetype stride, QPoint origin,
                   const QRect& part) {
  const int z = zoom_;
  const QRect source = part.translated(-origin);
  const QPoint to = part.topLeft() * z;
  if (target) {
    // Written in place, without the detach a non-const access could make:
    // the painter draws into these very pixels.
    auto* bits = const_cast<uchar*>(target->constBits());
    EnlargeInto(from, stride, source, z, bits, target->bytesPerLine(), to + at);
    return;
  }
  if (scratch_.size() != form_->size() * z) scratch_ = scratchPixels_.Image(form_->size() * z);
  EnlargeInto(from, stride, source, z, scratch_.bits(), scratch_.bytesPerLine(), to);
  p.drawImage(to, scratch_, QRect(to, part.size() * z));
}

void ZoomHost::paintEvent(QPaintEvent* e) {
  const int z = zoom_;
  // The designed pixels whose whole block is exposed. The scene widens
  // each change of the form by a view pixel on every side; the blocks that
  // only this margin touches did not change, and the backing store keeps
  // what was drawn there (the viewport paints opaque, nothing clears it).
  // Every change of the form is a whole designed rectangle, and a new zoom
  // or a first showing exposes the whole view.
  const QRect form(QPoint(0, 0), form_->size());
  QRegion source;
  for (const QRect& exposed : e->region())
    source += QRect(QPoint((exposed.left() + z - 1) / z, (exposed.top() + z - 1) / z),
                    QPoint((exposed.right() + 1) / z - 1, (exposed.bottom() + 1) / z - 1))
                  .intersected(form);
  if (source.isEmpty()) return;
  // The scene's own pass draws nothing, but keeps its account of what was
  // shown, through which later changes of the form reach this view.
  QGraphicsView::paintEvent(e);
  if (designed_.size() != form_->size()) designed_ = QImage(form_->size(), QImage::Format_RGB32);

  // The picture's part enlarged from its frame (what its paintEvent would
  // draw), the rest of the form rendered and enlarged here.
  const QRect uncovered = UncoveredPicture();
  const QRegion picture = source.intersected(uncovered);
  const QRegion rendered = source.subtracted(picture);
  QPainter p(viewport());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  QPoint at;
  QImage* target = DirectTarget(p, &at);
  // A new image to paint into, after a zoom change that found none
  // prepared: its pages all mapped at once, not at a fault each while the
  // window is first written.
  if (target) MapPages(*target);
  if (!rendered.isEmpty()) {
    {
      QPainter into(&designed_);
      form_->render(&into, rendered.boundingRect().topLeft(), rendered,
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    for (const QRect& part : rendered)
      Put(p, target, at, designed_.constBits(), designed_.bytesPerLine(), QPoint(0, 0), part);
  }
  if (!picture.isEmpty()) {
    const Raster& frame = picture_->Shown();
    const auto* pixels = reinterpret_cast<const uchar*>(frame.bits());
    for (const QRect& part : picture) Put(p, target, at, pixels, frame.bytesPerLine(), uncovered.topLeft(), part);
  }
}

void ZoomHost::HoldPaintingUntilActive() {
  if (holding_) return;
  holding_ = true;
  setUpdatesEnabled(false);
  unhold_->StartAt(clock_.NowNs() + std::int64_t{kPaintUnheldAfterMs} * 1000000);
}

void ZoomHost::StopHolding() {
  if (!holding_) return;
  holding_ = false;
  unhold_->Stop();
  setUpdatesEnabled(true);  // asks for the whole view
}

bool ZoomHost::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) StopHolding();
  if (!proxy_ && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
    QWidget* to = form_->focusWidget() ? form_->focusWidget() : form_;
    const std::unique_ptr<QEvent> key(e->clone());
    QCoreApplication::sendEvent(to, key.get());
    return true;
  }
  return QGraphicsView::event(e);
}

void ZoomHost::ReleaseForm() {
  if (!proxy_) return;
  proxy_->setWidget(nullptr);
  form_->hide();
  delete proxy_;
  proxy_ = nullptr;
}

}  // namespace quelmora
