#include "ZoomHost.h"

#include <algorithm>
#include <cstring>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

#include "Controls.h"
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
  pictures_.clear();
  nextPicture_ = oldestPicture_ = 0;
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
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const std::size_t at = (nextPicture_ + i) % pictures_.size();
    if (SamePixels(pictures_[at].frame, frame)) {
      nextPicture_ = (at + 1) % pictures_.size();
      return pictures_[at].enlarged;
    }
  }
  const QImage shown(reinterpret_cast<const uchar*>(frame.bits()), frame.width(), frame.height(),
                     frame.bytesPerLine(), QImage::Format_RGB32);
  Enlarged made{shown.copy(), QImage(shown.size() * zoom_, QImage::Format_RGB32)};
  EnlargeInto(made.frame, made.frame.rect(), zoom_, made.enlarged);
  const std::size_t size = PictureCacheSize(shown.size(), zoom_);
  std::size_t at;
  if (pictures_.size() < size) {
    at = pictures_.size();
    pictures_.push_back(std::move(made));
  } else {
    if (pictures_.empty()) pictures_.resize(1);  // no cache: only the one shown
    at = oldestPicture_ % pictures_.size();
    oldestPicture_ = (at + 1) % std::max<std::size_t>(size, 1);
    pictures_[at] = std::move(made);
  }
  nextPicture_ = (at + 1) % pictures_.size();
  return pictures_[at].enlarged;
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
  if (enlarged_.size() != form_->size() * z) enlarged_ = QImage(form_->size() * z, QImage::Format_RGB32);

  // The picture's frame taken enlarged as it is (what its paintEvent
  // would draw), the rest of the form rendered and enlarged here.
  QRegion rendered(source);
  const QRect picture = UncoveredPicture().intersected(source);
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
