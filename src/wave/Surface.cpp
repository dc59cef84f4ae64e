#include "Surface.h"

#include <vector>

#include "Bessel.h"
#include "BesselZeros.generated.h"
#include "ExtendedMath.h"
#include "ModeFrequency.h"

// Every stored value below is the double nearest an extended intermediate
// (64-bit significand, round to nearest even), whichever type carries it.

namespace quelmora {

namespace {
constexpr int kRows = 30;          // rows of both membranes, Y = -50 .. 46.67
constexpr int kColumns = 51;       // X = -50, -48, ..., 50
constexpr int kCircleSamples = 1185;
}  // namespace

SampleBuffer::SampleBuffer() : Points(new TWavePoint[MaxPoints]) {}

template <class E>
E EnvelopeSine(std::int32_t nodes, double pos) {
  const E k = E(nodes + 1) * E::Pi();
  return Sin(k * (E(pos) - E(50.0)) / E(2.0) / E(50.0));
}

template <class E>
E RadialSine(std::int32_t ringNodes, double r) {
  const E k = E(ringNodes + 1) * E::Pi();
  return Sin(k * E(r) / E(2.0) / E(25.0));
}

template <class E>
E ExactCircleShape(std::int32_t xNodes, std::int32_t yNodes, std::int32_t ringNodes, double X, double Y, double r) {
  const int m = CircleOrder(xNodes, yNodes);
  const E arg = E(BesselZero(m, ringNodes + 1)) * E(r) / E(50.0);
  const E J = BesselJ012(arg).Order(m);
  const E x(X), y(Y), radius(r);
  E angular(1.0);
  if (m == 2)
    angular = E(2.0) * x * y / (radius * radius);
  else if (xNodes > 0)
    angular = x / radius;
  else if (yNodes > 0)
    angular = y / radius;
  return J * angular / E(besselzeros::kPeak[m]);
}

double RowStep() { return static_cast<double>(Extended(2.0) * Extended(50.0) / Extended(30.0)); }

namespace {

template <class E>
struct Stored {
  static double Add(double a, double b) { return static_cast<double>(E(a) + E(b)); }

  // Stored half-width of a circle row.
  static double HalfWidth(double Y) {
    const E y(Y);
    return static_cast<double>(Sqrt(E(50.0) * E(50.0) - y * y));
  }

  static double Radius(double X, double Y) {
    const E x(X), y(Y);
    return static_cast<double>(Sqrt(x * x + y * y));
  }

  // Stored product of an extended factor and a stored double:
  // static_cast<double>(s * E(z)).
  QUELMORA_EXTENDED_INLINE static double Times(E s, double z) { return StoredProduct(s, z); }

  // The radial factor A = F * 50 / 3 / (RingNodes + 1), never stored.
  static E RadialFactor(double F, std::int32_t ringNodes) {
    return E(F) * E(50.0) / E(3.0) / E(ringNodes + 1);
  }

  // The radial stage (sr * A) / r, stored; r is E(r) kept as a divisor.
  QUELMORA_EXTENDED_INLINE static double RadialStage(E sr, E A, const typename E::Divisor& r) {
    return static_cast<double>((sr * A) / r);
  }
};

}  // namespace

// Grid and sine terms of the shape and node counts last prepared.
template <class E>
struct BasicSurfaceSampler<E>::Tables {
  // The node count each table of sine terms holds, -1 before the first.
  std::int32_t sxNodes = -1, syNodes = -1, circleSxNodes = -1, circleSrNodes = -1;
  // The node counts the exact circle's table holds, -1 before the first.
  std::int32_t exactXNodes = -1, exactYNodes = -1, exactRingNodes = -1;

  // Geometry, fixed for the life of the sampler.
  double rowY[kRows];
  double column[kColumns];            // X of the string and the rectangle
  int circleRowStart[kRows + 1];      // index of each circle row's first sample
  double circleX[kCircleSamples];
  double circleR[kCircleSamples];
  std::vector<typename E::Divisor> circleDivR;  // each radius as a divisor

