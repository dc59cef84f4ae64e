// The window enlarged: at a zoom above 1 the designed window is drawn at
// its own size into a cache and shown enlarged, every pixel an N x N block,
// never re-drawn at the larger size (that would re-render the text and
// change the picture). Mouse and keyboard reach the designed window's
// controls at their designed coordinates.
#pragma once

#include <QGraphicsView>
#include <QImage>

class QGraphicsProxyWidget;

namespace quelmora {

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

 protected:
  // Draws the designed window at its own size into an image, only where
  // the view needs it, and shows that part enlarged, pixel by pixel.
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage designed_;  // the designed window at 1x
  QWidget* form_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  int zoom_ = 1;
};

}  // namespace quelmora
