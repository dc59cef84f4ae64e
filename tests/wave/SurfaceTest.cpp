// The sampler's grid, counts, colours and numeric values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "LiteralSampler.h"
#include "Surface.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

WaveParameters Params(TWaveMode mode, int x = 0, int y = 0, int ring = 0) {
  WaveParameters p;
  p.Mode = mode;
  p.XNodes = x;
  p.YNodes = y;
  p.RingNodes = ring;
  return p;
}

std::vector<TWavePoint> Sample(const WaveParameters& p, double F) {
  SampleBuffer b;
  SurfaceSampler sampler;
  sampler.Sample(p, F, b);
  return std::vector<TWavePoint>(b.Points.get(), b.Points.get() + b.PointCount);
}

// Rows of a sample list, split where Y changes.
std::vector<std::vector<TWavePoint>> Rows(const std::vector<TWavePoint>& pts) {
  std::vector<std::vector<TWavePoint>> rows;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i == 0 || pts[i].Y != pts[i - 1].Y) rows.emplace_back();
    rows.back().push_back(pts[i]);
  }
  return rows;
}

const TWavePoint& At(const std::vector<TWavePoint>& row, double X) {
  for (const auto& p : row)
    if (p.X == X) return p;
  ADD_FAILURE() << "no sample at X = " << X;
  static TWavePoint none{};
  return none;
}

// 12 significant digits.
void ExpectClose(double expected, double actual) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-11) << "expected " << expected;
}

TEST(SurfaceGrid, RowStepAndRowValuesCarryTheAccumulatedRounding) {
  EXPECT_EQ(RowStep(), 3.3333333333333335);
  const auto rows = Rows(Sample(Params(wmRectangle), 50));
  ASSERT_EQ(rows.size(), 30u);
  struct Case { int row; double y; };
  const Case cases[] = {{0, -50.0},
                        {1, -46.666666666666664},
                        {3, -39.99999999999999},
                        {6, -29.99999999999999},
                        {14, -3.3333333333333255},
                        {15, 9.0 * std::ldexp(1.0, -50)},
                        {16, 3.3333333333333415},
                        {24, 30.000000000000004},
                        {27, 40.0 + std::ldexp(1.0, -47)},
                        {29, 46.66666666666668}};
  for (const auto& c : cases) EXPECT_EQ(rows[c.row][0].Y, c.y) << "row " << c.row;
  EXPECT_EQ(rows[15][0].Y, 7.993605777301127e-15);
  EXPECT_EQ(rows[27][0].Y, 40.00000000000001);
}

TEST(SurfaceGrid, CountsPerShape) {
  EXPECT_EQ(Sample(Params(wmString), 50).size(), 51u);
  EXPECT_EQ(Sample(Params(wmCircle), 50).size(), 1185u);
  EXPECT_EQ(Sample(Params(wmRectangle), 50).size(), 1530u);
  EXPECT_EQ(Sample(Params(static_cast<TWaveMode>(3)), 50).size(), 0u);
  EXPECT_EQ(Sample(Params(static_cast<TWaveMode>(-1)), 50).size(), 0u);
}

TEST(SurfaceGrid, CircleRowsHalfWidthsAndCounts) {
  const auto rows = Rows(Sample(Params(wmCircle), 50));
  ASSERT_EQ(rows.size(), 30u);
  const int counts[30] = {1,  18, 25, 31, 34, 38, 41, 43, 45, 46, 48, 49, 49, 50, 50,
                          51, 50, 50, 49, 49, 48, 46, 45, 43, 41, 38, 34, 30, 25, 18};
  for (int r = 0; r < 30; ++r) EXPECT_EQ(rows[r].size(), static_cast<std::size_t>(counts[r])) << "row " << r;
  struct Case { int row; double H; };
  const Case cases[] = {{0, 0.0},
                        {1, 17.95054935711502},
                        {3, 30.00000000000001},
                        {6, 40.00000000000001},
                        {14, 49.88876515698588},
                        {15, 50.0},
                        {16, 49.88876515698588},
                        {18, 48.98979485566356},
                        {24, 40.0},
                        {27, 29.99999999999999},
                        {29, 17.950549357114983}};
  for (const auto& c : cases) EXPECT_EQ(rows[c.row].front().X, -c.H) << "row " << c.row;
  // Row 0 is the single sample at a negative zero.
  EXPECT_EQ(rows[0][0].X, 0.0);
  EXPECT_TRUE(std::signbit(rows[0][0].X));
  EXPECT_EQ(rows[18].back().X, 47.01020514433644);
  EXPECT_EQ(rows[15].front().X, -50.0);
  EXPECT_EQ(rows[15].back().X, 50.0);
}

