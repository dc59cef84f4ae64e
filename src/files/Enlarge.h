// A frame as the window shows it at a zoom.
#pragma once

#include "Raster.h"

namespace quelmora {

// The frame with every pixel enlarged to a zoom x zoom block (zoom >= 1),
// as the window shows it at that zoom.
Raster Enlarge(const Raster& frame, int zoom);

}  // namespace quelmora
