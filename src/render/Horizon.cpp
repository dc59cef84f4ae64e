#include "Horizon.h"

#include <algorithm>
#include <cstdlib>

namespace quelmora {

void Horizon::Reset() {
  for (int c = 0; c < kHorizonColumns; ++c) {
    UpperHorizon[c] = -1000;
    LowerHorizon[c] = 1000;
  }
}

// The walk is Bresenham's with an error term that starts at half the longer
// axis: with n = |major| and m = |minor|, step i (0 <= i < n) visits the
// pixel whose minor offset is floor((n / 2 + i m) / n). A pixel is drawn
// where it lies outside its column's span, and widens the span; columns
// without a horizon entry (outside 0..kHorizonColumns - 1) are untouched.
//
// Only columns with an entry are walked. A shallow walk visits each column
// once, so it takes them one step each. A steep walk visits a run of rows
// in each column, and a run's outcome has a closed form: its first pixel is
// drawn where it lies outside the span; every later pixel lies beyond the
// first in the walk's direction, so it is drawn exactly where it lies
// beyond that side of the span (the span widened by the first pixel), and
// the span ends widened to the run's far end. So each column costs one test
// plus the pixels inside the raster that it draws, however long its run, and
// rows outside the raster or hidden by the span are never visited.
namespace {

// kRecord: each raster pixel written is also appended to a WrittenPixels.
template <bool kRecord>
class Stepper {
 public:
  Stepper(Raster& canvas, Horizon& h, TColor colour, WrittenPixels* written)
      : bits_(canvas.bits()),
        width_(canvas.width()),
        height_(canvas.height()),
        h_(h),
        rgb_(ToRgb32(colour)),
        written_(written) {}

  // One pixel of a column that has a horizon entry.
  void Pixel(std::int32_t c, std::int32_t row) {
    std::int32_t& upper = h_.UpperHorizon[c];
    std::int32_t& lower = h_.LowerHorizon[c];
    if (row > upper || row < lower) {
      if (c < width_ && static_cast<std::uint32_t>(row) < static_cast<std::uint32_t>(height_)) {
        const std::size_t at = static_cast<std::size_t>(row) * width_ + c;
        bits_[at] = rgb_;
        if (kRecord) *written_->end++ = static_cast<std::uint32_t>(at);
      }
      if (row > upper) upper = row;
      if (row < lower) lower = row;
    }
  }

  // Rows first, first + 1, ..., last (down: first, first - 1, ..., last) of
  // a column that has a horizon entry.
  void Run(std::int32_t c, std::int32_t first, std::int32_t last) {
    Pixel(c, first);
    if (first == last) return;
    std::int32_t& upper = h_.UpperHorizon[c];
    std::int32_t& lower = h_.LowerHorizon[c];
    if (last > first) {
      const std::int64_t from = std::max<std::int64_t>(first + 1, static_cast<std::int64_t>(upper) + 1);
      if (from <= last) {
        Draw(c, from, last);
        upper = last;
      }
    } else {
      const std::int64_t to = std::min<std::int64_t>(first - 1, static_cast<std::int64_t>(lower) - 1);
      if (last <= to) {
        Draw(c, last, to);
        lower = last;
      }
    }
  }

 private:
  // Rows lo..hi of column c, where they lie inside the raster.
  void Draw(std::int32_t c, std::int64_t lo, std::int64_t hi) {
    if (c >= width_) return;
    lo = std::max<std::int64_t>(lo, 0);
    hi = std::min<std::int64_t>(hi, height_ - 1);
    std::size_t at = static_cast<std::size_t>(lo) * width_ + c;
    for (std::int64_t row = lo; row <= hi; ++row, at += width_) {
      bits_[at] = rgb_;
      if (kRecord) *written_->end++ = static_cast<std::uint32_t>(at);
    }
  }

