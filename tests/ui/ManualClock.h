// A clock the test advances: the window's timing (TTimer, the spin
// buttons' repeats) read it in place of the system's, so every timing is
// exact and no test depends on how busy the machine is.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Timer.h"

namespace quelmora::testing {

class ManualClock : public IClock {
 public:
  ManualClock() = default;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  ~ManualClock() override { EXPECT_TRUE(alarms_.empty()) << "an alarm outlives its clock"; }

  std::int64_t NowNs() const override { return now_; }
  std::int64_t NowMs() const { return now_ / 1000000; }
  std::unique_ptr<IAlarm> NewAlarm(std::function<void()> due) override {
    return std::make_unique<Alarm>(*this, std::move(due));
  }

  // Time passes and the message loop keeps up: every wake-up due on the way
  // runs at its own moment, in the order of their moments.
  void Advance(int ms) {
    const std::int64_t end = now_ + std::int64_t{ms} * 1000000;
    while (Alarm* a = Earliest(end)) {
      now_ = std::max(now_, a->at);
      a->Fire();
    }
    now_ = end;
  }

  // The loop was busy for `ms`: time jumps, then each wake-up that came due
  // meanwhile runs once, late, at the new time.
  void Stall(int ms) {
    now_ += std::int64_t{ms} * 1000000;
    for (int n = 0; Alarm* a = Earliest(now_); ++n) {
      ASSERT_LT(n, 1000) << "wake-ups keep coming due at the same moment";
      a->Fire();
    }
  }

 private:
  struct Alarm : IAlarm {
    Alarm(ManualClock& c, std::function<void()> f) : clock(c), due(std::move(f)) { clock.alarms_.push_back(this); }
    ~Alarm() override { clock.alarms_.erase(std::find(clock.alarms_.begin(), clock.alarms_.end(), this)); }
    void StartAt(std::int64_t ns) override {
      at = ns;
      order = ++clock.armed_;
      active = true;
    }
    void Stop() override { active = false; }
    bool Active() const override { return active; }
    std::int64_t DueNs() const override { return at; }
    void Fire() {
      active = false;
      due();
    }

    ManualClock& clock;
    std::function<void()> due;
    std::int64_t at = 0;
    std::uint64_t order = 0;  // ties go in the order they were armed
    bool active = false;
  };

  // The active alarm due first, at or before `limit`; null when none.
  Alarm* Earliest(std::int64_t limit) const {
    Alarm* best = nullptr;
    for (Alarm* a : alarms_)
      if (a->active && a->at <= limit && (!best || a->at < best->at || (a->at == best->at && a->order < best->order)))
        best = a;
    return best;
  }

  std::int64_t now_ = 0;
  std::uint64_t armed_ = 0;
  std::vector<Alarm*> alarms_;
};

// Makes the window's timers and spin buttons made while it lives read
// `clock` (those made before keep theirs).
class UseWindowClock {
 public:
  explicit UseWindowClock(IClock& clock) { SetWindowClock(&clock); }
  ~UseWindowClock() { SetWindowClock(nullptr); }
  UseWindowClock(const UseWindowClock&) = delete;
  UseWindowClock& operator=(const UseWindowClock&) = delete;
};

}  // namespace quelmora::testing
