// The window's sound: the core's tone (Tone.h) played through PulseAudio's
// simple API (libpulse-simple, which PipeWire's PulseAudio server serves
// too) from a thread of its own, so the window never waits for the sound
// server and the sound never waits for the window.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quelmora {

class SoundOutput {
 public:
  // How much sound the server holds ahead of what it plays (its target
  // length): what a change waits at most before it is heard, and what a
  // late wake-up of the sound thread can take before the server runs dry.
  static constexpr int kBufferMs = 100;
  // The samples made and written at a time.
  static constexpr int kBlockSamples = 441;  // 10 ms

  // Connects to the sound server from the sound thread. When it cannot
  // (no server, no device) or the stream fails later, onFailure is called
  // once, from that thread, with PulseAudio's reason, and the thread ends:
  // everything else goes on in silence.
  explicit SoundOutput(std::function<void(const std::string& reason)> onFailure);
  // Fades out what sounds, lets the server play that out, and closes the
  // stream.
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  // The pitch to play, 0 for silence; from any thread. Takes effect with
  // the next block.
  void SetPitch(double hz);

  // What a start from silence took, for measuring: from the SetPitch that
  // asked for a pitch to the write of its first block, and the stream's
  // latency the server reported right after that write (the time until a
  // sample written then is played: the block's last, so its first plays
  // kBlockSamples earlier). Zero until a start has been written.
  struct StartTiming {
    std::int64_t toWriteNs = 0;
    std::int64_t streamLatencyUs = 0;
  };
  StartTiming LastStart() const;
  // Blocks written since the stream opened.
  std::int64_t BlocksWritten() const { return blocks_.load(); }

 private:
  void Run(std::function<void(const std::string&)> onFailure);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  double pitch_ = 0;
  bool stop_ = false;
  std::int64_t pitchSetNs_ = 0;  // when a pitch was asked for after silence
  StartTiming lastStart_;
  std::atomic<std::int64_t> blocks_{0};
  std::thread thread_;
};

}  // namespace quelmora