  std::uint32_t* bits_;
  std::int32_t width_, height_;
  Horizon& h_;
  std::uint32_t rgb_;
  WrittenPixels* written_;
};

// The steps i in [0, n) whose column c0 + i * step lies in 0..kHorizonColumns - 1.
void ColumnSteps(std::int64_t c0, int step, std::int64_t n, std::int64_t* first, std::int64_t* last) {
  constexpr std::int64_t kLast = kHorizonColumns - 1;
  if (step > 0) {
    *first = std::max<std::int64_t>(0, -c0);
    *last = std::min<std::int64_t>(n - 1, kLast - c0);
  } else {
    *first = std::max<std::int64_t>(0, c0 - kLast);
    *last = std::min<std::int64_t>(n - 1, c0);
  }
}

template <bool kRecord>
void Walk(Raster& canvas, Horizon& h, std::int32_t x, std::int32_t y, TColor colour, WrittenPixels* written) {
  const std::int64_t x0 = canvas.PenX(), y0 = canvas.PenY();
  canvas.MoveTo(x, y);
  const std::int64_t dx = std::abs(x - x0), dy = std::abs(y - y0);
  const int stepX = x0 < x ? 1 : -1, stepY = y0 < y ? 1 : -1;
  Stepper<kRecord> s(canvas, h, colour, written);
  // Most segments of a frame are short and lie within the columns that have
  // an entry: they are walked a pixel at a time, which costs less than
  // working out where each column's run begins.
  if (std::min<std::int64_t>(x0, x) >= 0 && std::max<std::int64_t>(x0, x) < kHorizonColumns && dy <= 4 * dx + 4) {
    std::int32_t cx = static_cast<std::int32_t>(x0), cy = static_cast<std::int32_t>(y0);
    if (dy > dx) {
      std::int64_t e = dy / 2;
      for (std::int64_t i = 0; i < dy; ++i) {
        s.Pixel(cx, cy);
        e += dx;
        if (e >= dy) {
          e -= dy;
          cx += stepX;
        }
        cy += stepY;
      }
    } else {
      std::int64_t e = dx / 2;
      for (std::int64_t i = 0; i < dx; ++i) {
        s.Pixel(cx, cy);
        e += dy;
        if (e >= dx) {
          e -= dx;
          cy += stepY;
        }
        cx += stepX;
      }
    }
    return;
  }
  if (dy > dx) {
    // Steep: column k of the walk (0 <= k <= dx) holds the steps from
    // ceil((k dy - dy / 2) / dx) (0 for k = 0) to the next column's first
    // step less one.
    const std::int64_t half = dy / 2;
    auto firstStep = [&](std::int64_t k) { return k == 0 ? 0 : (k * dy - half + dx - 1) / dx; };
    std::int64_t k, kLast;
    ColumnSteps(x0, stepX, dx + 1, &k, &kLast);
    if (k > kLast) return;
    for (std::int64_t i = firstStep(k); k <= kLast && i < dy; ++k) {
      const std::int64_t next = k < dx ? std::min(firstStep(k + 1), dy) : dy;
      s.Run(static_cast<std::int32_t>(x0 + k * stepX), static_cast<std::int32_t>(y0 + i * stepY),
            static_cast<std::int32_t>(y0 + (next - 1) * stepY));
      i = next;
    }
  } else if (dx > 0) {
    // Shallow: one pixel per column.
    std::int64_t i, iLast;
    ColumnSteps(x0, stepX, dx, &i, &iLast);
    if (i > iLast) return;
    std::int64_t k = 0, e = dx / 2;
    if (i > 0) {
      const std::int64_t start = e + i * dy;
      k = start / dx;
      e = start % dx;
    }
    std::int32_t cx = static_cast<std::int32_t>(x0 + i * stepX), cy = static_cast<std::int32_t>(y0 + k * stepY);
    for (std::int64_t n = iLast - i; n >= 0; --n) {
      s.Pixel(cx, cy);
      e += dy;
      if (e >= dx) {
        e -= dx;
        cy += stepY;
      }
      cx += stepX;
    }
  }
}

}  // namespace

void DrawSegment(Raster& canvas, Horizon& h, std::int32_t x, std::int32_t y, TColor colour) {
  Walk<false>(canvas, h, x, y, colour, nullptr);
}

void DrawSegment(Raster& canvas, Horizon& h, std::int32_t x, std::int32_t y, TColor colour, WrittenPixels& written) {
  Walk<true>(canvas, h, x, y, colour, &written);
}

}  // namespace quelmora
