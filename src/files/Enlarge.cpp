#include "Enlarge.h"

#include "Enlarging.h"

namespace quelmora {

Raster Enlarge(const Raster& frame, int zoom) {
  if (zoom <= 1) return frame;
  Raster out(frame.width() * zoom, frame.height() * zoom);
  EnlargeBlock(frame.bits(), frame.width(), frame.width(), frame.height(), zoom, out.bits(), out.width());
  return out;
}

}  // namespace quelmora
