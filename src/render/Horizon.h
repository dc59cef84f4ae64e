// The hidden-line stepper: a floating horizon per pixel column and the walk
// that draws a segment of the surface one pixel at a time through it.
#pragma once

#include <cstdint>

#include "Palette.h"
#include "Raster.h"

namespace quelmora {

constexpr int kHorizonColumns = 1001;

// Floating horizon: per pixel column, the span of rows already drawn in the
// current frame. After a reset every span is empty (-1000, +1000).
struct Horizon {
  std::int32_t UpperHorizon[kHorizonColumns];  // largest row drawn
  std::int32_t LowerHorizon[kHorizonColumns];  // smallest row drawn

  void Reset();
};

// Walks from the canvas's pen to (x, y), excluding (x, y): each pixel of the
// walk is drawn in `colour` where it lies outside its column's span, and
// widens that span. The pen ends at (x, y).
void DrawSegment(Raster& canvas, Horizon& horizon, std::int32_t x, std::int32_t y, TColor colour);

// The raster pixels a series of walks wrote, as indices (row * width +
// column) appended at `end`. While the horizons are not reset, a walk
// writes a pixel at most once (it lies on its column's span afterwards), so
// room for every pixel of the raster is enough.
struct WrittenPixels {
  std::uint32_t* end;
};
// DrawSegment that also records each raster pixel it writes.
void DrawSegment(Raster& canvas, Horizon& horizon, std::int32_t x, std::int32_t y, TColor colour,
                 WrittenPixels& written);

}  // namespace quelmora
