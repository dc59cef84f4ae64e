#include "Horizon.h"

#include <cstdlib>

namespace quelmora {

void Horizon::Reset() {
  for (int c = 0; c < kHorizonColumns; ++c) {
    UpperHorizon[c] = -1000;
    LowerHorizon[c] = 1000;
  }
}

namespace {

inline void PlotPixel(Raster& canvas, Horizon& h, std::int32_t px, std::int32_t py, std::uint32_t rgb) {
  // Columns beyond the horizon arrays lie outside the raster too: nothing
  // to test and nothing to draw.
  if (px < 0 || px >= kHorizonColumns) return;
  std::int32_t& upper = h.UpperHorizon[px];
  std::int32_t& lower = h.LowerHorizon[px];
  if (py > upper || py < lower) {
    if (canvas.Contains(px, py)) canvas.bits()[static_cast<std::size_t>(py) * canvas.width() + px] = rgb;
    if (py > upper) upper = py;
    if (py < lower) lower = py;
  }
}

}  // namespace

void DrawSegment(Raster& canvas, Horizon& h, std::int32_t x, std::int32_t y, TColor colour) {
  const std::int32_t x0 = canvas.PenX(), y0 = canvas.PenY();
  std::int32_t cx = x0, cy = y0;
  canvas.MoveTo(x, y);
  const std::int32_t dx = std::abs(x - x0), dy = std::abs(y - y0);
  const std::int32_t stepX = cx < x ? 1 : -1, stepY = cy < y ? 1 : -1;
  const std::uint32_t rgb = ToRgb32(colour);
  if (dy > dx) {
    std::int32_t e = dy / 2;
    for (std::int32_t i = 0; i < dy; ++i) {
      PlotPixel(canvas, h, cx, cy, rgb);
      e += dx;
      if (e >= dy) {
        e -= dy;
        cx += cx < x ? 1 : -1;
      }
      cy += stepY;
    }
  } else {
    std::int32_t e = dx / 2;
    for (std::int32_t i = 0; i < dx; ++i) {
      PlotPixel(canvas, h, cx, cy, rgb);
      e += dy;
      if (e >= dx) {
        e -= dx;
        cy += cy < y ? 1 : -1;
      }
      cx += stepX;
    }
  }
}

}  // namespace quelmora
