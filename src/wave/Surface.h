// Sampling of the displaced surface for one phase of the oscillation.
//
// Arithmetic: every intermediate is carried in long double (the x87 extended
// type, 64-bit significand) and rounded to double exactly where a value is
// stored: F, the grid constants, each row's Y, the circle's half-width H,
// each X, each radius r, and Z after each stage of its product. The pictures
// drawn from these samples are compared bit for bit, so the order of every
// operation below matters.
#pragma once

#include <cstdint>
#include <memory>

#include "Palette.h"
#include "WaveParameters.h"

namespace quelmora {

// The extended value nearest pi (significand C90FDAA22168C235).
constexpr long double kPi = 3.14159265358979323846264338327950288L;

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

// The three sine terms, each evaluated left to right at extended precision.
long double EnvelopeSine(std::int32_t nodes, double pos);   // x or y envelope
long double RadialSine(std::int32_t ringNodes, double r);

// Grid constants, as stored.
double RowStep();  // 2 * 50 / 30 stored: the double nearest 10/3

// The sampler used for drawing. No sine depends on the phase factor, so the
// grid and its sine terms are computed once per shape and node counts and
// kept in long double; a frame then costs a few multiplications per sample.
// Its output is bit-identical to sampling every value on the spot (the
// tests hold a literal sampler to compare with). Allocates only in its
// constructor.
class SurfaceSampler {
 public:
  SurfaceSampler();
  ~SurfaceSampler();
  SurfaceSampler(const SurfaceSampler&) = delete;
  SurfaceSampler& operator=(const SurfaceSampler&) = delete;

  // Appends the samples of the current shape for phase factor F.
  void Sample(const WaveParameters& p, double F, SampleBuffer& out);

 private:
  struct Tables;
  void Prepare(const WaveParameters& p);
  std::unique_ptr<Tables> t_;
};

}  // namespace quelmora

namespace quelmora {

// The phase factor handed to the sampler for frame k of a period cut at
// lastFrame: cos(k * 2pi / lastFrame) * amplitude, at extended precision,
// stored as a double. Frames 0 and lastFrame share the factor +amplitude.
double PhaseFactor(std::int32_t k, std::int32_t lastFrame, std::int32_t amplitude);

}  // namespace quelmora