  // Sine terms of the prepared node counts.
  E sx[kColumns];           // x envelope per column
  E sy[kRows];              // y envelope per row
  E circleSx[kCircleSamples];
  E circleSr[kCircleSamples];
  // The exact circle's shape per sample, Z / F (ExactCircleShape).
  E circleExact[kCircleSamples];
};

template <class E>
BasicSurfaceSampler<E>::BasicSurfaceSampler() : t_(new Tables) {
  using S = Stored<E>;
  Tables& t = *t_;
  t.circleDivR.reserve(kCircleSamples);
  int j = 0;
  for (double X = -50.0; X <= 50.0 && j < kColumns; X = S::Add(X, 2.0)) t.column[j++] = X;
  const double rowStep = static_cast<double>(E(2.0) * E(50.0) / E(30.0));
  double Y = -50.0;
  int n = 0;
  for (int row = 0; row < kRows; ++row) {
    t.rowY[row] = Y;
    t.circleRowStart[row] = n;
    const double H = S::HalfWidth(Y);
    for (double X = -H; X <= H && n < kCircleSamples; X = S::Add(X, 2.0)) {
      t.circleX[n] = X;
      t.circleR[n] = S::Radius(X, Y);
      t.circleDivR.emplace_back(E(t.circleR[n]));
      ++n;
    }
    Y = S::Add(Y, rowStep);
  }
  t.circleRowStart[kRows] = n;
}

template <class E>
BasicSurfaceSampler<E>::~BasicSurfaceSampler() = default;

template <class E>
void BasicSurfaceSampler<E>::Prepare(const WaveParameters& p) {
  // Each table is made again only when the node count it depends on
  // changes: a new ring count on the circle costs its radial sines alone.
  Tables& t = *t_;
  if ((p.Mode == wmString || p.Mode == wmRectangle) && t.sxNodes != p.XNodes) {
    for (int j = 0; j < kColumns; ++j) t.sx[j] = EnvelopeSine<E>(p.XNodes, t.column[j]);
    t.sxNodes = p.XNodes;
  }
  if ((p.Mode == wmRectangle || p.Mode == wmCircle) && t.syNodes != p.YNodes) {
    for (int row = 0; row < kRows; ++row) t.sy[row] = EnvelopeSine<E>(p.YNodes, t.rowY[row]);
    t.syNodes = p.YNodes;
  }
  if (p.Mode == wmCircle && p.Modes == ModeModel::Exact) {
    if (t.exactXNodes != p.XNodes || t.exactYNodes != p.YNodes || t.exactRingNodes != p.RingNodes) {
      for (int row = 0; row < kRows; ++row)
        for (int k = t.circleRowStart[row]; k < t.circleRowStart[row + 1]; ++k)
          t.circleExact[k] =
              ExactCircleShape<E>(p.XNodes, p.YNodes, p.RingNodes, t.circleX[k], t.rowY[row], t.circleR[k]);
      t.exactXNodes = p.XNodes;
      t.exactYNodes = p.YNodes;
      t.exactRingNodes = p.RingNodes;
    }
  } else if (p.Mode == wmCircle) {
    if (t.circleSxNodes != p.XNodes) {
      for (int k = 0; k < t.circleRowStart[kRows]; ++k) t.circleSx[k] = EnvelopeSine<E>(p.XNodes, t.circleX[k]);
      t.circleSxNodes = p.XNodes;
    }
    if (t.circleSrNodes != p.RingNodes) {
      for (int k = 0; k < t.circleRowStart[kRows]; ++k) t.circleSr[k] = RadialSine<E>(p.RingNodes, t.circleR[k]);
      t.circleSrNodes = p.RingNodes;
    }
  }
}

template <class E>
void BasicSurfaceSampler<E>::Sample(const WaveParameters& p, double F, SampleBuffer& out) {
  using S = Stored<E>;
  if (p.Mode != wmString && p.Mode != wmRectangle && p.Mode != wmCircle) return;
  Prepare(p);
  const Tables& t = *t_;
  switch (p.Mode) {
    case wmString:
      for (int j = 0; j < kColumns; ++j) out.Append(t.column[j], 0.0, S::Times(t.sx[j], F));
      break;
    case wmRectangle: {
      // The inner product of a column is the same on every row: once per
      // frame, each stored.
      double columnZ[kColumns];
      for (int j = 0; j < kColumns; ++j) columnZ[j] = S::Times(t.sx[j], F);
      for (int row = 0; row < kRows; ++row) {
        const double Y = t.rowY[row];
        const E sy = t.sy[row];
        for (int j = 0; j < kColumns; ++j) out.Append(t.column[j], Y, S::Times(sy, columnZ[j]));
      }
      break;
    }
    case wmCircle: {
      if (p.Modes == ModeModel::Exact) {
        for (int row = 0; row < kRows; ++row) {
          const double Y = t.rowY[row];
          for (int k = t.circleRowStart[row]; k < t.circleRowStart[row + 1]; ++k)
            out.Append(t.circleX[k], Y, S::Times(t.circleExact[k], F));
        }
        break;
      }
      const E A = S::RadialFactor(F, p.RingNodes);
      // A row's samples a stage at a time: each stage's values are
      // independent of one another, so that their long chains of integer
      // operations (with the portable type) overlap instead of each waiting
      // for the one before. Each sample's operations stay in their order.
      double stage[kColumns];  // a row holds at most 51 samples: X = -H, -H + 2, ... <= H <= 50
      for (int row = 0; row < kRows; ++row) {
        const double Y = t.rowY[row];
        const E sy = t.sy[row];
        const int first = t.circleRowStart[row], n = t.circleRowStart[row + 1] - first;
        for (int i = 0; i < n; ++i) stage[i] = S::RadialStage(t.circleSr[first + i], A, t.circleDivR[first + i]);
        for (int i = 0; i < n; ++i) stage[i] = S::Times(t.circleSx[first + i], stage[i]);
        for (int i = 0; i < n; ++i) out.Append(t.circleX[first + i], Y, S::Times(sy, stage[i]));
      }
      break;
    }
  }
}

template <class E>
double PhaseFactorIn(std::int32_t k, std::int32_t lastFrame, std::int32_t amplitude) {
  const E twoPi = E(2.0) * E::Pi();  // 6.283185307179586477, exact double of pi
  const E angle = E(k) * twoPi / E(lastFrame);
  return static_cast<double>(Cos(angle) * E(amplitude));
}

// Both types where both exist, so that one binary can compare them.
#define QUELMORA_INSTANTIATE(E)                                                      \
  template E EnvelopeSine<E>(std::int32_t, double);                                 \
  template E RadialSine<E>(std::int32_t, double);                                   \
  template E ExactCircleShape<E>(std::int32_t, std::int32_t, std::int32_t, double, double, double); \
  template class BasicSurfaceSampler<E>;                                            \
  template double PhaseFactorIn<E>(std::int32_t, std::int32_t, std::int32_t);
QUELMORA_INSTANTIATE(SoftExtended)
#if QUELMORA_HAVE_HARD_EXTENDED
QUELMORA_INSTANTIATE(HardExtended)
#endif
#undef QUELMORA_INSTANTIATE

}  // namespace quelmora
