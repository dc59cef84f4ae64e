#include "Tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ModeFrequency.h"
#include "wave/ToneAnalysis.h"

namespace quelmora {
namespace {

std::vector<std::int16_t> Render(ToneSynth& synth, std::size_t count) {
  std::vector<std::int16_t> out(count);
  synth.Render(out.data(), count);
  return out;
}

// The largest step between neighbouring samples.
int LargestStep(const std::vector<std::int16_t>& s, int before) {
  int largest = std::abs(s.front() - before);
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  return largest;
}

// The largest step a pitch's sine takes from one sample to the next, plus
// what its ramp adds.
double SineStep(double hz) {
  const double peak = TonePeakFor(hz);
  return 2 * std::acos(-1.0) * hz / kToneSampleRate * peak + peak / kToneRampSamples + 1;
}

struct PitchCase {
  const char* name;
  TWaveMode mode;
  int x, y, rings;
};

const PitchCase kModes[] = {
    {"string_fundamental", wmString, 0, 0, 0}, {"string_third_harmonic", wmString, 2, 0, 0},
    {"string_eleventh", wmString, 10, 0, 0},   {"square_1_1", wmRectangle, 0, 0, 0},
    {"square_2_3", wmRectangle, 1, 2, 0},      {"square_11_11", wmRectangle, 10, 10, 0},
    {"drum_0_1", wmCircle, 0, 0, 0},           {"drum_0_2", wmCircle, 0, 0, 1},
    {"drum_1_1", wmCircle, 1, 0, 0},           {"drum_2_11", wmCircle, 1, 1, 10},
};

WaveParameters Mode(const PitchCase& c) { return test::ModeParameters(c.mode, c.x, c.y, c.rings); }

class TonePitch : public ::testing::TestWithParam<PitchCase> {};

// Past the ramp the samples are the sine of the mode's pitch at its level,
// within the table's interpolation and the final rounding.
TEST_P(TonePitch, SamplesAreTheSineOfTheModesPitch) {
  const WaveParameters p = Mode(GetParam());
  const double hz = ModePitchHz(p);
  EXPECT_DOUBLE_EQ(hz, kToneFundamentalHz * ModeFrequencyRatio(p.Mode, p.XNodes, p.YNodes, p.RingNodes));
  ASSERT_GE(hz, kToneFundamentalHz);
  ASSERT_LT(hz, 3200.0);  // within the range the tone is made for
  ToneSynth synth;
  synth.SetPitch(hz);
  const std::vector<std::int16_t> s = Render(synth, kToneSampleRate);
  const double peak = TonePeakFor(hz);
  const double step = static_cast<double>(TonePhaseStep(hz)) / 4294967296.0;
  const double pi = std::acos(-1.0);
  double worst = 0;
  for (std::size_t n = kToneRampSamples; n < s.size(); ++n) {
    const double turns = std::fmod(step * static_cast<double>(n), 1.0);
    worst = std::max(worst, std::abs(s[n] - peak * std::sin(2 * pi * turns)));
  }
  EXPECT_LE(worst, 1.0);
  EXPECT_NEAR(test::MeasureFrequency(s, kToneSampleRate), hz, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Modes, TonePitch, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToneLevel, FallsThreeDecibelsAnOctaveAboveTheFundamental) {
  EXPECT_EQ(TonePeakFor(0), 0);
  EXPECT_EQ(TonePeakFor(-5), 0);
  EXPECT_EQ(TonePeakFor(100), kTonePeak);
  EXPECT_EQ(TonePeakFor(kToneFundamentalHz), kTonePeak);
  EXPECT_EQ(TonePeakFor(2 * kToneFundamentalHz), 7071);
  EXPECT_EQ(TonePeakFor(4 * kToneFundamentalHz), kTonePeak / 2);
  EXPECT_EQ(TonePhaseStep(0), 0u);
  EXPECT_EQ(TonePhaseStep(kToneSampleRate / 2), 0u);
  EXPECT_EQ(TonePhaseStep(kToneSampleRate / 4), 1u << 30);
}

TEST(ToneSilence, NothingSoundsBeforeAPitchAndAfterTheRampOfAStop) {
  ToneSynth synth;
  EXPECT_TRUE(synth.Silent());
  for (std::int16_t v : Render(synth, 1000)) ASSERT_EQ(v, 0);
  synth.SetPitch(440);
  EXPECT_FALSE(synth.Silent());
  Render(synth, 5000);
  synth.SetPitch(0);
  EXPECT_FALSE(synth.Silent());  // still ramping down
  const std::vector<std::int16_t> down = Render(synth, kToneRampSamples);
  EXPECT_NE(down.front(), 0);
  EXPECT_TRUE(synth.Silent());
  for (std::int16_t v : Render(synth, 1000)) ASSERT_EQ(v, 0);
}

// Starts, stops and changes of pitch, some while a crossfade is under way:
// no step between samples is larger than the two sines' own.
TEST(ToneChanges, NoSampleJumps) {
  struct Change {
    double hz;
    std::size_t after;  // samples rendered before the next change
  };
  const double high = ModePitchHz(Mode(kModes[9]));
  const std::vector<Change> changes = {
      {200, 3000}, {459.0, 100},  {200, 2000}, {0, 300},   {600, 50}, {high, 20},
      {300, 4000}, {high, 4000}, {0, 10},     {high, 881}, {0, 2000},
  };
  ToneSynth synth;
  int last = 0;
  double previous = 0;
  for (const Change& c : changes) {
    synth.SetPitch(c.hz);
    const std::vector<std::int16_t> s = Render(synth, c.after);
    const double bound = SineStep(std::max(c.hz, 0.0)) + SineStep(previous) + SineStep(high);
    EXPECT_LE(LargestStep(s, last), bound) << "after the change to " << c.hz << " Hz";
    last = s.back();
    previous = std::max(previous, c.hz);
  }
  // A fresh start from silence is the largest change there is: it ramps.
  ToneSynth fresh;
  fresh.SetPitch(high);
  EXPECT_LE(LargestStep(Render(fresh, 200), 0), SineStep(high) * 200 / kToneRampSamples + 2);
}

// A pitch given while two voices still sound waits, and the latest given
// is the one that plays.
TEST(ToneChanges, TheLatestPitchGivenPlays) {
  ToneSynth synth;
  synth.SetPitch(200);
  Render(synth, 2000);
  synth.SetPitch(300);
  Render(synth, 100);
  synth.SetPitch(700);
  Render(synth, 100);
  synth.SetPitch(500);
  EXPECT_EQ(synth.Pitch(), 500);
  Render(synth, 2 * kToneRampSamples);
  EXPECT_NEAR(test::MeasureFrequency(Render(synth, kToneSampleRate), kToneSampleRate), 500, 0.01);
}

// A pitch asked for again while it fades out rises where it is: the same
// voice turns and goes on, so once back at full level the samples are
// those of a tone that never stopped.
TEST(ToneChanges, APitchFadingOutRisesAgainWhereItIs) {
  ToneSynth turned, steady;
  turned.SetPitch(200);
  steady.SetPitch(200);
  Render(turned, 3000);
  Render(steady, 3000);
  turned.SetPitch(0);
  Render(turned, 400);
  turned.SetPitch(200);
  Render(turned, 400);
  Render(steady, 800);
  EXPECT_EQ(Render(turned, 4000), Render(steady, 4000));
}

// The samples are the same on every target: a digest of a session of
// pitches, starts, crossfades and stops. The x87 and portable builds, arm64
// and WebAssembly all run this test against the same value.
TEST(ToneDigest, IsTheSameOnEveryTarget) {
  ToneSynth synth;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
  auto add = [&hash](const std::vector<std::int16_t>& s) {
    for (std::int16_t v : s) {
      const auto u = static_cast<std::uint16_t>(v);
      for (int b = 0; b < 2; ++b) {
        hash ^= (u >> (8 * b)) & 0xFFu;
        hash *= 1099511628211ull;
      }
    }
  };
  for (const PitchCase& c : kModes) {
    synth.SetPitch(ModePitchHz(Mode(c)));
    add(Render(synth, 4410));
  }
  synth.SetPitch(0);
  add(Render(synth, 2000));
  EXPECT_EQ(hash, 0xc6512b8dad510a27ull);
}

}  // namespace
}  // namespace quelmora
