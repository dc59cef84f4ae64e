// The colours of the picture, laid out as $00BBGGRR (red in the low byte),
// and their conversion to and from the 0xFFRRGGBB words of a raster.
#pragma once

#include <cstdint>

namespace quelmora {

using TColor = std::uint32_t;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBlack = 0x00000000;
constexpr TColor clBackdrop = 0x00B0E0E0;
constexpr TColor clWindowText = clBlack;

// $00BBGGRR to 0xFFRRGGBB and back.
constexpr std::uint32_t ToRgb32(TColor c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor FromRgb32(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

}  // namespace quelmora