TEST(SurfaceGrid, HalfWidthNeedsExtendedIntermediates) {
  // The same formula with double intermediates lands two units higher.
  const double Y = -46.666666666666664;
  EXPECT_EQ(std::sqrt(50.0 * 50.0 - Y * Y), 17.950549357115026);
  EXPECT_EQ(Rows(Sample(Params(wmCircle), 50))[1].front().X, -17.95054935711502);
}

struct ValueCase {
  const char* name;
  TWaveMode mode;
  int x, y, ring;
  double F;
  int row;  // -1 for the string
  double X;
  double Z;     // expected
  bool exact;   // exact, or to 12 digits
  TColor color;
};

class SurfaceValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(SurfaceValue, MatchesTheWorkedExample) {
  const ValueCase& c = GetParam();
  const auto pts = Sample(Params(c.mode, c.x, c.y, c.ring), c.F);
  const auto rows = Rows(pts);
  const auto& row = c.row < 0 ? rows[0] : rows[static_cast<std::size_t>(c.row)];
  const TWavePoint& p = At(row, c.X);
  if (c.exact)
    EXPECT_EQ(p.Z, c.Z);
  else
    ExpectClose(c.Z, p.Z);
  EXPECT_EQ(p.Color, c.color);
}

const ValueCase kValues[] = {
    {"string_centre", wmString, 0, 0, 0, 50, -1, 0, -50, true, clBlue},
    {"string_m48", wmString, 0, 0, 0, 50, -1, -48, -3.13952597647, false, clBlue},
    {"string_p48", wmString, 0, 0, 0, 50, -1, 48, -3.13952597647, false, clBlue},
    {"string_end", wmString, 0, 0, 0, 50, -1, 50, 0, true, clBlue},
    {"string1_m24", wmString, 1, 0, 0, 50, -1, -24, 49.9013364214, false, clRed},
    {"string1_m2", wmString, 1, 0, 0, 50, -1, -2, 6.26666167822, false, clRed},
    {"string1_p2", wmString, 1, 0, 0, 50, -1, 2, -6.26666167822, false, clBlue},
    {"string1_p24", wmString, 1, 0, 0, 50, -1, 24, -49.9013364214, false, clBlue},
    {"rect12_row3", wmRectangle, 1, 2, 0, 50, 3, 10, 23.7764129074, false, clRed},
    {"rect12_row15", wmRectangle, 1, 2, 0, 50, 15, 10, -29.3892626146, false, clBlue},
    {"rect12_row29", wmRectangle, 1, 2, 0, 50, 29, 10, 9.08178160007, false, clRed},
    {"rect00_centre", wmRectangle, 0, 0, 0, 100, 15, 0, 100, true, clRed},
    {"rect00_x20", wmRectangle, 0, 0, 0, 100, 15, 20, 80.9016994375, false, clRed},
    {"circle_centre", wmCircle, 0, 0, 0, 50, 15, 0, 52.3598775598, false, clRed},
    {"circle_x10", wmCircle, 0, 0, 0, 50, 15, 10, 46.5847495312, false, clRed},
    {"circle_x48", wmCircle, 0, 0, 0, 50, 15, 48, 0.136627410587, false, clRed},
    {"circle_rim", wmCircle, 0, 0, 0, 50, 15, 50, 0, true, clBlue},
    {"circle_ring2", wmCircle, 0, 0, 2, 50, 15, 20, -6.60455914094, false, clBlue},
};

INSTANTIATE_TEST_SUITE_P(Examples, SurfaceValue, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceValue, RowFifteenCarriesTheSignOfItsOffset) {
  const auto z1 = At(Rows(Sample(Params(wmRectangle, 0, 1), 50))[15], 0).Z;
  EXPECT_NEAR(z1, 2.51e-14, 0.005e-14);
  const auto z3 = At(Rows(Sample(Params(wmRectangle, 0, 3), 50))[15], 0).Z;
  EXPECT_NEAR(z3, -5.02e-14, 0.005e-14);
  EXPECT_EQ(At(Rows(Sample(Params(wmRectangle, 0, 1), 50))[15], 0).Color, clRed);
  EXPECT_EQ(At(Rows(Sample(Params(wmRectangle, 0, 3), 50))[15], 0).Color, clBlue);
}

