#include "Tone.h"

#include <array>
#include <cmath>

#include "Extended.h"
#include "ExtendedMath.h"
#include "ModeFrequency.h"

namespace quelmora {

namespace {

// One turn of the sine in kTableSize steps, with the first value repeated
// at the end, as fractions of 2^30 rounded to nearest: sin(2 pi k / N) from
// the correctly rounded extended sine, so the table is the same everywhere.
// Linear interpolation between its entries is within 2^-20 of the sine,
// far below the 16-bit samples' step.
constexpr int kTableBits = 10;
constexpr std::int32_t kTableSize = 1 << kTableBits;
constexpr std::int64_t kUnit = std::int64_t{1} << 30;

const std::array<std::int32_t, kTableSize + 1>& SineTable() {
  static const std::array<std::int32_t, kTableSize + 1> table = [] {
    std::array<std::int32_t, kTableSize + 1> t{};
    const Extended turn = Extended(2.0) * Extended::Pi();
    const Extended unit(static_cast<double>(kUnit));
    const Extended half(0.5);
    for (std::int32_t k = 0; k <= kTableSize; ++k) {
      const Extended s = Sin(Extended(k) * turn / Extended(kTableSize)) * unit;
      // Nearest integer, halves away from zero (no sine value is a half).
      t[static_cast<std::size_t>(k)] =
          static_cast<std::int32_t>(s < Extended(0.0) ? s - half : s + half);
    }
    return t;
  }();
  return table;
}

// The sine of a phase in 2^-32 turns, as a fraction of 2^30.
std::int64_t SineAt(std::uint32_t phase) {
  const auto& t = SineTable();
  const std::size_t i = phase >> (32 - kTableBits);
  const std::int64_t frac = (phase >> (16 - kTableBits)) & 0xFFFF;
  const std::int64_t a = t[i];
  const std::int64_t b = t[i + 1];
  return a + (b - a) * frac / 65536;
}

}  // namespace

double TonePitchHz(double ratio) { return kToneFundamentalHz * ratio; }

double ModePitchHz(const WaveParameters& params) {
  return TonePitchHz(ModeFrequencyRatio(params.Mode, params.XNodes, params.YNodes, params.RingNodes));
}

double ToneTarget(bool soundOn, bool playing, const WaveParameters& params) {
  return soundOn && playing ? ModePitchHz(params) : 0.0;
}

std::vector<std::int16_t> ModeToneClip(const WaveParameters& params, std::size_t count) {
  std::vector<std::int16_t> out(count);
  ToneSynth synth;
  synth.SetPitch(ModePitchHz(params));
  const std::size_t hold = count > kToneRampSamples ? count - kToneRampSamples : 0;
  synth.Render(out.data(), hold);
  synth.SetPitch(0);
  synth.Render(out.data() + hold, count - hold);
  return out;
}

std::int32_t TonePeakFor(double hz) {
  if (!(hz > 0)) return 0;
  if (hz <= kToneFundamentalHz) return kTonePeak;
  return static_cast<std::int32_t>(std::lround(kTonePeak * std::sqrt(kToneFundamentalHz / hz)));
}

std::uint32_t TonePhaseStep(double hz) {
  if (!(hz > 0) || hz >= kToneSampleRate / 2) return 0;
  return static_cast<std::uint32_t>(std::llround(hz * 4294967296.0 / kToneSampleRate));
}

void ToneSynth::Start(double hz) {
  const int next = 1 - active_;
  Voice& v = voices_[next];
  v.phase = 0;
  v.step = TonePhaseStep(hz);
  v.peak = TonePeakFor(hz);
  v.rising = true;
  voices_[active_].rising = false;
  active_ = next;
  pending_ = false;
}

void ToneSynth::SetPitch(double hz) {
  if (!(hz > 0)) hz = 0;
  pitch_ = hz;
  pending_ = false;
  Voice& now = voices_[active_];
  if (hz == 0) {
    now.rising = false;
    return;
  }
  // The pitch now sounding, fading out: it rises again where it is.
  if (now.gain > 0 && now.step == TonePhaseStep(hz)) {
    now.rising = true;
    return;
  }
  if (voices_[1 - active_].gain == 0)
    Start(hz);
  else
    pending_ = true;
}

bool ToneSynth::Silent() const { return pitch_ == 0 && voices_[0].gain == 0 && voices_[1].gain == 0; }

void ToneSynth::Render(std::int16_t* out, std::size_t count) {
  constexpr std::int64_t kScale = kUnit * kToneRampSamples;
  for (std::size_t n = 0; n < count; ++n) {
    if (pending_ && voices_[1 - active_].gain == 0) Start(pitch_);
    std::int64_t sum = 0;
    for (Voice& v : voices_) {
      if (v.rising) {
        if (v.gain < kToneRampSamples) ++v.gain;
      } else if (v.gain > 0) {
        --v.gain;
      }
      if (v.gain == 0) continue;
      sum += SineAt(v.phase) * v.peak * v.gain;
      v.phase += v.step;
    }
    // Rounded to nearest, halves away from zero; integer division truncates
    // toward zero on every target.
    const std::int64_t s = (sum >= 0 ? sum + kScale / 2 : sum - kScale / 2) / kScale;
    out[n] = static_cast<std::int16_t>(s > 32767 ? 32767 : s < -32768 ? -32768 : s);
  }
}

}  // namespace quelmora
