#include "Surface.h"

#include <cfloat>
#include <cmath>

// Every stored value below is the double nearest an extended intermediate;
// the samples, and so the frames, are those of the x87 extended type.
static_assert(LDBL_MANT_DIG == 64,
              "the frames depend on the x87 extended type: long double must have a 64-bit significand");

namespace quelmora {

namespace {
constexpr int kRows = 30;          // rows of both membranes, Y = -50 .. 46.67
constexpr int kColumns = 51;       // X = -50, -48, ..., 50
constexpr int kCircleSamples = 1185;
}  // namespace

SampleBuffer::SampleBuffer() : Points(new TWavePoint[MaxPoints]) {}

long double EnvelopeSine(std::int32_t nodes, double pos) {
  const long double k = static_cast<long double>(nodes + 1) * kPi;
  return std::sin(k * (static_cast<long double>(pos) - 50.0L) / 2.0L / 50.0L);
}

long double RadialSine(std::int32_t ringNodes, double r) {
  const long double k = static_cast<long double>(ringNodes + 1) * kPi;
  return std::sin(k * static_cast<long double>(r) / 2.0L / 25.0L);
}

double RowStep() { return static_cast<double>(2.0L * 50.0L / 30.0L); }

namespace {

double Add(double a, double b) {
  return static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
}

// Stored half-width of a circle row.
double HalfWidth(double Y) {
  const long double y = Y;
  return static_cast<double>(std::sqrt(50.0L * 50.0L - y * y));
}

double Radius(double X, double Y) {
  const long double x = X, y = Y;
  return static_cast<double>(std::sqrt(x * x + y * y));
}

// Stored product of an extended factor and a stored double.
double Times(long double s, double z) { return static_cast<double>(s * static_cast<long double>(z)); }

// The radial factor A = F * 50 / 3 / (RingNodes + 1), never stored.
long double RadialFactor(double F, std::int32_t ringNodes) {
  return static_cast<long double>(F) * 50.0L / 3.0L / static_cast<long double>(ringNodes + 1);
}

double RadialStage(long double sr, long double A, double r) {
  return static_cast<double>((sr * A) / static_cast<long double>(r));
}

}  // namespace

// Grid and sine terms of the shape and node counts last prepared.
struct SurfaceSampler::Tables {
  bool valid = false;
  TWaveMode mode = wmString;
  std::int32_t xNodes = -1, yNodes = -1, ringNodes = -1;

  // Geometry, fixed for the life of the sampler.
  double rowY[kRows];
  double column[kColumns];            // X of the string and the rectangle
  int circleRowStart[kRows + 1];      // index of each circle row's first sample
  double circleX[kCircleSamples];
  double circleR[kCircleSamples];

  // Sine terms of the prepared node counts.
  long double sx[kColumns];           // x envelope per column
  long double sy[kRows];              // y envelope per row
  long double circleSx[kCircleSamples];
  long double circleSr[kCircleSamples];
};

SurfaceSampler::SurfaceSampler() : t_(new Tables) {
  Tables& t = *t_;
  int j = 0;
  for (double X = -50.0; X <= 50.0 && j < kColumns; X = Add(X, 2.0)) t.column[j++] = X;
  const double rowStep = RowStep();
  double Y = -50.0;
  int n = 0;
  for (int row = 0; row < kRows; ++row) {
    t.rowY[row] = Y;
    t.circleRowStart[row] = n;
    const double H = HalfWidth(Y);
    for (double X = -H; X <= H && n < kCircleSamples; X = Add(X, 2.0)) {
      t.circleX[n] = X;
      t.circleR[n] = Radius(X, Y);
      ++n;
    }
    Y = Add(Y, rowStep);
  }
  t.circleRowStart[kRows] = n;
}

SurfaceSampler::~SurfaceSampler() = default;

void SurfaceSampler::Prepare(const WaveParameters& p) {
  Tables& t = *t_;
  const bool same = t.valid && t.mode == p.Mode && t.xNodes == p.XNodes &&
                    (p.Mode == wmString || t.yNodes == p.YNodes) &&
                    (p.Mode != wmCircle || t.ringNodes == p.RingNodes);
  if (same) return;
  t.mode = p.Mode;
  t.xNodes = p.XNodes;
  t.yNodes = p.YNodes;
  t.ringNodes = p.RingNodes;
  if (p.Mode == wmString || p.Mode == wmRectangle)
    for (int j = 0; j < kColumns; ++j) t.sx[j] = EnvelopeSine(p.XNodes, t.column[j]);
  if (p.Mode == wmRectangle || p.Mode == wmCircle)
    for (int row = 0; row < kRows; ++row) t.sy[row] = EnvelopeSine(p.YNodes, t.rowY[row]);
  if (p.Mode == wmCircle) {
    for (int k = 0; k < t.circleRowStart[kRows]; ++k) {
      t.circleSx[k] = EnvelopeSine(p.XNodes, t.circleX[k]);
      t.circleSr[k] = RadialSine(p.RingNodes, t.circleR[k]);
    }
  }
  t.valid = true;
}

void SurfaceSampler::Sample(const WaveParameters& p, double F, SampleBuffer& out) {
  if (p.Mode != wmString && p.Mode != wmRectangle && p.Mode != wmCircle) return;
  Prepare(p);
  const Tables& t = *t_;
  switch (p.Mode) {
    case wmString:
      for (int j = 0; j < kColumns; ++j) out.Append(t.column[j], 0.0, Times(t.sx[j], F));
      break;
    case wmRectangle:
      for (int row = 0; row < kRows; ++row) {
        const double Y = t.rowY[row];
        const long double sy = t.sy[row];
        for (int j = 0; j < kColumns; ++j) out.Append(t.column[j], Y, Times(sy, Times(t.sx[j], F)));
      }
      break;
    case wmCircle: {
      const long double A = RadialFactor(F, p.RingNodes);
      for (int row = 0; row < kRows; ++row) {
        const double Y = t.rowY[row];
        const long double sy = t.sy[row];
        for (int k = t.circleRowStart[row]; k < t.circleRowStart[row + 1]; ++k) {
          const double z = RadialStage(t.circleSr[k], A, t.circleR[k]);
          out.Append(t.circleX[k], Y, Times(sy, Times(t.circleSx[k], z)));
        }
      }
      break;
    }
  }
}

}  // namespace quelmora

namespace quelmora {

double PhaseFactor(std::int32_t k, std::int32_t lastFrame, std::int32_t amplitude) {
  constexpr long double kTwoPi = 2.0L * kPi;  // 6.283185307179586477
  const long double angle = static_cast<long double>(k) * kTwoPi / static_cast<long double>(lastFrame);
  return static_cast<double>(std::cos(angle) * static_cast<long double>(amplitude));
}

}  // namespace quelmora
