#include "LiteralSampler.h"

#include <cmath>

namespace quelmora::reference {

namespace {

// Every intermediate is a long double; a value becomes a double only where
// it is stored.
using Ext = long double;

constexpr Ext kPiExt = 3.14159265358979323846264338327950288L;

// sin(((n + 1) pi) (pos - 50) / 2 / 50), left to right.
Ext Envelope(std::int32_t nodes, double pos) {
  return std::sin(static_cast<Ext>(nodes + 1) * kPiExt * (static_cast<Ext>(pos) - 50.0L) / 2.0L / 50.0L);
}

// sin(((n + 1) pi) r / 2 / 25), left to right.
Ext Radial(std::int32_t ringNodes, double r) {
  return std::sin(static_cast<Ext>(ringNodes + 1) * kPiExt * static_cast<Ext>(r) / 2.0L / 25.0L);
}

double Sum(double a, double b) { return static_cast<double>(static_cast<Ext>(a) + static_cast<Ext>(b)); }

}  // namespace

void SampleSurface(const WaveParameters& p, double F, SampleBuffer& out) {
  const double step = 2.0;
  switch (p.Mode) {
    case wmString:
      for (double X = -50.0; X <= 50.0; X = Sum(X, step)) {
        const double Z = static_cast<double>(Envelope(p.XNodes, X) * static_cast<Ext>(F));
        out.Append(X, 0.0, Z);
      }
      return;
    case wmRectangle:
    case wmCircle:
      break;
    default:
      return;
  }
  const double rowStep = static_cast<double>(2.0L * 50.0L / 30.0L);
  double Y = -50.0;
  for (int row = 0; row < 30; ++row) {
    if (p.Mode == wmRectangle) {
      for (double X = -50.0; X <= 50.0; X = Sum(X, step)) {
        double Z = F;
        Z = static_cast<double>(Envelope(p.XNodes, X) * static_cast<Ext>(Z));
        Z = static_cast<double>(Envelope(p.YNodes, Y) * static_cast<Ext>(Z));
        out.Append(X, Y, Z);
      }
    } else {
      const double H = static_cast<double>(std::sqrt(50.0L * 50.0L - static_cast<Ext>(Y) * static_cast<Ext>(Y)));
      for (double X = -H; X <= H; X = Sum(X, step)) {
        const Ext x = X, y = Y;
        const double r = static_cast<double>(std::sqrt(x * x + y * y));
        const Ext A = static_cast<Ext>(F) * 50.0L / 3.0L / static_cast<Ext>(p.RingNodes + 1);
        double Z = static_cast<double>(Radial(p.RingNodes, r) * A / static_cast<Ext>(r));
        Z = static_cast<double>(Envelope(p.XNodes, X) * static_cast<Ext>(Z));
        Z = static_cast<double>(Envelope(p.YNodes, Y) * static_cast<Ext>(Z));
        out.Append(X, Y, Z);
      }
    }
    Y = Sum(Y, rowStep);
  }
}

}  // namespace quelmora::reference