TEST(SurfaceValue, CircleCentreRadiusIsTheRowOffset) {
  // r at X = 0 in row 15 is the row's Y, and the radial stage tends to
  // F * pi / 3 there.
  const auto rows = Rows(Sample(Params(wmCircle), 50));
  const TWavePoint p = At(rows[15], 0);
  EXPECT_EQ(p.Y, 7.993605777301127e-15);
  ExpectClose(50 * 3.14159265358979323846 / 3, p.Z);
}

TEST(SurfaceValue, NegatingFNegatesEveryZ) {
  for (TWaveMode mode : {wmString, wmCircle, wmRectangle}) {
    const auto a = Sample(Params(mode, 1, 1, 3), 37.5);
    const auto b = Sample(Params(mode, 1, 1, 3), -37.5);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(b[i].Z, -a[i].Z);
      EXPECT_EQ(b[i].Color, a[i].Z == 0 ? clBlue : (a[i].Z > 0 ? clBlue : clRed));
    }
  }
}

// The fast sampler against the literal algorithm, bit for bit, over every
// shape, every node count and every frame of a pass, at several amplitudes.
// Every shape and node count at each amplitude of `amps` and every frame,
// with the phase factor `phase` gives; under QUELMORA_FRAME_SPACE=sample
// only amplitude 50 at frames 0, 3, 7 and 11. Calls visit(p, F).
template <class Phase, class Visit>
void ForEachSampledPhase(std::initializer_list<int> amps, Phase phase, Visit visit) {
  const char* space = std::getenv("QUELMORA_FRAME_SPACE");
  const bool sample = space != nullptr && std::strcmp(space, "sample") == 0;
  WaveParameters p;
  for (TWaveMode mode : {wmString, wmCircle, wmRectangle}) {
    const int xmax = mode == wmCircle ? 1 : 10;
    const int ymax = mode == wmString ? 0 : (mode == wmCircle ? 1 : 10);
    const int rmax = mode == wmCircle ? 10 : 0;
    for (int x = 0; x <= xmax; ++x)
      for (int y = 0; y <= ymax; ++y)
        for (int r = 0; r <= rmax; ++r)
          for (int amp : amps)
            for (int k = 0; k < kFrameCount; ++k) {
              if (sample && (amp != 50 || (k != 0 && k != 3 && k != 7 && k != 11))) continue;
              p.Mode = mode;
              p.XNodes = x;
              p.YNodes = y;
              p.RingNodes = r;
              visit(p, phase(k, amp));
            }
  }
}

// Samples whose bits differ, so that a zero's sign counts too.
long DifferingSamples(const SampleBuffer& a, const SampleBuffer& b) {
  long mismatches = 0;
  for (int i = 0; i < a.PointCount; ++i) {
    const TWavePoint &u = a.Points[i], &v = b.Points[i];
    mismatches += std::memcmp(&u.X, &v.X, 8) != 0 || std::memcmp(&u.Y, &v.Y, 8) != 0 ||
                  std::memcmp(&u.Z, &v.Z, 8) != 0 || u.Color != v.Color;
  }
  return mismatches;
}

TEST(SurfaceSamplerFast, BitIdenticalToTheLiteralAlgorithm) {
  SurfaceSampler fast;
  SampleBuffer a, b;
  long mismatches = 0;
  ForEachSampledPhase(
      {1, 50, 500}, [](int k, int amp) { return PhaseFactor(k, kLastFrame, amp); },
      [&](const WaveParameters& p, double F) {
        a.PointCount = b.PointCount = 0;
        reference::SampleSurface(p, F, a);
        fast.Sample(p, F, b);
        ASSERT_EQ(a.PointCount, b.PointCount);
        mismatches += DifferingSamples(a, b);
      });
  EXPECT_EQ(mismatches, 0);
}

