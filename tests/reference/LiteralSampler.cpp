#include "LiteralSampler.h"

#include "Extended.h"
#include "ExtendedMath.h"

namespace quelmora::reference {

namespace {

// Every intermediate is extended; a value becomes a double only where it
// is stored.
using Ext = Extended;

const Ext kPiExt = Ext::Pi();

// sin(((n + 1) pi) (pos - 50) / 2 / 50), left to right.
Ext Envelope(std::int32_t nodes, double pos) {
  return Sin(Ext(nodes + 1) * kPiExt * (Ext(pos) - Ext(50.0)) / Ext(2.0) / Ext(50.0));
}

// sin(((n + 1) pi) r / 2 / 25), left to right.
Ext Radial(std::int32_t ringNodes, double r) {
  return Sin(Ext(ringNodes + 1) * kPiExt * Ext(r) / Ext(2.0) / Ext(25.0));
}

double Sum(double a, double b) { return static_cast<double>(Ext(a) + Ext(b)); }

}  // namespace

void SampleSurface(const WaveParameters& p, double F, SampleBuffer& out) {
  const double step = 2.0;
  switch (p.Mode) {
    case wmString:
      for (double X = -50.0; X <= 50.0; X = Sum(X, step)) {
        const double Z = static_cast<double>(Envelope(p.XNodes, X) * Ext(F));
        out.Append(X, 0.0, Z);
      }
      return;
    case wmRectangle:
    case wmCircle:
      break;
    default:
      return;
  }
  const double rowStep = static_cast<double>(Ext(2.0) * Ext(50.0) / Ext(30.0));
  double Y = -50.0;
  for (int row = 0; row < 30; ++row) {
    if (p.Mode == wmRectangle) {
      for (double X = -50.0; X <= 50.0; X = Sum(X, step)) {
        double Z = F;
        Z = static_cast<double>(Envelope(p.XNodes, X) * Ext(Z));
        Z = static_cast<double>(Envelope(p.YNodes, Y) * Ext(Z));
        out.Append(X, Y, Z);
      }
    } else {
      const double H = static_cast<double>(Sqrt(Ext(50.0) * Ext(50.0) - Ext(Y) * Ext(Y)));
      for (double X = -H; X <= H; X = Sum(X, step)) {
        const Ext x(X), y(Y);
        const double r = static_cast<double>(Sqrt(x * x + y * y));
        const Ext A = Ext(F) * Ext(50.0) / Ext(3.0) / Ext(p.RingNodes + 1);
        double Z = static_cast<double>(Radial(p.RingNodes, r) * A / Ext(r));
        Z = static_cast<double>(Envelope(p.XNodes, X) * Ext(Z));
        Z = static_cast<double>(Envelope(p.YNodes, Y) * Ext(Z));
        out.Append(X, Y, Z);
      }
    }
    Y = Sum(Y, rowStep);
  }
}

}  // namespace quelmora::reference
