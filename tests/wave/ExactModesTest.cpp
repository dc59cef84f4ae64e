// The exact modes: their frequencies and timing, and the drum's samples
// (nodal circles where the zeros put them, the peak at the amplitude, the
// same bits in both extended types).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ModeFrequency.h"
#include "Surface.h"
#include "WaveParameters.h"

namespace quelmora {
namespace {

WaveParameters Exact(TWaveMode mode, int x = 0, int y = 0, int ring = 0, int slowdown = 20) {
  WaveParameters p;
  p.Mode = mode;
  p.XNodes = x;
  p.YNodes = y;
  p.RingNodes = ring;
  p.Slowdown = slowdown;
  p.Amplitude = 50;
  p.Modes = ModeModel::Exact;
  return p;
}

template <class E = Extended>
std::vector<TWavePoint> Sample(const WaveParameters& p, double F) {
  SampleBuffer b;
  BasicSurfaceSampler<E> sampler;
  sampler.Sample(p, F, b);
  return std::vector<TWavePoint>(b.Points.get(), b.Points.get() + b.PointCount);
}

struct RatioCase {
  TWaveMode mode;
  int x, y, ring;
  double ratio;  // to 1e-12
};
// String: the harmonic n + 1; square: sqrt((p^2 + q^2) / 2); drum:
// j(m, n) / j(0, 1) with the zeros of the published tables.
constexpr RatioCase kRatios[] = {
    {wmString, 0, 0, 0, 1},
    {wmString, 2, 0, 0, 3},
    {wmString, 10, 0, 0, 11},
    {wmString, 4, 7, 3, 5},  // y and rings take no part
    {wmRectangle, 0, 0, 0, 1},
    {wmRectangle, 1, 0, 0, 1.5811388300841898},  // (2, 1): sqrt(5/2)
    {wmRectangle, 0, 1, 0, 1.5811388300841898},
    {wmRectangle, 1, 1, 0, 2},
    {wmRectangle, 6, 0, 0, 5},  // (7, 1): sqrt(50/2)
    {wmRectangle, 10, 10, 0, 11},
    {wmCircle, 0, 0, 0, 1},
    {wmCircle, 0, 0, 1, 5.5200781102863106 / 2.4048255576957729},  // (0, 2): 2.295
    {wmCircle, 1, 0, 0, 3.8317059702075125 / 2.4048255576957729},  // (1, 1): 1.593
    {wmCircle, 0, 1, 0, 3.8317059702075125 / 2.4048255576957729},
    {wmCircle, 1, 1, 0, 5.1356223018406828 / 2.4048255576957729},  // (2, 1): 2.136
    {wmCircle, 1, 1, 10, 36.862856511283809 / 2.4048255576957729},
    {wmCircle, 0, 0, 10, 33.775820213573567 / 2.4048255576957729},
};

TEST(ModeFrequency, RatiosOfEachShape) {
  for (const RatioCase& c : kRatios)
    EXPECT_NEAR(ModeFrequencyRatio(c.mode, c.x, c.y, c.ring), c.ratio, 1e-12)
        << "mode " << c.mode << " x " << c.x << " y " << c.y << " rings " << c.ring;
  // Whole ratios are exact.
  EXPECT_EQ(ModeFrequencyRatio(wmRectangle, 6, 0, 0), 5.0);
  EXPECT_EQ(ModeFrequencyRatio(wmString, 2, 0, 0), 3.0);
  EXPECT_EQ(ModeFrequencyRatio(wmCircle, 0, 0, 0), 1.0);
}

struct TimingCase {
  WaveParameters p;
  double T;          // the true frame interval, ms
  bool shown;        // at its true speed
  int first[4];      // the first four tick intervals
  int sixteen;       // the sum of the first 16
};

TEST(ModeTiming, TickIntervalsFollowTheRatio) {
  WaveParameters designed = Exact(wmCircle, 0, 0, 1, 20);
  designed.Modes = ModeModel::Designed;
  const TimingCase cases[] = {
      {designed, 20, true, {20, 20, 20, 20}, 320},
      {Exact(wmString, 0, 0, 0, 20), 20, true, {20, 20, 20, 20}, 320},
      {Exact(wmString, 1, 0, 0, 20), 10, true, {10, 10, 10, 10}, 160},
      {Exact(wmString, 2, 0, 0, 20), 20.0 / 3, false, {10, 10, 10, 10}, 160},
      {Exact(wmString, 2, 0, 0, 200), 200.0 / 3, true, {67, 66, 67, 67}, 1067},
      {Exact(wmRectangle, 1, 0, 0, 50), 50 / 1.5811388300841898, true, {32, 31, 32, 31}, 506},
      {Exact(wmCircle, 0, 0, 1, 20), 20 / 2.2954172674276938, false, {10, 10, 10, 10}, 160},
      {Exact(wmCircle, 0, 0, 1, 100), 100 / 2.2954172674276938, true, {44, 43, 44, 43}, 697},
      {Exact(wmCircle, 1, 1, 10, 150), 150 / 15.328702904590147, false, {10, 10, 10, 10}, 160},
      {Exact(wmCircle, 1, 1, 10, 160), 160 / 15.328702904590147, true, {10, 11, 10, 11}, 167},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.p.Mode << " x " << c.p.XNodes << " y " << c.p.YNodes
                                    << " rings " << c.p.RingNodes << " slowdown " << c.p.Slowdown);
    EXPECT_NEAR(TrueFrameInterval(c.p), c.T, 1e-12);
    EXPECT_EQ(TrueSpeedShown(c.p), c.shown);
    int sum = 0;
    for (int tick = 0; tick < 16; ++tick) {
      const int interval = TickIntervalAt(c.p, tick);
      EXPECT_GE(interval, kMinSlowdown);  // never faster than the shortest tick
      if (tick < 4) {
        EXPECT_EQ(interval, c.first[tick]) << "tick " << tick;
      }
      sum += interval;
    }
    EXPECT_EQ(sum, c.sixteen);
    // Over a long run the ticks keep to the true interval: no drift.
    if (c.shown) {
      long long total = 0;
      for (int tick = 0; tick < 10000; ++tick) total += TickIntervalAt(c.p, tick);
      EXPECT_NEAR(static_cast<double>(total), 10000 * c.T, 0.5);
    }
  }
}

TEST(ModeTiming, SlowdownStepsThatShowOrHideTheNoteStartAPass) {
  // (0, 2) drum: 2.295 times the fundamental, true below 10 ms a frame up to
  // slowdown 20, shown from 30 on.
  WaveParameters p = Exact(wmCircle, 0, 0, 1, 20);
  p.NeedsRender = false;
  p.FramePos = 7;
  EXPECT_TRUE(p.SlowdownUp());  // 20 -> 30: now shown
  EXPECT_TRUE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 0);
  p.NeedsRender = false;
  p.FramePos = 7;
  EXPECT_TRUE(p.SlowdownUp());  // 30 -> 40: shown before and after
  EXPECT_FALSE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 7);
  p.Slowdown = 30;
  EXPECT_TRUE(p.SlowdownDown());  // 30 -> 20: hidden again
  EXPECT_TRUE(p.NeedsRender);
  // The designed model: a slowdown step never touches the pass.
  p.Modes = ModeModel::Designed;
  p.NeedsRender = false;
  p.FramePos = 7;
  EXPECT_TRUE(p.SlowdownUp());
  EXPECT_TRUE(p.SlowdownDown());
  EXPECT_FALSE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 7);
}

