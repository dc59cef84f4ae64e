// Sampling of the displaced surface for one phase of the oscillation.
//
// Arithmetic: every intermediate is carried in Extended (a 64-bit
// significand, round to nearest even) and rounded to double exactly where a value is
// stored: F, the grid constants, each row's Y, the circle's half-width H,
// each X, each radius r, and Z after each stage of its product. The pictures
// drawn from these samples are compared bit for bit, so the order of every
// operation below matters.
#pragma once

#include <cstdint>
#include <memory>

#include "Extended.h"
#include "Palette.h"
#include "WaveParameters.h"

namespace quelmora {

struct TWavePoint {
  double X;
  double Y;
  double Z;
  TColor Color;
};

constexpr std::int32_t MaxPoints = 2000;

// The sample buffer: room for MaxPoints records, allocated once.
struct SampleBuffer {
  SampleBuffer();
  std::unique_ptr<TWavePoint[]> Points;
  std::int32_t PointCount = 0;

  // Appends one sample unless the buffer is full; the colour follows the
  // sign of the stored Z (zero of either sign is blue).
  void Append(double X, double Y, double Z) {
    if (PointCount < MaxPoints) {
      ++PointCount;
      Points[PointCount - 1] = TWavePoint{X, Y, Z, Z > 0 ? clRed : clBlue};
    }
  }
};

// The sine terms, each evaluated left to right at extended precision with
// the correctly rounded Sin of ExtendedMath.h; E is SoftExtended or, where
// it exists, HardExtended.
template <class E>
E EnvelopeSine(std::int32_t nodes, double pos);  // x or y envelope
template <class E>
E RadialSine(std::int32_t ringNodes, double r);

// The exact circle's displacement per unit of the phase factor at the
// sample (X, Y) with stored radius r: J_m(j(m, n) r / 50) times cos(theta)
// = X / r (one nodal diameter, across x), sin(theta) = Y / r (one across y)
// or sin(2 theta) = 2 X Y / r^2 (both), divided by the peak of |J_m| so
// that the largest displacement over the disc is 1; m = CircleOrder and
// n = ringNodes + 1 (the rim the n-th nodal circle). Left to right in E:
// j(m, n) * r / 50, then J_m (Bessel.h), then J_m * angular / peak.
template <class E>
E ExactCircleShape(std::int32_t xNodes, std::int32_t yNodes, std::int32_t ringNodes, double X, double Y, double r);

// Grid constants, as stored.
double RowStep();  // 2 * 50 / 30 stored: the double nearest 10/3

// The sampler used for drawing; the circle in the exact modes (WaveParameters
// Modes) samples ExactCircleShape * F, each product stored. No sine depends on the phase factor, so the
// grid and its sine terms are computed once per shape and node counts and
// kept at extended precision; a frame then costs a few multiplications per
// sample. Its output is bit-identical to sampling every value on the spot
// (the tests hold a literal sampler to compare with), and the same for both
// extended types. Allocates only in its constructor.
template <class E>
class BasicSurfaceSampler {
 public:
  BasicSurfaceSampler();
  ~BasicSurfaceSampler();
  BasicSurfaceSampler(const BasicSurfaceSampler&) = delete;
  BasicSurfaceSampler& operator=(const BasicSurfaceSampler&) = delete;

  // Appends the samples of the current shape for phase factor F.
  void Sample(const WaveParameters& p, double F, SampleBuffer& out);

 private:
  struct Tables;
  void Prepare(const WaveParameters& p);
  std::unique_ptr<Tables> t_;
};

using SurfaceSampler = BasicSurfaceSampler<Extended>;

}  // namespace quelmora

namespace quelmora {

// The phase factor handed to the sampler for frame k of a period cut at
// lastFrame: cos(k * 2pi / lastFrame) * amplitude, at extended precision,
// stored as a double. Frames 0 and lastFrame share the factor +amplitude.
template <class E>
double PhaseFactorIn(std::int32_t k, std::int32_t lastFrame, std::int32_t amplitude);
inline double PhaseFactor(std::int32_t k, std::int32_t lastFrame, std::int32_t amplitude) {
  return PhaseFactorIn<Extended>(k, lastFrame, amplitude);
}

}  // namespace quelmora
