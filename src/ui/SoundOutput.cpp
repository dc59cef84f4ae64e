#include "SoundOutput.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>

#include "Tone.h"

namespace quelmora {

namespace {

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SoundOutput::SoundOutput(std::function<void(const std::string& reason)> onFailure)
    : thread_([this, onFailure = std::move(onFailure)] { Run(onFailure); }) {}

SoundOutput::~SoundOutput() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SoundOutput::SetPitch(double hz) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (hz == pitch_) return;
    if (pitch_ <= 0 && hz > 0) pitchSetNs_ = NowNs();
    pitch_ = hz;
  }
  wake_.notify_all();
}

SoundOutput::StartTiming SoundOutput::LastStart() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastStart_;
}

void SoundOutput::Run(std::function<void(const std::string&)> onFailure) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(kToneSampleRate), 1};
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(kToneSampleRate / 1000 * kBufferMs) * kBytesPerSample;
  // Playback starts with the first block, not once the whole target length
  // is there: a start is heard as soon as it is made.
  attr.prebuf = static_cast<std::uint32_t>(kBlockSamples) * kBytesPerSample;
  attr.minreq = static_cast<std::uint32_t>(-1);
  attr.fragsize = static_cast<std::uint32_t>(-1);
  int error = 0;
  pa_simple* stream =
      pa_simple_new(nullptr, "Quelmora", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &attr, &error);
  if (stream == nullptr) {
    onFailure(pa_strerror(error));
    return;
  }

  ToneSynth synth;
  std::int16_t block[kBlockSamples];
  for (;;) {
    double pitch = 0;
    std::int64_t askedNs = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Nothing to play: no writes at all, the server plays out what it
      // holds and then nothing.
      wake_.wait(lock, [&] { return stop_ || pitch_ != synth.Pitch() || !synth.Silent(); });
      if (stop_ && synth.Silent()) break;
      pitch = stop_ ? 0 : pitch_;
      askedNs = pitchSetNs_;
    }
    const bool starting = synth.Silent() && pitch > 0;
    if (pitch != synth.Pitch()) synth.SetPitch(pitch);
    synth.Render(block, kBlockSamples);
    if (pa_simple_write(stream, block, sizeof block, &error) < 0) {
      onFailure(pa_strerror(error));
      pa_simple_free(stream);
      return;
    }
    ++blocks_;
    if (starting) {
      const std::int64_t written = NowNs();
      const pa_usec_t latency = pa_simple_get_latency(stream, &error);
      std::lock_guard<std::mutex> lock(mutex_);
      lastStart_.toWriteNs = written - askedNs;
      lastStart_.streamLatencyUs = static_cast<std::int64_t>(latency);
    }
  }
  pa_simple_drain(stream, &error);
  pa_simple_free(stream);
}

}  // namespace quelmora
