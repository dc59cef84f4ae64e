// A minimal Qt program to measure the window's start against: one borderless
// widget of the window's size that paints one image, and says on stderr when
// it has painted it (as the program does with QUELMORA_TRACE_FIRST_FRAME).
// Built as a plain Qt program is: no hardening link options of the project.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "Form1.h"

namespace {

class OneImage : public QWidget {
 public:
  OneImage(int width, int height)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        image_(width, height, QImage::Format_RGB32) {
    image_.fill(QColor(0x80, 0x80, 0x80));
    setFixedSize(width, height);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, image_);
    if (!painted_) {
      painted_ = true;
      std::fputs("quelmora: first frame painted\n", stderr);
      std::fflush(stderr);
    }
  }

 private:
  QImage image_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OneImage w(quelmora::TForm1::kClientWidth, quelmora::TForm1::kClientHeight);
  w.move(0, 0);
  w.show();
  return app.exec();
}
