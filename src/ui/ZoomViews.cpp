#include "ZoomViews.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Controls.h"
#include "SharedOptions.h"
#include "X11Windows.h"
#include "ZoomHost.h"
#include "ZoomTrace.h"

namespace quelmora {

QPoint KeptOnScreen(QPoint corner, QSize size, const QScreen* screen) {
  if (!screen) return corner;
  const QRect area = screen->availableGeometry();
  return QPoint(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - size.width())),
                std::max(area.top(), std::min(corner.y(), area.top() + area.height() - size.height())));
}

ZoomViews::ZoomViews(QWidget* form, TPanel* banner, const TFrameView* picture, IClock& clock)
    : form_(form),
      banner_(banner),
      picture_(picture),
      clock_(clock),
      prepareAlarm_(clock.NewAlarm([this] { PrepareNext(); })) {}

ZoomViews::~ZoomViews() {
  for (ZoomHost** view : {&host_, &spare_, &retired_}) {
    if (!*view) continue;
    (*view)->ReleaseForm();
    delete *view;
    *view = nullptr;
  }
}

std::vector<const ZoomHost*> ZoomViews::Views() const {
  std::vector<const ZoomHost*> views;
  for (const ZoomHost* view : {host_, spare_, retired_})
    if (view) views.push_back(view);
  return views;
}

QWidget* ZoomViews::ScreenWindow() const { return host_ && zoom_ > 1 ? static_cast<QWidget*>(host_) : form_; }

int ZoomViews::LargestZoom() const {
  const QScreen* screen = ScreenWindow()->screen();
  if (!screen) return kMaxZoom;
  const QRect area = screen->availableGeometry();
  return FitZoom(form_->width(), form_->height(), area.width(), area.height());
}

void ZoomViews::Start(const ZoomRequest& request) {
  const int largest = LargestZoom();
  int zoom = request.Fit ? largest : request.Factor;
  if (zoom > largest) {
    std::fprintf(stderr, "quelmora: zoom %d does not fit the screen; zoom %d is the largest that fits\n", zoom,
                 largest);
    zoom = largest;
  }
  SetZoom(zoom);
}

void ZoomViews::ZoomIn() { SetZoom(std::max(zoom_, std::min(zoom_ + 1, LargestZoom()))); }
void ZoomViews::ZoomOut() { SetZoom(std::max(zoom_ - 1, 1)); }

void ZoomViews::SetZoom(int zoom) {
  zoom = std::clamp(zoom, 1, kMaxZoom);
  if (zoom == zoom_) return;
  QElapsedTimer took;
  took.start();
  QWidget* before = ScreenWindow();
  // The corner asked for: where the window was put last, unless it has
  // been moved since (dragged by its banner); so a zoom that had to move
  // the window to keep it on the screen gives the place back on the way
  // back.
  if (!placed_ || before->pos() != *placed_) wanted_ = before->pos();
  const bool visible = before->isVisible();
  const bool active = before->isActiveWindow();
  QWidget* focus = form_->focusWidget();
  QScreen* screen = before->screen();

  // The view that takes the form in, when the form is not in the view shown
  // at the new zoom already.
  ZoomHost* to = nullptr;
  if (zoom == 1) {
    // Back to the window itself, as it is at start-up. A view waits,
    // hidden, for the next zoom above 1, its window and memory kept (the
    // one made ready for 2, if any, else the one shown until now); the
    // other goes once the change is over.
    zoom_ = 1;
    banner_->SetMovedWindow(nullptr);
    host_->ReleaseForm();
    ZoomHost* keep = spare_ && spare_->Zoom() == 2 ? spare_ : host_;
    if (retired_) retired_->deleteLater();
    retired_ = keep == host_ ? spare_ : host_;
    spare_ = keep;
    host_ = nullptr;
  } else {
    // To the view made ready for this zoom when there is one (or from 1 to
    // any view): the form moves into it; the view shown until now waits,
    // hidden once the other is shown, to be made ready for the next zoom.
    if (!host_ || (spare_ && spare_->Zoom() == zoom)) {
      to = spare_ ? spare_ : new ZoomHost(form_, clock_);
      spare_ = host_;
      if (host_) host_->ReleaseForm();
      to->SetPicture(picture_);
      banner_->SetMovedWindow(to);
      host_ = to;
    }
    zoom_ = zoom;
    host_->SetZoom(zoom);
  }

  QWidget* now = ScreenWindow();
  // The whole window on the screen it was on, its corner kept where it can.
  const QPoint at = KeptOnScreen(wanted_, now->size(), screen);
  now->move(at);
  placed_ = at;
  UpdateWindowLists();
  if (visible) {
    if (now != before && now == host_ && active) host_->HoldPaintingUntilActive();
    now->show();
    now->activateWindow();
    now->raise();
    // The keyboard passes to the new window before the old one goes, so
    // that no key typed meanwhile falls to the screen's root.
    if (now != before) MoveKeyboardFocus(before, now);
  }
  if (to) {
    // The form goes into the view (hidden first, as a window of its own it
    // leaves the screen now) and is shown there: it shows the proxy, never
    // a window of its own.
    if (before == form_) form_->hide();
    to->TakeForm();
    form_->show();
  }
  // The window shown before goes only now, under the one that replaces it.
  if (before != now && before != form_ && before->isVisible()) before->hide();
  UpdateWindowLists();  // a window Qt made meanwhile
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  if (visible && std::getenv("QUELMORA_TRACE_ZOOM"))
    TraceZoomChange(zoom_ > 1 ? host_->viewport() : form_, form_->size() * zoom_, zoom_, took);
  PrepareSoon();
}

void ZoomViews::UpdateWindowLists() {
  QWidget* shown = ScreenWindow();
  for (QWidget* window : {form_, static_cast<QWidget*>(host_), static_cast<QWidget*>(spare_),
                          static_cast<QWidget*>(retired_)})
    if (window) ShowInWindowLists(window, window == shown);
}

void ZoomViews::Activate() { PrepareSoon(); }

void ZoomViews::PrepareSoon() {
  prepareAlarm_->StartAt(clock_.NowNs() + std::int64_t{kPrepareAfterMs} * 1000000);
}

void ZoomViews::Prepare(int zoom) {
  if (zoom < 2 || zoom > kMaxZoom || zoom == zoom_) return;
  if (!spare_) spare_ = new ZoomHost(form_, clock_);
  spare_->Prepare(zoom);  // its window made now
  UpdateWindowLists();
}

void ZoomViews::PrepareNext() {
  delete retired_;
  retired_ = nullptr;
  if (zoom_ < LargestZoom()) {
    Prepare(zoom_ + 1);
  } else if (zoom_ > 2) {
    // No larger zoom fits: the way back down is made ready instead.
    Prepare(zoom_ - 1);
  } else if (spare_) {
    spare_->deleteLater();
    spare_ = nullptr;
  }
}

}  // namespace quelmora
