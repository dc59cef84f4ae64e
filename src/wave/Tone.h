// The tone of the mode shown: 16-bit mono samples at 44.1 kHz, made with
// integer arithmetic from a sine table that the correctly rounded Sin of
// ExtendedMath.h fills, so that the same calls give the same samples, bit
// for bit, on every target. No Qt, no platform audio: the window, the page
// and quelmora-export each send these samples where they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "WaveParameters.h"

namespace quelmora {

constexpr std::int32_t kToneSampleRate = 44100;
// The pitch of a shape's fundamental mode: one laptop speakers reproduce,
// about that of a low sung note (G3 is 196 Hz).
constexpr double kToneFundamentalHz = 200.0;
// How long a change of pitch crossfades, and a start or stop ramps: 20 ms,
// long enough to make no click, short enough to follow a key at once.
constexpr std::int32_t kToneRampSamples = 882;
// The level of the fundamental, in units of the 16-bit range: about
// -10 dB below full scale.
constexpr std::int32_t kTonePeak = 10000;

// The tone's pitch for a mode whose frequency is `ratio` times its shape's
// fundamental.
double TonePitchHz(double ratio);

// The pitch of the mode the parameters show: the shape's fundamental at
// kToneFundamentalHz and every mode at its physical ratio above it
// (ModeFrequency.h), 200 Hz to about 3.1 kHz. The picture may draw every
// mode with one period; the sound is the mode's own.
double ModePitchHz(const WaveParameters& params);

// What the tone plays: the mode's pitch while the sound is on and the
// animation plays continuously, else silence (0).
double ToneTarget(bool soundOn, bool playing, const WaveParameters& params);

// The tone for a file: the mode's pitch for `count` samples (at least two
// ramps), ramping in from silence at the start and out to silence at the
// end, so that a player starts and ends it without a click.
std::vector<std::int16_t> ModeToneClip(const WaveParameters& params, std::size_t count);

// The peak sample of a pitch: kTonePeak up to the fundamental, falling by
// 3 dB per octave above it (the ear hears the range of a few kHz that the
// higher modes reach far louder than 200 Hz at the same level). 0 for a
// pitch of 0 or less.
std::int32_t TonePeakFor(double hz);

// The phase step of a pitch per sample, in 2^-32 turns: the pitch to within
// 44100 / 2^33 Hz (5 micro-hertz). 0 for a pitch of 0 or less or at or above
// half the sample rate.
std::uint32_t TonePhaseStep(double hz);

// A sine tone that follows the pitch it is given: a new pitch fades in while
// the old one fades out (kToneRampSamples), silence (0 Hz) fades out, and a
// pitch given from silence fades in, so the samples never jump. Two voices:
// a change that comes while both are still sounding waits until the older
// one is silent, and the latest pitch given is the one that comes.
class ToneSynth {
 public:
  // The pitch to play from the next sample on, in Hz; 0 (or less) for
  // silence.
  void SetPitch(double hz);
  // The next `count` samples.
  void Render(std::int16_t* out, std::size_t count);
  // True when nothing sounds and nothing is about to: every voice silent
  // and silence asked for.
  bool Silent() const;
  // The pitch asked for last, 0 for silence.
  double Pitch() const { return pitch_; }

 private:
  struct Voice {
    std::uint32_t phase = 0;
    std::uint32_t step = 0;
    std::int32_t peak = 0;
    std::int32_t gain = 0;  // 0 to kToneRampSamples
    bool rising = false;
  };
  void Start(double hz);

  Voice voices_[2];
  int active_ = 0;
  double pitch_ = 0;
  bool pending_ = false;  // pitch_ waits for the other voice to fall silent
};

}  // namespace quelmora
