// Build-time helper: renders the scalable application icon into a square PNG
// of the requested size, e.g. `quelmora-render-icon quelmora.svg 48 out.png`.
// Only paths and gradients are drawn, so no application object, display or
// font is needed.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseSize(const char *text, int &size) {
  // Digits only; icon sizes of the icon theme lie between 8 and 1024.
  if (*text == '\0' || std::strlen(text) > 4)
    return false;
  int value = 0;
  for (const char *p = text; *p; ++p) {
    if (*p < '0' || *p > '9')
      return false;
    value = value * 10 + (*p - '0');
  }
  if (value < 8 || value > 1024)
    return false;
  size = value;
  return true;
}

} // namespace

int main(int argc, char **argv) {
  int size = 0;
  if (argc != 4 || !ParseSize(argv[2], size)) {
    std::fprintf(stderr, "usage: %s ICON.svg SIZE(8..1024) OUT.png\n", argv[0]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: cannot read the SVG icon %s\n", argv[0], argv[1]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  // Straight alpha in the file, as PNG expects.
  if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
