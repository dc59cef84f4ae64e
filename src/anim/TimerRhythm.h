// The player's timer over time, the same for the window and the page: an
// interval in milliseconds and an enabled flag, and when its ticks come.
// Tick k comes k intervals after the countdown's start; a tick the caller
// could only deliver late comes once, late, and the next keeps the rhythm
// at the next multiple still ahead, so missed intervals are not made up.
// The countdown starts afresh only when a setting really changes: assigning
// the interval it already has leaves the rhythm alone, a different interval
// restarts it, enabling starts a fresh one, and an interval of 0 gives no
// ticks. Moments are nanoseconds on the caller's clock, which never goes
// back. The caller keeps one wake-up armed at DueNs() and calls Due there.
#pragma once

#include <cstdint>

#include "Player.h"

namespace quelmora {

// The player's timer as created, before its first tick sets the slowdown.
constexpr std::int32_t kFirstTickIntervalMs = 10;

class TimerRhythm : public ITimer {
 public:
  static constexpr std::int64_t kNoTick = -1;

  // The countdown starts at the first Sync.
  TimerRhythm(std::int32_t intervalMs, bool enabled) : enabled_(enabled), interval_(intervalMs) {}

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t ms) override;

  // Starts the countdown afresh at `nowNs` when a setting changed since the
  // last Sync or Restart, or it never started. True when it did.
  bool Sync(std::int64_t nowNs);
  // Starts the countdown afresh at `nowNs`, whatever changed.
  void Restart(std::int64_t nowNs);
  // While held the timer keeps its settings but gives no ticks: whoever
  // holds it delivers them. Releasing it starts a fresh countdown at the
  // next Sync.
  void SetHeld(bool held);

  // When the next tick is due, or kNoTick while none comes.
  std::int64_t DueNs() const;
  // The caller's wake-up came at `nowNs`: true when a tick is due (the
  // next one is then scheduled); false for a wake-up that came early or
  // when no tick comes.
  bool Due(std::int64_t nowNs);

 private:
  bool Runs() const { return enabled_ && interval_ > 0 && !held_; }
  std::int64_t TickNs(std::int64_t k) const { return startNs_ + k * interval_ * 1000000; }

  bool enabled_;
  std::int32_t interval_;
  bool held_ = false;
  bool pending_ = true;  // a setting changed since the countdown last started
  std::int64_t startNs_ = 0;
  std::int64_t nextTick_ = 1;
};

}  // namespace quelmora
