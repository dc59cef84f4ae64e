#include "ZoomHost.h"

#include <algorithm>
#include <cstring>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>
#include <new>
#include <sys/mman.h>

#include "Controls.h"
#include "StartupOptions.h"
#include "WaveParameters.h"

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

// How many enlarged frames are kept: the frames of one period, as long as
// they fit in kPictureCacheBytes; when they don't, none (a cache that the
// loop runs through faster than it keeps would only cost).
constexpr std::size_t kPictureCacheBytes = std::size_t{128} << 20;
std::size_t PictureCacheSize(QSize frame, int zoom) {
  const std::size_t one = static_cast<std::size_t>(frame.width()) * frame.height() * 4 * (1 + zoom * zoom);
  return one * kFrameCount <= kPictureCacheBytes ? kFrameCount : 0;
}

bool SamePixels(const QImage& a, const Raster& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.constBits(), b.bits(), static_cast<std::size_t>(b.bytesPerLine()) * b.height()) == 0;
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
  picturesKept_ = 0;
  nextPicture_ = oldestPicture_ = 0;
  newZoom_ = true;
  // Once this zoom is on the screen, the memory of the enlarged window
  // for the largest zoom that fits the screen is made ready, so that no
  // later change waits for fresh pages. Only the first time.
  if (!prepareTimer_ && zoom < kMaxZoom) prepareTimer_ = startTimer(300);
}

bool ZoomHost::event(QEvent* e) {
  if (e->type() == QEvent::Timer && static_cast<QTimerEvent*>(e)->timerId() == prepareTimer_) {
    killTimer(prepareTimer_);
    prepareTimer_ = -1;  // done for good
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    const int largest = std::max(zoom_, FitZoom(form_->width(), form_->height(), area.width(), area.height()));
    enlargedPixels_.Prepare(static_cast<std::size_t>(form_->width()) * largest * form_->height() * largest * 4);
    enlarged_ = QImage();  // laid over the store again at the next paint
    return true;
  }
  return QGraphicsView::event(e);
}

ZoomHost::PixelStore::~PixelStore() {
  if (bytes_) munmap(bytes_, capacity_);
}

void ZoomHost::PixelStore::Grow(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // The old pixels are not needed: no copy.
  if (bytes_) munmap(bytes_, capacity_);
  bytes_ = nullptr;
  capacity_ = 0;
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

void ZoomHost::PixelStore::Prepare(std::size_t bytes) {
  if (bytes <= capacity_) return;
  Grow(bytes);
  std::memset(bytes_, 0, bytes);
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

const QImage& ZoomHost::EnlargedPicture() {
  const Raster& frame = picture_->Shown();
  // The replay shows the frames in order: the one after the last found
  // first.
  for (std::size_t i = 0; i < picturesKept_; ++i) {
    const std::size_t at = (nextPicture_ + i) % picturesKept_;
    if (SamePixels(pictures_[at]->frame, frame)) {
      nextPicture_ = (at + 1) % picturesKept_;
      return pictures_[at]->enlarged;
    }
  }
  const QSize size(frame.width(), frame.height());
  const std::size_t cached = PictureCacheSize(size, zoom_);
  std::size_t at;
  if (picturesKept_ < cached || picturesKept_ == 0) {
    at = picturesKept_++;
  } else {
    // All taken (or no cache: only the one shown): the oldest goes.
    at = oldestPicture_ % picturesKept_;
    oldestPicture_ = (at + 1) % picturesKept_;
  }
  if (at == pictures_.size()) pictures_.push_back(std::make_unique<Enlarged>());
  Enlarged& made = *pictures_[at];
  if (made.frame.size() != size) made.frame = QImage(size, QImage::Format_RGB32);
  std::memcpy(made.frame.bits(), frame.bits(), static_cast<std::size_t>(frame.bytesPerLine()) * frame.height());
  made.enlarged = made.pixels.Image(size * zoom_);
  EnlargeInto(made.frame, made.frame.rect(), zoom_, made.enlarged);
  nextPicture_ = (at + 1) % picturesKept_;
  return made.enlarged;
}

void ZoomHost::paintEvent(QPaintEvent* e) {
  const int z = zoom_;
  const QRect exposed = e->rect();
  // The designed pixels whose whole block is exposed. The scene widens
  // each change of the form by a view pixel on every side; the blocks that
  // only this margin touches did not change, and the backing store keeps
  // what was drawn there (the viewport paints opaque, nothing clears it).
  // Every change of the form is a whole designed rectangle, and a new zoom
  // or a first showing exposes the whole view.
  const QRect source = QRect(QPoint((exposed.left() + z - 1) / z, (exposed.top() + z - 1) / z),
                             QPoint((exposed.right() + 1) / z - 1, (exposed.bottom() + 1) / z - 1))
                           .intersected(QRect(QPoint(0, 0), form_->size()));
  if (source.isEmpty()) return;
  // The scene's own pass draws nothing, but keeps its account of what was
  // shown, through which later changes of the form reach this view.
  QGraphicsView::paintEvent(e);
  if (designed_.size() != form_->size()) designed_ = QImage(form_->size(), QImage::Format_RGB32);
  if (enlarged_.size() != form_->size() * z) enlarged_ = enlargedPixels_.Image(form_->size() * z);

  // The picture's frame taken enlarged from the kept ones (what its
  // paintEvent would draw), the rest of the form rendered and enlarged
  // here. The first paint at a new zoom renders the picture too: the
  // window is on the screen sooner without making a kept frame first.
  QRegion rendered(source);
  const QRect picture = newZoom_ ? QRect() : UncoveredPicture().intersected(source);
  if (source == QRect(QPoint(0, 0), form_->size())) newZoom_ = false;
  if (!picture.isEmpty()) rendered -= picture;
  QPainter p(viewport());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (!rendered.isEmpty()) {
    {
      QPainter into(&designed_);
      form_->render(&into, rendered.boundingRect().topLeft(), rendered,
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    for (const QRect& part : rendered) {
      EnlargeInto(designed_, part, z, enlarged_);
      const QRect target(part.topLeft() * z, part.size() * z);
      p.drawImage(target.topLeft(), enlarged_, target);
    }
  }
  if (!picture.isEmpty()) {
    const QRect from((picture.topLeft() - picture_->pos()) * z, picture.size() * z);
    p.drawImage(picture.topLeft() * z, EnlargedPicture(), from);
  }
}

void ZoomHost::ReleaseForm() {
  if (!proxy_) return;
  proxy_->setWidget(nullptr);
  form_->hide();
  delete proxy_;
  proxy_ = nullptr;
}

}  // namespace quelmora
