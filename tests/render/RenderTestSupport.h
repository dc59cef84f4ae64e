// Small helpers shared by the rendering tests: pixel coordinates, the
// difference of two rasters, and the stepper's walk in closed form.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Raster.h"

namespace quelmora {
namespace testing_support {

struct Px {
  int x, y;
  bool operator==(const Px& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Px& o) const { return !(*this == o); }
  bool operator<(const Px& o) const { return std::tie(y, x) < std::tie(o.y, o.x); }  // raster order
};

inline std::ostream& operator<<(std::ostream& os, const Px& p) { return os << "(" << p.x << ", " << p.y << ")"; }

inline std::string Show(const std::vector<Px>& v) {
  std::string s;
  for (const Px& p : v) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  return s;
}

// Pixels of `now` that differ from `before`, in raster order.
inline std::vector<Px> Changed(const Raster& before, const Raster& now) {
  std::vector<Px> out;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x)
      if (before.Pixel(x, y) != now.Pixel(x, y)) out.push_back({x, y});
  return out;
}

// The walk of the hidden-line stepper from `from` to `to`, in closed form:
// after i steps along the major axis the error term has received half the
// major length plus i times the minor length, and the minor coordinate has
// moved once for every whole major length in that sum. The end pixel is
// not part of the walk.
inline std::vector<Px> ExpectedWalk(Px from, Px to) {
  const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  std::vector<Px> out;
  if (dy > dx) {
    for (int i = 0; i < dy; ++i) out.push_back({from.x + sx * ((dy / 2 + i * dx) / dy), from.y + sy * i});
  } else {
    for (int i = 0; i < dx; ++i) out.push_back({from.x + sx * i, from.y + sy * ((dx / 2 + i * dy) / dx)});
  }
  return out;
}

}  // namespace testing_support
}  // namespace quelmora
