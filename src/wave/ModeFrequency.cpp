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

double TrueFrameInterval(const WaveParameters& p) {
  if (p.Modes != ModeModel::Exact) return static_cast<double>(p.Slowdown);
  return static_cast<double>(p.Slowdown) / ModeFrequencyRatio(p.Mode, p.XNodes, p.YNodes, p.RingNodes);
}

bool TrueSpeedShown(const WaveParameters& p) {
  return p.Modes != ModeModel::Exact || TrueFrameInterval(p) >= static_cast<double>(kMinSlowdown);
}

std::int32_t TickIntervalAt(const WaveParameters& p, std::int64_t tick) {
  if (p.Modes != ModeModel::Exact) return p.Slowdown;
  double T = TrueFrameInterval(p);
  if (T < static_cast<double>(kMinSlowdown)) T = static_cast<double>(kMinSlowdown);
  // The ticks' ends, rounded half up; tick stays far below 2^53 / 200.
  const double start = std::floor(static_cast<double>(tick) * T + 0.5);
  const double end = std::floor(static_cast<double>(tick + 1) * T + 0.5);
  return static_cast<std::int32_t>(end - start);
}

}  // namespace quelmora
