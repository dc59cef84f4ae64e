#include "LiteralFrame.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ExtendedMath.h"
#include "Frame.h"
#include "TextCells.h"

namespace quelmora::reference {

void TextOut(Raster& canvas, int x, int y, const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  const int w = fm.horizontalAdvance(text);
  canvas.FillRect(x, y, x + w, y + fm.height());
  QImage view(reinterpret_cast<uchar*>(canvas.bits()), canvas.width(), canvas.height(), canvas.bytesPerLine(),
              QImage::Format_RGB32);
  {
    QPainter painter(&view);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ToRgb32(canvas.FontColor)));
    painter.drawText(x, y + fm.ascent(), text);
  }
  canvas.MoveTo(x + w, y);
}

namespace {

using Ext = Extended;

// The floating horizon of one frame: per column 0..1000 the span of rows
// drawn so far, empty (-1000, +1000) at the start.
struct Horizons {
  std::vector<std::int32_t> upper = std::vector<std::int32_t>(1001, -1000);
  std::vector<std::int32_t> lower = std::vector<std::int32_t>(1001, 1000);

  // The horizon test of one pixel of the walk.
  void Plot(Raster& canvas, std::int32_t px, std::int32_t py, TColor colour) {
    if (px < 0 || px > 1000) return;  // no horizon entry, and off the raster
    const std::size_t c = static_cast<std::size_t>(px);
    if (py > upper[c] || py < lower[c]) {
      canvas.SetPixel(px, py, colour);
      if (py > upper[c]) upper[c] = py;
      if (py < lower[c]) lower[c] = py;
    }
  }

  // From the pen to (x, y), the end excluded, stepping along the longer
  // axis with an error term that starts at half its length.
  void Segment(Raster& canvas, std::int32_t x, std::int32_t y, TColor colour) {
    std::int32_t cx = canvas.PenX(), cy = canvas.PenY();
    const std::int32_t dx = std::abs(x - cx), dy = std::abs(y - cy);
    auto towards = [](std::int32_t from, std::int32_t to) { return from < to ? 1 : -1; };
    if (dy > dx) {
      std::int32_t e = dy / 2;
      for (std::int32_t i = 0; i < dy; ++i) {
        Plot(canvas, cx, cy, colour);
        e += dx;
        if (e >= dy) {
          e -= dy;
          cx += towards(cx, x);
        }
        cy += towards(cy, y);
      }
    } else {
      std::int32_t e = dx / 2;
      for (std::int32_t i = 0; i < dx; ++i) {
        Plot(canvas, cx, cy, colour);
        e += dy;
        if (e >= dx) {
          e -= dx;
          cy += towards(cy, y);
        }
        cx += towards(cx, x);
      }
    }
    canvas.MoveTo(x, y);
  }
};

}  // namespace

void DrawSceneLines(Raster& canvas) {
  canvas.BrushColor = clWhite;
  canvas.FillRect(0, 0, canvas.width(), canvas.height());
  canvas.PenColor = clBlack;
  canvas.MoveTo(18, 15);
  canvas.LineTo(18, 165);
  canvas.MoveTo(30, 115);
  canvas.LineTo(5, 225);
  canvas.LineTo(255, 225);
  canvas.LineTo(230, 115);
  canvas.LineTo(30, 115);
}

void DrawFrame(Raster& canvas, const SampleBuffer& samples, const char* formula) {
  // The view angle of 0.5 radians, its cosine and sine stored as doubles.
  const double C = static_cast<double>(Cos(Ext(0.5)));
  const double S = static_cast<double>(Sin(Ext(0.5)));

  // The scene, and the backdrop flooded in from outside the plane.
  DrawSceneLines(canvas);
  canvas.BrushColor = clBackdrop;
  canvas.FloodFill(250, 200, clWhite);
  canvas.BrushColor = clWhite;

  // The surface: each sample projected, then its segment drawn, before the
  // next sample is looked at. A sample whose Y differs from the one before
  // starts a new polyline.
  Horizons horizons;
  double previousY = -2000.0;
  for (std::int32_t i = 0; i < samples.PointCount; ++i) {
    const TWavePoint& P = samples.Points[static_cast<std::size_t>(i)];
    const bool same = P.Y == previousY;
    previousY = P.Y;
    const double B = static_cast<double>(Ext(P.Y) * Ext(C) - Ext(P.Z) * Ext(S));
    const double A = static_cast<double>(Ext(P.Z) * Ext(C) + Ext(P.Y) * Ext(S));
    const std::int32_t sx = static_cast<std::int32_t>(Ext(P.X) * Ext(1000.0) / (Ext(B) + Ext(500.0)) + Ext(130.0));
    const std::int32_t sy = static_cast<std::int32_t>(Ext(165.0) - Ext(A) * Ext(1000.0) / (Ext(B) + Ext(500.0)));
    if (same)
      horizons.Segment(canvas, sx, sy, P.Color);
    else
      canvas.MoveTo(sx, sy);
  }

  // The labels, opaque on the backdrop, over whatever lies beneath.
  const QFont font = LabelFont();
  canvas.BrushColor = clBackdrop;
  canvas.FontColor = clWindowText;
  TextOut(canvas, 10, 5, QString::fromUtf8("Kitérés"), font);
  TextOut(canvas, 240, 110, QStringLiteral("X"), font);
  TextOut(canvas, 8, 230, QStringLiteral("Y"), font);
  TextOut(canvas, 118, 5, QString::fromUtf8(formula), font);
}

}  // namespace quelmora::reference
