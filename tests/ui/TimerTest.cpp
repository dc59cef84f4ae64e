// The message-loop timer: it restarts only on a real change of interval or
// enabled flag, gives no ticks at interval 0, and does not make up ticks the
// loop was too busy to deliver. Exact, on a clock the test advances; one
// check that the system's clock drives it too.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "Controls.h"
#include "ManualClock.h"

namespace quelmora::testing {
namespace {

// A timer on a manual clock, counting its ticks.
struct Rig {
  explicit Rig(std::int32_t interval, bool enabled) : timer(nullptr, interval, enabled, clock) {
    QObject::connect(&timer, &TTimer::OnTimer, [this] { ticks.push_back(clock.NowMs()); });
  }
  ManualClock clock;
  TTimer timer;
  std::vector<std::int64_t> ticks;  // when each came, in ms of the clock
};

TEST(TTimer, TicksComeEveryIntervalFromTheStart) {
  Rig r(30, true);
  r.clock.Advance(29);
  EXPECT_TRUE(r.ticks.empty());
  r.clock.Advance(71);
  EXPECT_EQ(r.ticks, (std::vector<std::int64_t>{30, 60, 90}));
  EXPECT_EQ(r.timer.RemainingTime(), 20);
}

TEST(TTimer, AssigningTheSameIntervalKeepsTheRhythm) {
  Rig r(300, true);
  r.clock.Advance(150);
  ASSERT_EQ(r.timer.RemainingTime(), 150);
  r.timer.SetInterval(300);
  EXPECT_EQ(r.timer.RemainingTime(), 150);  // countdown not restarted
  r.timer.SetEnabled(true);                 // already enabled: no restart either
  EXPECT_EQ(r.timer.RemainingTime(), 150);
  r.clock.Advance(150);
  EXPECT_EQ(r.ticks, std::vector<std::int64_t>{300});
}

TEST(TTimer, ADifferentIntervalOrEnablingRestartsTheCountdown) {
  struct Case {
    const char* name;
    std::function<void(TTimer&)> act;
    std::int64_t firstTick;  // ms of the clock
  };
  const std::vector<Case> cases = {
      {"new interval", [](TTimer& t) { t.SetInterval(400); }, 550},
      {"disable then enable", [](TTimer& t) { t.SetEnabled(false); t.SetEnabled(true); }, 450},
      {"manual and back", [](TTimer& t) { t.SetManual(true); t.SetManual(false); }, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(300, true);
    r.clock.Advance(150);
    c.act(r.timer);
    r.clock.Advance(static_cast<int>(c.firstTick - 150));
    EXPECT_EQ(r.ticks, std::vector<std::int64_t>{c.firstTick});
  }
}

TEST(TTimer, TicksFollowTheSettings) {
  struct Case {
    const char* name;
    std::int32_t interval;
    bool enabled;
    std::size_t ticks;  // in 80 ms
  };
  const Case cases[] = {{"enabled", 10, true, 8},
                        {"interval 0", 0, true, 0},
                        {"disabled", 10, false, 0},
                        {"negative interval", -5, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r(50, false);
    r.timer.SetInterval(c.interval);
    r.timer.SetEnabled(c.enabled);
    r.clock.Advance(80);
    EXPECT_EQ(r.ticks.size(), c.ticks);
    EXPECT_EQ(r.timer.Running(), c.ticks > 0);
    EXPECT_EQ(r.timer.RemainingTime(), c.ticks > 0 ? 10 : -1);
  }
}

TEST(TTimer, ManualTicksKeepTheSettingsButStopTheClock) {
  Rig r(10, true);
  r.timer.SetManual(true);
  r.timer.SetInterval(20);
  r.clock.Advance(60);
  EXPECT_TRUE(r.ticks.empty());
  EXPECT_FALSE(r.timer.Running());
  EXPECT_TRUE(r.timer.Enabled());
  EXPECT_EQ(r.timer.Interval(), 20);
  r.timer.SetManual(false);
  EXPECT_TRUE(r.timer.Running());
  r.clock.Advance(20);
  EXPECT_EQ(r.ticks, std::vector<std::int64_t>{80});
}

// The loop is busy for twenty intervals: one late tick when it is free
// again, then the next multiple of the interval, none made up.
TEST(TTimer, MissedTicksAreNotMadeUp) {
  Rig r(10, true);
  r.clock.Advance(5);
  r.clock.Stall(200);
  EXPECT_EQ(r.ticks, std::vector<std::int64_t>{205});
  r.clock.Advance(4);
  EXPECT_EQ(r.ticks.size(), 1u);
  r.clock.Advance(1);
  EXPECT_EQ(r.ticks, (std::vector<std::int64_t>{205, 210}));
}

// The handler changing the interval starts the new rhythm from the tick.
TEST(TTimer, AnIntervalSetByTheTickCountsFromTheTick) {
  Rig r(10, true);
  QObject::connect(&r.timer, &TTimer::OnTimer, [&] { r.timer.SetInterval(20); });
  r.clock.Advance(70);
  EXPECT_EQ(r.ticks, (std::vector<std::int64_t>{10, 30, 50, 70}));
}

// The program's timer runs on the system's clock and the message loop.
TEST(TTimer, TheSystemClockDrivesIt) {
  TTimer t(nullptr, 10, true, SystemClock());
  int n = 0;
  QObject::connect(&t, &TTimer::OnTimer, [&] { ++n; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return n >= 3; }, 10000));
  t.SetEnabled(false);
  EXPECT_FALSE(t.Running());
}

}  // namespace
}  // namespace quelmora::testing