TEST(ModeModelSwitch, AChangeStartsAPassAndTheSameModelDoesNot) {
  WaveParameters p;
  p.NeedsRender = false;
  p.FramePos = 5;
  EXPECT_FALSE(p.SetModes(ModeModel::Designed));
  EXPECT_FALSE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 5);
  EXPECT_TRUE(p.SetModes(ModeModel::Exact));
  EXPECT_TRUE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 0);
}

// The angular factor of the drum's mode at a sample.
double Angular(int x, int y, const TWavePoint& s) {
  const double r = std::hypot(s.X, s.Y);
  if (x > 0 && y > 0) return 2 * s.X * s.Y / (r * r);
  if (x > 0) return s.X / r;
  if (y > 0) return s.Y / r;
  return 1;
}

struct DrumCase {
  int x, y, ring;
};
constexpr DrumCase kDrums[] = {
    {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {1, 0, 1}, {0, 1, 1},
    {1, 1, 0}, {1, 1, 1}, {1, 1, 3}, {0, 0, 10}, {1, 0, 10}, {1, 1, 10},
};

// Along the radius the samples change sign (the angular factor taken out)
// exactly at the nodal circles r = j(m, k) / j(m, n) * 50, k < n: each
// change lies between two neighbouring radii of the grid that are at most
// a grid step (2) apart and hold exactly one predicted circle, and there is
// one change for each ring node.
TEST(ExactDrum, NodalCirclesLieAtTheZerosOfTheBesselFunction) {
  for (const DrumCase& c : kDrums) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " rings " << c.ring);
    const std::vector<TWavePoint> samples = Sample(Exact(wmCircle, c.x, c.y, c.ring), 50.0);
    ASSERT_EQ(samples.size(), 1185u);
    struct Radial {
      double r;
      bool positive;
    };
    std::vector<Radial> radial;
    for (const TWavePoint& s : samples) {
      const double a = Angular(c.x, c.y, s);
      const double r = std::hypot(s.X, s.Y);
      // On the rim and on a nodal diameter the displacement is a rounding
      // residue of either sign.
      if (std::fabs(a) < 1e-3 || r > 50 - 1e-9) continue;
      radial.push_back({r, (s.Z > 0) == (a > 0)});
    }
    std::sort(radial.begin(), radial.end(), [](const Radial& a, const Radial& b) { return a.r < b.r; });
    const int m = CircleOrder(c.x, c.y), n = c.ring + 1;
    std::vector<double> predicted;
    for (int k = 1; k < n; ++k) predicted.push_back(BesselZero(m, k) / BesselZero(m, n) * 50);
    std::vector<double> measured;
    std::size_t next = 0;
    for (std::size_t i = 1; i < radial.size(); ++i) {
      if (radial[i].positive == radial[i - 1].positive) continue;
      const double lo = radial[i - 1].r, hi = radial[i].r;
      ASSERT_LT(next, predicted.size()) << "a sign change past the last nodal circle, between " << lo << " and " << hi;
      EXPECT_LE(hi - lo, 2.0);
      EXPECT_LE(lo, predicted[next]);
      EXPECT_GE(hi, predicted[next]);
      if (next + 1 < predicted.size()) {
        EXPECT_LT(hi, predicted[next + 1]);
      }
      measured.push_back((lo + hi) / 2);
      ++next;
    }
    EXPECT_EQ(next, predicted.size());
    // The centre moves with the sign of F for m = 0.
    if (m == 0) {
      EXPECT_TRUE(radial.front().positive);
    }
    std::printf("(%d, %d) mode, x %d y %d rings %d: nodal radii predicted", m, n, c.x, c.y, c.ring);
    for (double r : predicted) std::printf(" %.3f", r);
    std::printf(", measured (midpoints of the sign changes)");
    for (double r : measured) std::printf(" %.3f", r);
    std::printf("\n");
  }
}

