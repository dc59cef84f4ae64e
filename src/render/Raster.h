// A raster of our own with the canvas operations the pictures need: a pen
// position, pixel writes, one-pixel lines, rectangle fill, 4-connected flood
// fill, opaque text and whole-raster copies. Pixels are stored as
// 0xFFRRGGBB words, row by row, which is Qt's 32-bit RGB image format: the
// window shows a raster without converting it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Palette.h"

namespace quelmora {

constexpr int kFrameWidth = 309;
constexpr int kFrameHeight = 337;

// A text pre-rendered in one font: its cell (advance width by the font's
// height) and the pixels its glyphs set, relative to the cell's top-left
// corner. Writing it is exact and allocation-free. The picture's labels come
// as data (LabelCells.h); the font machinery that draws them lives outside
// the core (src/text/TextCells.h).
class TextCell {
 public:
  struct Dot {
    std::int16_t dx, dy;
  };
  TextCell() = default;
  TextCell(int width, int height, std::vector<Dot> dots) : width_(width), height_(height), dots_(std::move(dots)) {}
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Dot>& dots() const { return dots_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Dot> dots_;
};

class Raster {
 public:
  explicit Raster(int width = kFrameWidth, int height = kFrameHeight);
  // A raster whose pixels are left as the allocator gives them, for one
  // that is written whole before it is read. Its memory is reserved now
  // and first written later: a fresh page costs a fault at its first write,
  // so a raster made long before its first use need not pay it up front.
  struct Unwritten {};
  Raster(int width, int height, Unwritten);
  Raster(const Raster& other);
  // Copies the pixels (onto the top-left corner, clipped, when the sizes
  // differ), the colours and the pen position.
  Raster& operator=(const Raster& other);

  int width() const { return width_; }
  int height() const { return height_; }
  // Non-const access counts as a write (PixelWrites).
  std::uint32_t* bits() {
    ++writes_;
    return bits_.get();
  }
  const std::uint32_t* bits() const { return bits_.get(); }
  // A count that every operation that may change the pixels advances,
  // non-const bits() included: while it stands still, so do the pixels
  // (writes through a pointer taken before are not seen).
  std::uint64_t PixelWrites() const { return writes_; }
  int bytesPerLine() const { return width_ * 4; }

  // Pen, brush and font colours, as on a fresh canvas.
  TColor PenColor = clBlack;
  TColor BrushColor = clWhite;
  TColor FontColor = clWindowText;

  int PenX() const { return penX_; }
  int PenY() const { return penY_; }
  void MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
  }

  bool Contains(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height_);
  }
  // Sets one pixel; a pixel outside the raster is ignored.
  void SetPixel(int x, int y, TColor c) {
    ++writes_;
    if (Contains(x, y)) bits_[static_cast<std::size_t>(y) * width_ + x] = ToRgb32(c);
  }
  // The pixel's colour; outside the raster, 0xFFFFFFFF (no colour).
  TColor Pixel(int x, int y) const {
    return Contains(x, y) ? FromRgb32(bits_[static_cast<std::size_t>(y) * width_ + x]) : 0xFFFFFFFFu;
  }

  // A one-pixel line in the pen colour from the pen to (x, y): the start
  // pixel drawn, the end pixel not, one pixel per step of the longer axis,
  // each the pixel nearest the ideal line. The pen moves to (x, y).
  void LineTo(int x, int y);
  // Paints left..right-1 by top..bottom-1 in the brush colour, clipped.
  void FillRect(int left, int top, int right, int bottom);
  // The whole raster in the brush colour.
  void Clear() { FillRect(0, 0, width_, height_); }
  // Paints, in the brush colour, every pixel of colour `through` that is
  // 4-connected to the seed through such pixels. Nothing when the seed does
  // not have that colour.
  void FloodFill(int x, int y, TColor through);
  // Opaque text: the cell in the brush colour, then the glyphs in the font
  // colour. The pen ends at (x + width, y).
  void TextOut(int x, int y, const TextCell& text);

  // Copies the whole of `src` with its top-left corner at (x, y), clipped.
  void Draw(int x, int y, const Raster& src);
  // Copies src's pixels left..right-1 by top..bottom-1 to the same place,
  // clipped to both rasters.
  void CopyRect(const Raster& src, int left, int top, int right, int bottom);

  bool SamePixels(const Raster& other) const;

 private:
  int width_;
  int height_;
  std::unique_ptr<std::uint32_t[]> bits_;
  int penX_ = 0;
  int penY_ = 0;
  std::uint64_t writes_ = 0;
};

}  // namespace quelmora
