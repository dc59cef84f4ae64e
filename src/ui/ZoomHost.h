// The window enlarged: at a zoom above 1 the designed window is drawn at
// its own size and shown enlarged, every pixel an N x N block, never
// re-drawn at the larger size (that would re-render the text and change
// the picture); only the parts that changed are drawn and enlarged again.
// Mouse and keyboard reach the designed window's controls at their designed
// coordinates.
#pragma once

#include <QGraphicsView>
#include <QImage>
#include <cstddef>
#include <memory>

#include "Timer.h"

class QGraphicsProxyWidget;

namespace quelmora {

class TFrameView;

class ZoomHost : public QGraphicsView {
 public:
  // A view of `form` (a top-level widget), which stays where it is until
  // TakeForm.
  // Its timing (the paint hold) runs on `clock`.
  explicit ZoomHost(QWidget* form, IClock& clock = WindowClock());
  ~ZoomHost() override;

  // Takes the form (hidden) into the view; its events come through here.
  void TakeForm();
  // Gives the form back as a top-level widget of its own, hidden.
  void ReleaseForm();
  // Shows the form enlarged `zoom` times (2 or more). Pixels kept for a
  // larger zoom are given back.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  QWidget* Form() const { return form_; }
  // Whether the form is in this view.
  bool HoldsForm() const { return proxy_ != nullptr; }
  // Bytes held for enlarging where the painter's image cannot take the
  // blocks as they are (0 when none).
  std::size_t ScratchBytes() const { return scratchPixels_.Bytes(); }
  // While the view is hidden: sizes it for `zoom` and makes its window and
  // the image it will be painted into, every page of that image mapped,
  // so that showing it at that zoom later asks neither the program nor the
  // X server for memory they have not written before. Nothing is drawn.
  void Prepare(int zoom);
  // Paints nothing until the view's window is the active one (or
  // kPaintUnheldAfterMs have passed), then the whole view: shown in place
  // of the active window, the view is drawn once, as active, rather than
  // first as inactive and again when the activation arrives.
  void HoldPaintingUntilActive();
  static constexpr int kPaintUnheldAfterMs = 100;
  // The form's picture (a child of the form, or null): while nothing covers
  // it, its part is enlarged from the frame's own pixels instead of being
  // rendered through the form, which is what the replay changes each tick.
  void SetPicture(const TFrameView* picture) { picture_ = picture; }

 protected:
  // Draws the designed window at its own size into an image, only where
  // the view needs it, and enlarges that part pixel by pixel straight into
  // the image the view is painted into; the picture's part is enlarged from
  // the frame's own pixels.
  void paintEvent(QPaintEvent* e) override;
  // A key that reaches a view without the form (one just replaced, while
  // the X server still sent the keys to it) goes on to the form, in the
  // order the keys came.
  bool event(QEvent* e) override;

 private:
  // The picture's place in the form, when its frame can be copied there
  // as it is (shown, holding a frame, the frame's size, nothing over it);
  // otherwise empty.
  QRect UncoveredPicture() const;
  // Puts the designed window's `part` on the view, each pixel a zoom_ x
  // zoom_ block, taken from `from` (32-bit pixels, `stride` bytes a row),
  // whose first pixel is the designed window's `origin`. `target` is the
  // painter's own image, the view at `at` in it, when the blocks can be
  // written there as they are; else null: then they are enlarged into
  // scratch_ and drawn from there (the painter converts them).
  void Put(QPainter& p, QImage* target, QPoint at, const uchar* from, qsizetype stride, QPoint origin,
           const QRect& part);
  // Maps every page of `image` at once (the first write to each would
  // otherwise fault on its own), once per image; false when it was mapped
  // already.
  bool MapPages(const QImage& image);

  // Pixels that outlive the images laid over them, across zoom changes:
  // memory the program wrote once costs little to write again, while
  // fresh memory costs a page fault per page. Grows as the zoom does;
  // given back when the zoom gets smaller (Keep).
  class PixelStore {
   public:
    PixelStore() = default;
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;
    ~PixelStore();
    // An image of `size` over the store (RGB32, rows packed), valid until
    // the store grows.
    QImage Image(QSize size);
    // Gives the pixels back when they are more than `bytes`.
    void Keep(std::size_t bytes);
    std::size_t Bytes() const { return capacity_; }

   private:
    void Grow(std::size_t bytes);
    uchar* bytes_ = nullptr;
    std::size_t capacity_ = 0;
  };

  void StopHolding();

  QImage designed_;  // the designed window at 1x
  // Only where the painter's image cannot take the blocks as they are (a
  // screen of another depth, a device pixel ratio above 1, a pixmap):
  // the designed window enlarged zoom_ times, over scratchPixels_.
  PixelStore scratchPixels_;
  QImage scratch_;
  const TFrameView* picture_ = nullptr;
  // The image last made ready (by Prepare or the first paint into it), and
  // its size in bytes.
  const uchar* mapped_ = nullptr;
  qsizetype mappedBytes_ = 0;
  QWidget* form_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  int zoom_ = 1;
  bool holding_ = false;
  IClock& clock_;
  std::unique_ptr<IAlarm> unhold_;  // ends the hold kPaintUnheldAfterMs after it began
};

}  // namespace quelmora