// One sampler through parameters in random order: each table of sine terms
// is made again when its own node count changes, whatever the shape was in
// between, so that a table left from another shape is never taken for the
// current one.
TEST(SurfaceSamplerFast, AnyOrderOfChangesMatchesTheLiteralAlgorithm) {
  SurfaceSampler fast;
  SampleBuffer a, b;
  std::mt19937 rng(32);
  WaveParameters p;
  p.ResetParameters();
  for (int n = 0; n < 120; ++n) {
    // Mostly one change at a time, as the keys make them.
    switch (rng() % 4) {
      case 0: p.Mode = static_cast<TWaveMode>(rng() % 3); break;
      case 1: p.XNodes = static_cast<std::int32_t>(rng() % 11); break;
      case 2: p.YNodes = static_cast<std::int32_t>(rng() % 11); break;
      default: p.RingNodes = static_cast<std::int32_t>(rng() % 11); break;
    }
    WaveParameters q = p;
    if (q.Mode == wmCircle) q.XNodes = std::min(q.XNodes, 1), q.YNodes = std::min(q.YNodes, 1);
    const double F = PhaseFactor(static_cast<std::int32_t>(rng() % kFrameCount), kLastFrame, 50);
    a.PointCount = b.PointCount = 0;
    reference::SampleSurface(q, F, a);
    fast.Sample(q, F, b);
    ASSERT_EQ(a.PointCount, b.PointCount) << n;
    ASSERT_EQ(DifferingSamples(a, b), 0) << "change " << n << ": shape " << q.Mode << " nodes " << q.XNodes << " "
                                         << q.YNodes << " " << q.RingNodes;
  }
}

// The same stored samples and phase factors from the portable type and the
// x87 unit, over every shape, node count, amplitude and frame of the space:
// the sine tables, the radial factor and every stage of the product. (The
// extended type's own tests run the grid's arithmetic chains with stand-in
// sines; this runs the sampler itself with its real ones.)
#if QUELMORA_HAVE_HARD_EXTENDED
TEST(SurfaceSamplerTypes, SoftwareAndX87StoreTheSameSamples) {
  BasicSurfaceSampler<SoftExtended> soft;
  BasicSurfaceSampler<HardExtended> hard;
  SampleBuffer a, b;
  long mismatches = 0, samples = 0;
  for (int amp = 1; amp <= 500; amp += amp == 1 ? 4 : 5)
    for (int k = 0; k < 16; ++k) {
      const double Fs = PhaseFactorIn<SoftExtended>(k, 15, amp), Fh = PhaseFactorIn<HardExtended>(k, 15, amp);
      ASSERT_EQ(std::memcmp(&Fs, &Fh, 8), 0) << "phase factor of frame " << k << " at amplitude " << amp;
    }
  ForEachSampledPhase(
      {1, 50, 295, 500}, [](int k, int amp) { return PhaseFactorIn<HardExtended>(k, kLastFrame, amp); },
      [&](const WaveParameters& p, double F) {
        a.PointCount = b.PointCount = 0;
        soft.Sample(p, F, a);
        hard.Sample(p, F, b);
        ASSERT_EQ(a.PointCount, b.PointCount);
        samples += a.PointCount;
        mismatches += DifferingSamples(a, b);
      });
  EXPECT_GT(samples, 0);
  EXPECT_EQ(mismatches, 0) << "of " << samples << " samples";
}
#endif

TEST(SurfaceBuffer, FullBufferDropsFurtherSamples) {
  SampleBuffer b;
  b.PointCount = MaxPoints - 10;
  SurfaceSampler sampler;
  sampler.Sample(Params(wmString), 50, b);
  EXPECT_EQ(b.PointCount, MaxPoints);
  EXPECT_EQ(b.Points[MaxPoints - 1].X, -32.0);  // the 10th sample of the string
}

TEST(PhaseFactorTest, TellingValues) {
  EXPECT_EQ(PhaseFactor(0, 15, 50), 50.0);
  EXPECT_EQ(PhaseFactor(15, 15, 50), 50.0);
  EXPECT_NEAR(PhaseFactor(3, 15, 50), 15.4508, 5e-5);
  EXPECT_NEAR(PhaseFactor(5, 15, 50), -25.0, 1e-12);
  EXPECT_NEAR(PhaseFactor(7, 15, 50), -48.9074, 5e-5);
  EXPECT_EQ(PhaseFactor(7, 15, 50), PhaseFactor(8, 15, 50));
  for (int k = 0; k < 16; ++k) {
    EXPECT_NEAR(PhaseFactor(k, 15, 50), PhaseFactor(15 - k, 15, 50), 1e-12) << k;
    EXPECT_NE(PhaseFactor(k, 15, 500), 0.0);
    EXPECT_GT(PhaseFactor(k, 15, 500), -500.0);
  }
  for (int k = 4; k <= 11; ++k) EXPECT_LT(PhaseFactor(k, 15, 50), 0.0) << k;
}

}  // namespace
}  // namespace quelmora
