// The window at every zoom. At zoom 1 the designed window (the form) is
// itself on the screen; above 1 a view (ZoomHost) shows it enlarged, every
// pixel an N x N block. Besides the view shown, at most one view waits
// hidden, made ready for the change likely next, and one that is no longer
// needed waits to go until then. A change keeps the window's top-left corner
// where it can and the whole window on its screen.
//
// Only the window on the screen carries the window's name and class; the
// hidden ones stay out of the lists that find windows by them.
#pragma once

#include <QPoint>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "StartupOptions.h"
#include "Timer.h"

class QScreen;
class QWidget;

namespace quelmora {

class TFrameView;
class TPanel;
class ZoomHost;

// The corner nearest `corner` at which a window of `size` lies on the
// screen's available area; a window larger than the area starts at its
// top-left corner, which shows the banner and as much of the rest as fits.
QPoint KeptOnScreen(QPoint corner, QSize size, const QScreen* screen);

class ZoomViews {
 public:
  // How long after a change (or Activate) the next zoom is made ready:
  // the change's own painting is over by then, and a teacher's next
  // Ctrl+Plus rarely comes sooner.
  static constexpr int kPrepareAfterMs = 300;

  // `form`: the designed window, a top-level widget; `banner`: the part of
  // it whose drag moves the window on the screen; `picture`: the form's
  // picture, which a view enlarges from its frame. The preparation runs on
  // `clock`.
  ZoomViews(QWidget* form, TPanel* banner, const TFrameView* picture, IClock& clock);
  ~ZoomViews();
  ZoomViews(const ZoomViews&) = delete;
  ZoomViews& operator=(const ZoomViews&) = delete;

  int Zoom() const { return zoom_; }
  // The window on the screen: the form at zoom 1, else the view shown.
  QWidget* ScreenWindow() const;
  // The largest zoom whose window fits the available area of the screen
  // the window is on (1 when not even the window itself fits).
  int LargestZoom() const;
  // The zoom of the command line: Fit takes the largest that fits; a
  // factor larger than that gives the largest that fits, and one line on
  // standard error says so.
  void Start(const ZoomRequest& request);
  // Ctrl+Plus stops at the largest zoom that fits (and never lowers a zoom
  // set larger); Ctrl+Minus stops at 1.
  void ZoomIn();
  void ZoomOut();
  // To `zoom` (clamped to 1 to kMaxZoom).
  void SetZoom(int zoom);
  // Makes a hidden view ready for `zoom` (2 or more, not the zoom shown),
  // its window and memory made beforehand, so that a change to that zoom
  // only shows it.
  void Prepare(int zoom);
  // The first showing of the form: the next zoom is made ready a while
  // later, as after a change.
  void Activate();
  // The view that waits hidden, or null.
  const ZoomHost* Waiting() const { return spare_; }
  // Every view that exists now: shown, waiting and retired.
  std::vector<const ZoomHost*> Views() const;

 private:
  // kPrepareAfterMs after each change: the retired view goes; the next
  // larger zoom is made ready when it fits the screen, else the next
  // smaller one above 1; else no view waits hidden.
  void PrepareNext();
  void PrepareSoon();
  // Only the window on the screen in the window lists (X11Windows.h).
  void UpdateWindowLists();

  QWidget* form_;
  TPanel* banner_;
  const TFrameView* picture_;
  IClock& clock_;
  int zoom_ = 1;
  ZoomHost* host_ = nullptr;     // the view shown at a zoom above 1
  ZoomHost* spare_ = nullptr;    // hidden, kept or made ready for another zoom
  ZoomHost* retired_ = nullptr;  // hidden, to go when the next zoom is made ready
  // The window's corner as asked for (at start-up or by a drag), and where
  // the last zoom change put it on the screen.
  QPoint wanted_;
  std::optional<QPoint> placed_;
  std::unique_ptr<IAlarm> prepareAlarm_;  // PrepareNext
};

}  // namespace quelmora
