// One frame as a PNG picture.
#pragma once

#include <string>

#include "Raster.h"

namespace quelmora {

// One frame as a PNG (8-bit RGB, lossless, at 96 pixels per inch): out gets
// the file's bytes. False, with one line in error and out empty, when the
// encoder refuses the frame (one without pixels, say). Memory running out
// throws std::bad_alloc, as anywhere else.
bool EncodePng(const Raster& frame, std::string& out, std::string& error);

}  // namespace quelmora
