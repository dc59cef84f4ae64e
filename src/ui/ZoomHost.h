// The window enlarged: at a zoom above 1 the designed window is drawn at
// its own size into a cache and shown enlarged, every pixel an N x N block,
// never re-drawn at the larger size (that would re-render the text and
// change the picture). Mouse and keyboard reach the designed window's
// controls at their designed coordinates.
#pragma once

#include <QGraphicsView>
#include <QImage>
#include <memory>
#include <vector>

class QGraphicsProxyWidget;

namespace quelmora {

class TFrameView;

class ZoomHost : public QGraphicsView {
 public:
  // Takes `form` (a top-level widget, hidden) into the view.
  explicit ZoomHost(QWidget* form);
  ~ZoomHost() override;

  // Shows the form enlarged `zoom` times (2 or more).
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Gives the form back as a top-level widget of its own, hidden.
  void ReleaseForm();
  // The form's picture (a child of the form, or null): while nothing covers
  // it, its part is taken from the frame's own pixels instead of being
  // rendered through the form, which is what the replay changes each tick.
  void SetPicture(const TFrameView* picture) { picture_ = picture; }

 protected:
  // Draws the designed window at its own size into an image, only where
  // the view needs it, enlarges that part pixel by pixel into a second
  // image and copies it onto the screen unscaled.
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The picture's place in the form, when its frame can be copied there
  // as it is (shown, holding a frame, the frame's size, nothing over it);
  // otherwise empty.
  QRect UncoveredPicture() const;
  // The picture's frame enlarged zoom_ times, kept for the frames of the
  // replay loop: found again by its pixels, so any frame shown, old or
  // new, gets its own pixels enlarged.
  const QImage& EnlargedPicture();

  // Pixels that outlive the images laid over them, across zoom changes:
  // memory the program wrote once costs little to write again, while
  // fresh memory costs a page fault per page, which was most of the time a
  // zoom change took. Grows, never shrinks.
  class PixelStore {
   public:
    PixelStore() = default;
    PixelStore(const PixelStore&) = delete;
    PixelStore& operator=(const PixelStore&) = delete;
    ~PixelStore();
    // An image of `size` over the store (RGB32, rows packed), valid until
    // the store grows.
    QImage Image(QSize size);
    // At least `bytes`, every page written once (when the store grew).
    void Prepare(std::size_t bytes);

   private:
    void Grow(std::size_t bytes);
    uchar* bytes_ = nullptr;
    std::size_t capacity_ = 0;
  };

  struct Enlarged {
    QImage frame;       // the frame as shown, 1x
    PixelStore pixels;  // under `enlarged`, kept when the zoom changes
    QImage enlarged;    // the frame enlarged zoom_ times
  };

  QImage designed_;  // the designed window at 1x
  PixelStore enlargedPixels_;
  QImage enlarged_;  // designed_ enlarged zoom_ times, over enlargedPixels_
  const TFrameView* picture_ = nullptr;
  // The first picturesKept_ are this zoom's; the rest keep their memory
  // for the next ones (none is freed when the zoom changes).
  std::vector<std::unique_ptr<Enlarged>> pictures_;
  std::size_t picturesKept_ = 0;
  std::size_t nextPicture_ = 0;     // where the next look-up starts
  std::size_t oldestPicture_ = 0;   // the one replaced when all are taken
  bool newZoom_ = false;             // not painted since SetZoom
  int prepareTimer_ = 0;            // prepares enlargedPixels_ once shown
  QWidget* form_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  int zoom_ = 1;
};

}  // namespace quelmora
