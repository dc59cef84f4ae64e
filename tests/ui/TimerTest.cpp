// The message-loop timer: it restarts only on a real change of interval or
// enabled flag, gives no ticks at interval 0, and does not make up ticks the
// loop was too busy to deliver.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <QTest>
#include <QThread>

#include "Controls.h"

namespace quelmora {
namespace {

TEST(TTimer, AssigningTheSameIntervalKeepsTheRhythm) {
  TTimer t(nullptr, 300, true);
  QTest::qWait(150);
  const int before = t.RemainingTime();
  ASSERT_GT(before, 0);
  ASSERT_LE(before, 200);
  t.SetInterval(300);
  EXPECT_LE(t.RemainingTime(), before);  // countdown not restarted
  t.SetEnabled(true);                    // already enabled: no restart either
  EXPECT_LE(t.RemainingTime(), before);
}

TEST(TTimer, ADifferentIntervalOrEnablingRestartsTheCountdown) {
  struct Case {
    const char* name;
    std::function<void(TTimer&)> act;
    int expectedAtLeast;  // remaining time right after
  };
  const std::vector<Case> cases = {
      {"new interval", [](TTimer& t) { t.SetInterval(400); }, 380},
      {"disable then enable", [](TTimer& t) { t.SetEnabled(false); t.SetEnabled(true); }, 280},
  };
  for (const Case& c : cases) {
    TTimer t(nullptr, 300, true);
    QTest::qWait(150);
    ASSERT_LE(t.RemainingTime(), 200) << c.name;
    c.act(t);
    EXPECT_GE(t.RemainingTime(), c.expectedAtLeast) << c.name;
  }
}

TEST(TTimer, TicksFollowTheSettings) {
  struct Case {
    const char* name;
    std::int32_t interval;
    bool enabled;
    bool ticks;
  };
  const Case cases[] = {{"enabled", 10, true, true},
                        {"interval 0", 0, true, false},
                        {"disabled", 10, false, false},
                        {"negative interval", -5, true, false}};
  for (const Case& c : cases) {
    TTimer t(nullptr, 50, false);
    int n = 0;
    QObject::connect(&t, &TTimer::OnTimer, [&] { ++n; });
    t.SetInterval(c.interval);
    t.SetEnabled(c.enabled);
    QTest::qWait(80);
    EXPECT_EQ(n > 0, c.ticks) << c.name;
    EXPECT_EQ(t.Running(), c.ticks) << c.name;
  }
}

TEST(TTimer, ManualTicksKeepTheSettingsButStopTheClock) {
  TTimer t(nullptr, 10, true);
  int n = 0;
  QObject::connect(&t, &TTimer::OnTimer, [&] { ++n; });
  t.SetManual(true);
  t.SetInterval(20);
  QTest::qWait(60);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(t.Interval(), 20);
  t.SetManual(false);
  EXPECT_TRUE(t.Running());
}

TEST(TTimer, MissedTicksAreNotMadeUp) {
  TTimer t(nullptr, 10, true);
  int n = 0;
  QObject::connect(&t, &TTimer::OnTimer, [&] { ++n; });
  QThread::msleep(200);  // the loop is busy for twenty intervals
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_LE(n, 1);
  QTest::qWait(5);
  EXPECT_LE(n, 2);
}

}  // namespace
}  // namespace quelmora
