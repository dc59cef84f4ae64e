// Enlarging pixels by a whole zoom, every pixel to a zoom x zoom block: one
// routine for the exported pictures, the GIF's rows and the window's view.
#pragma once

#include <algorithm>
#include <cstddef>

namespace quelmora {

namespace enlarging_detail {
template <int kZoom, class Pixel>
void Row(const Pixel* in, int width, Pixel* out) {
  for (int x = 0; x < width; ++x)
    for (int i = 0; i < kZoom; ++i) *out++ = in[x];
}
}  // namespace enlarging_detail

// One row of `width` pixels, each `zoom` times over, into `out` (width *
// zoom pixels). The common zooms are unrolled.
template <class Pixel>
void EnlargeRow(const Pixel* in, int width, int zoom, Pixel* out) {
  switch (zoom) {
    case 1: std::copy(in, in + width, out); return;
    case 2: return enlarging_detail::Row<2>(in, width, out);
    case 3: return enlarging_detail::Row<3>(in, width, out);
    case 4: return enlarging_detail::Row<4>(in, width, out);
    default:
      for (int x = 0; x < width; ++x)
        for (int i = 0; i < zoom; ++i) *out++ = in[x];
  }
}

// A block of `width` x `height` pixels of `from` (rows `fromStride` pixels
// apart) into `to` (rows `toStride` pixels apart), each row enlarged once
// and copied zoom - 1 times below itself.
template <class Pixel>
void EnlargeBlock(const Pixel* from, std::ptrdiff_t fromStride, int width, int height, int zoom, Pixel* to,
                  std::ptrdiff_t toStride) {
  const std::size_t rowPixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(zoom);
  for (int y = 0; y < height; ++y) {
    Pixel* row = to + static_cast<std::ptrdiff_t>(y) * zoom * toStride;
    EnlargeRow(from + static_cast<std::ptrdiff_t>(y) * fromStride, width, zoom, row);
    for (int i = 1; i < zoom; ++i) std::copy(row, row + rowPixels, row + i * toStride);
  }
}

}  // namespace quelmora