// The peak displacement over the membrane is the amplitude: no sample
// exceeds |F|, and the highest comes within the grid's reach of it (with
// many rings and nodal diameters the highest lobe, next to the centre, is
// narrower than the grid's steps).
TEST(ExactDrum, PeakDisplacementIsTheAmplitude) {
  for (const DrumCase& c : kDrums) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " rings " << c.ring);
    for (double F : {50.0, -35.35533905932738}) {
      double peak = 0;
      for (const TWavePoint& s : Sample(Exact(wmCircle, c.x, c.y, c.ring), F)) peak = std::max(peak, std::fabs(s.Z));
      EXPECT_LE(peak, std::fabs(F));
      EXPECT_GE(peak, (c.ring <= 3 ? 0.95 : 0.85) * std::fabs(F));
    }
  }
  // At the centre of the (0, n) modes the displacement is F itself, to the
  // last bits (the centre sample lies 8e-15 from the centre).
  for (int ring : {0, 4, 10}) {
    for (const TWavePoint& s : Sample(Exact(wmCircle, 0, 0, ring), 50.0))
      if (s.X == 0 && std::fabs(s.Y) < 1e-13) {
        EXPECT_NEAR(s.Z, 50.0, 1e-12);
      }
  }
}

// The string's and the rectangle's shapes are the designed ones; only the
// circle changes.
TEST(ExactDrum, OnlyTheCircleChangesShape) {
  for (TWaveMode mode : {wmString, wmRectangle}) {
    WaveParameters designed = Exact(mode, 2, 1, 0);
    designed.Modes = ModeModel::Designed;
    const auto a = Sample(designed, 43.0), b = Sample(Exact(mode, 2, 1, 0), 43.0);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].X, b[i].X);
      EXPECT_EQ(a[i].Y, b[i].Y);
      EXPECT_EQ(a[i].Z, b[i].Z);
    }
  }
  WaveParameters designed = Exact(wmCircle, 0, 0, 1);
  designed.Modes = ModeModel::Designed;
  const auto a = Sample(designed, 50.0), b = Sample(Exact(wmCircle, 0, 0, 1), 50.0);
  ASSERT_EQ(a.size(), b.size());
  int differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].X, b[i].X);  // the same grid
    EXPECT_EQ(a[i].Y, b[i].Y);
    differ += a[i].Z != b[i].Z;
  }
  EXPECT_GT(differ, 1000);
}

#if QUELMORA_HAVE_HARD_EXTENDED
TEST(ExactDrum, SoftwareAndX87StoreTheSameSamples) {
  for (const DrumCase& c : kDrums) {
    const WaveParameters p = Exact(wmCircle, c.x, c.y, c.ring);
    const auto s = Sample<SoftExtended>(p, 46.19397662556434), h = Sample<HardExtended>(p, 46.19397662556434);
    ASSERT_EQ(s.size(), h.size());
    for (std::size_t i = 0; i < s.size(); ++i)
      ASSERT_EQ(s[i].Z, h[i].Z) << "x " << c.x << " y " << c.y << " rings " << c.ring << " sample " << i;
  }
}
#endif

}  // namespace
}  // namespace quelmora
