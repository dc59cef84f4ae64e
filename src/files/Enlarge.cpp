#include "Enlarge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quelmora {

Raster Enlarge(const Raster& frame, int zoom) {
  if (zoom <= 1) return frame;
  Raster out(frame.width() * zoom, frame.height() * zoom);
  for (int y = 0; y < frame.height(); ++y) {
    const std::uint32_t* from = frame.bits() + static_cast<std::size_t>(y) * frame.width();
    std::uint32_t* row = out.bits() + static_cast<std::size_t>(y) * zoom * out.width();
    for (int x = 0; x < frame.width(); ++x)
      for (int i = 0; i < zoom; ++i) row[x * zoom + i] = from[x];
    for (int i = 1; i < zoom; ++i)
      std::copy(row, row + out.width(), row + static_cast<std::size_t>(i) * out.width());
  }
  return out;
}

}  // namespace quelmora
