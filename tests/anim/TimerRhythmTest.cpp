// The player's timer over time, in the core: when its ticks come, which
// setting changes restart the countdown, and that late ticks are not made
// up. The window's timer and the page only keep a wake-up where it says.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TimerRhythm.h"

namespace quelmora {
namespace {

constexpr std::int64_t kMsNs = 1000000;

// A caller that wakes at every due moment up to `untilMs`, busy from
// `busyFromMs` to `busyToMs` (a wake-up due meanwhile comes at its end):
// the moments of the ticks it delivers.
std::vector<std::int64_t> TicksUntil(TimerRhythm& t, std::int64_t& nowMs, std::int64_t untilMs,
                                     std::int64_t busyFromMs = -1, std::int64_t busyToMs = -1) {
  std::vector<std::int64_t> ticks;
  for (std::int64_t due = t.DueNs(); due != TimerRhythm::kNoTick && due <= untilMs * kMsNs; due = t.DueNs()) {
    std::int64_t at = std::max(nowMs * kMsNs, due);
    if (at >= busyFromMs * kMsNs && at < busyToMs * kMsNs) at = busyToMs * kMsNs;
    nowMs = at / kMsNs;
    if (t.Due(at)) ticks.push_back(nowMs);
  }
  nowMs = std::max(nowMs, untilMs);
  return ticks;
}

TEST(TimerRhythm, TicksComeOnMultiplesOfTheIntervalFromTheStart) {
  TimerRhythm t(kFirstTickIntervalMs, true);
  EXPECT_EQ(t.DueNs(), TimerRhythm::kNoTick) << "no countdown before the first Sync";
  EXPECT_TRUE(t.Sync(5 * kMsNs));
  std::int64_t now = 5;
  EXPECT_EQ(TicksUntil(t, now, 45), (std::vector<std::int64_t>{15, 25, 35, 45}));
  // Busy from 50 to 87: the tick due at 55 comes once, at 87; the next keeps
  // the rhythm (95), nothing is made up for 65, 75 and 85.
  EXPECT_EQ(TicksUntil(t, now, 105, 50, 87), (std::vector<std::int64_t>{87, 95, 105}));
  // A wake-up that comes early delivers no tick and leaves the rhythm.
  EXPECT_FALSE(t.Due(110 * kMsNs));
  EXPECT_EQ(t.DueNs(), 115 * kMsNs);
}

TEST(TimerRhythm, OnlyARealChangeRestartsTheCountdown) {
  struct Step {
    const char* what;
    bool enable;
    std::int32_t interval;
    bool restarts;  // at the Sync 100 ms after the step before
  };
  const Step steps[] = {
      {"the first tick assigns 20", true, 20, true},
      {"the same interval again", true, 20, false},
      {"stopped", false, 20, true},
      {"a new interval while stopped", false, 30, true},
      {"enabled again: a fresh countdown", true, 30, true},
      {"enabled while enabled", true, 30, false},
      {"an interval of 0: no ticks", true, 0, true},
  };
  TimerRhythm t(kFirstTickIntervalMs, true);
  t.Sync(0);
  std::int64_t nowMs = 0;
  for (const Step& s : steps) {
    nowMs += 100;
    const std::int64_t dueBefore = t.DueNs();
    t.SetEnabled(s.enable);
    t.SetInterval(s.interval);
    EXPECT_EQ(t.Sync(nowMs * kMsNs), s.restarts) << s.what;
    const bool runs = s.enable && s.interval > 0;
    // A restart counts from the Sync; otherwise the old rhythm goes on.
    const std::int64_t due = !runs ? TimerRhythm::kNoTick : s.restarts ? (nowMs + s.interval) * kMsNs : dueBefore;
    EXPECT_EQ(t.DueNs(), due) << s.what;
  }
}

TEST(TimerRhythm, AHeldTimerKeepsItsSettingsAndGivesNoTicks) {
  TimerRhythm t(20, true);
  t.Sync(0);
  t.SetHeld(true);
  EXPECT_TRUE(t.Sync(10 * kMsNs));
  EXPECT_EQ(t.DueNs(), TimerRhythm::kNoTick);
  EXPECT_FALSE(t.Due(20 * kMsNs));
  EXPECT_EQ(t.Interval(), 20);
  EXPECT_TRUE(t.Enabled());
  t.SetHeld(false);
  EXPECT_TRUE(t.Sync(33 * kMsNs));
  EXPECT_EQ(t.DueNs(), 53 * kMsNs);
  // A change not yet taken up by a Sync gives no tick on the old schedule.
  t.SetInterval(50);
  EXPECT_EQ(t.DueNs(), TimerRhythm::kNoTick);
  EXPECT_FALSE(t.Due(53 * kMsNs));
}

}  // namespace
}  // namespace quelmora
