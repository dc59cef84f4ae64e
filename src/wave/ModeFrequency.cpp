#include "ModeFrequency.h"

#include <cmath>

#include "BesselZeros.generated.h"

namespace quelmora {

static_assert(besselzeros::kOrders == kMaxBesselOrder + 1, "one row of zeros per order");
static_assert(besselzeros::kZeros == kBesselZerosPerOrder, "a zero for every ring count");

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

int CircleOrder(int xNodes, int yNodes) {
  return Clamp(xNodes, 0, 1) + Clamp(yNodes, 0, 1);
}

double BesselZero(int m, int n) {
  if (m < 0 || m > kMaxBesselOrder || n < 1 || n > kBesselZerosPerOrder) return 0.0;
  return besselzeros::kZero[m][n - 1];
}

double ModeFrequencyRatio(TWaveMode mode, int xNodes, int yNodes, int ringNodes) {
  switch (mode) {
    case wmString:
      return static_cast<double>(xNodes) + 1.0;
    case wmRectangle: {
      // Both squares and their sum are exact integers, the halving is exact.
      const double p = static_cast<double>(xNodes) + 1.0;
      const double q = static_cast<double>(yNodes) + 1.0;
      return std::sqrt((p * p + q * q) / 2.0);
    }
    case wmCircle:
      return besselzeros::kRatio[CircleOrder(xNodes, yNodes)][Clamp(ringNodes, 0, kMaxNodes)];
  }
  return 1.0;
}

}  // namespace quelmora
