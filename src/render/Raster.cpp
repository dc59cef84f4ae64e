#include "Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quelmora {

Raster::Raster(int width, int height)
    : width_(width), height_(height), bits_(new std::uint32_t[static_cast<std::size_t>(width) * height]) {
  // White is all ones: a byte fill, one instruction in WebAssembly.
  static_assert(ToRgb32(clWhite) == 0xFFFFFFFFu, "white fills every byte with ones");
  std::memset(bits_.get(), 0xFF, static_cast<std::size_t>(width) * height * sizeof(std::uint32_t));
}

Raster::Raster(int width, int height, Unwritten)
    : width_(width), height_(height), bits_(new std::uint32_t[static_cast<std::size_t>(width) * height]) {}

Raster::Raster(const Raster& other) : Raster(other.width_, other.height_, Unwritten{}) { *this = other; }

Raster& Raster::operator=(const Raster& other) {
  if (this != &other) {
    ++writes_;
    if (other.width_ == width_ && other.height_ == height_)
      std::memcpy(bits_.get(), other.bits_.get(), static_cast<std::size_t>(width_) * height_ * 4);
    else
      Draw(0, 0, other);
    PenColor = other.PenColor;
    BrushColor = other.BrushColor;
    FontColor = other.FontColor;
    penX_ = other.penX_;
    penY_ = other.penY_;
  }
  return *this;
}

void Raster::LineTo(int x, int y) {
  const int x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  const int dx = x - x0, dy = y - y0;
  const int adx = std::abs(dx), ady = std::abs(dy);
  const int n = std::max(adx, ady);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  for (int i = 0; i < n; ++i) {
    // Offset along the minor axis, rounded to the nearest pixel (a tie goes
    // away from the start).
    if (adx >= ady) {
      const int off = static_cast<int>((2LL * i * ady + n) / (2LL * n));
      SetPixel(x0 + sx * i, y0 + sy * off, PenColor);
    } else {
      const int off = static_cast<int>((2LL * i * adx + n) / (2LL * n));
      SetPixel(x0 + sx * off, y0 + sy * i, PenColor);
    }
  }
}

void Raster::FillRect(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  ++writes_;
  const std::uint32_t v = ToRgb32(BrushColor);
  // The first row word by word, the others as copies of it: a block copy
  // is one instruction in WebAssembly, where a word loop run once (the 17
  // rasters filled at creation) stays in the slow first-tier code.
  std::uint32_t* first = bits_.get() + static_cast<std::size_t>(top) * width_ + left;
  const std::size_t n = static_cast<std::size_t>(right - left);
  std::fill_n(first, n, v);
  for (int y = top + 1; y < bottom; ++y)
    std::memcpy(bits_.get() + static_cast<std::size_t>(y) * width_ + left, first, n * sizeof *first);
}

void Raster::FloodFill(int x, int y, TColor through) {
  if (!Contains(x, y)) return;
  const std::uint32_t from = ToRgb32(through), to = ToRgb32(BrushColor);
  if (bits_[static_cast<std::size_t>(y) * width_ + x] != from || from == to) return;
  ++writes_;
  // Scan-line fill: each span is painted whole, then the rows above and
  // below are searched for spans still of the old colour.
  std::vector<std::pair<int, int>> stack;
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    std::uint32_t* row = bits_.get() + static_cast<std::size_t>(sy) * width_;
    if (row[sx] != from) continue;
    int l = sx, r = sx;
    while (l > 0 && row[l - 1] == from) --l;
    while (r + 1 < width_ && row[r + 1] == from) ++r;
    std::fill(row + l, row + r + 1, to);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height_) continue;
      const std::uint32_t* nrow = bits_.get() + static_cast<std::size_t>(ny) * width_;
      for (int i = l; i <= r; ++i) {
        if (nrow[i] == from && (i == l || nrow[i - 1] != from)) stack.emplace_back(i, ny);
      }
    }
  }
}

void Raster::TextOut(int x, int y, const TextCell& text) {
  FillRect(x, y, x + text.width(), y + text.height());
  for (const TextCell::Dot& d : text.dots()) SetPixel(x + d.dx, y + d.dy, FontColor);
  penX_ = x + text.width();
  penY_ = y;
}

void Raster::Draw(int x, int y, const Raster& src) {
  ++writes_;
  if (x == 0 && y == 0 && src.width_ == width_ && src.height_ == height_) {
    std::memcpy(bits_.get(), src.bits_.get(), static_cast<std::size_t>(width_) * height_ * 4);
    return;
  }
  const int x0 = std::max(x, 0), x1 = std::min(x + src.width_, width_);
  if (x0 >= x1) return;
  for (int sy = 0; sy < src.height_; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    std::memcpy(bits_.get() + static_cast<std::size_t>(dy) * width_ + x0,
                src.bits_.get() + static_cast<std::size_t>(sy) * src.width_ + (x0 - x),
                static_cast<std::size_t>(x1 - x0) * 4);
  }
}

void Raster::CopyRect(const Raster& src, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min({right, width_, src.width_});
  bottom = std::min({bottom, height_, src.height_});
  if (left >= right || top >= bottom) return;
  ++writes_;
  for (int y = top; y < bottom; ++y)
    std::memcpy(bits_.get() + static_cast<std::size_t>(y) * width_ + left,
                src.bits_.get() + static_cast<std::size_t>(y) * src.width_ + left,
                static_cast<std::size_t>(right - left) * 4);
}

bool Raster::SamePixels(const Raster& other) const {
  return width_ == other.width_ && height_ == other.height_ &&
         std::memcmp(bits_.get(), other.bits_.get(), static_cast<std::size_t>(width_) * height_ * 4) == 0;
}

}  // namespace quelmora
