// A spin button's press over time and its geometry, in the core: the
// window's widget and the page's element only feed it their pointer and
// clock. Each case drives a press through a script of moments and checks
// the clicks it gives, with their times after the press.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PanelControls.h"
#include "SpinPress.h"

namespace quelmora {
namespace {

constexpr std::int64_t kMs = 1000000;

// One step of a script: at `ms` after the press, the pointer moves over the
// half or off it, the press is released (over or off), cancelled, or the
// caller's clock simply runs there. The caller's wake-up comes whenever the
// press's due moment has been reached, and only once time runs past it;
// `stallMs` keeps the caller busy, so a wake-up due meanwhile comes late,
// at the end of the stall.
enum class SpinStep { RunTo, MoveOver, MoveOff, ReleaseOver, ReleaseOff, Cancel, Stall };
struct SpinEvent {
  SpinStep step;
  std::int64_t ms;
};

struct SpinCase {
  const char* name;
  SpinHalf half;
  std::int64_t pressAtMs;  // the caller's clock at the press
  std::vector<SpinEvent> script;
  std::vector<std::int64_t> clicks;  // ms after the press
};

std::vector<std::int64_t> ClicksOf(const SpinCase& c) {
  SpinPress press;
  std::vector<std::int64_t> clicks;
  const std::int64_t origin = c.pressAtMs * kMs;
  EXPECT_TRUE(press.Press(c.half, origin));
  std::int64_t now = origin;
  auto click = [&](SpinHalf h) {
    if (h == SpinHalf::None) return;
    EXPECT_EQ(h, c.half);
    clicks.push_back((now - origin) / kMs);
  };
  // The wake-ups until `until`, each at its due moment.
  auto runTo = [&](std::int64_t until) {
    for (std::int64_t due = press.DueNs(); due != SpinPress::kNoRepeat && due <= until; due = press.DueNs()) {
      now = std::max(now, due);
      click(press.Due(now));
    }
    now = std::max(now, until);
  };
  for (const SpinEvent& e : c.script) {
    const std::int64_t at = origin + e.ms * kMs;
    if (e.step == SpinStep::Stall) {
      now = at;  // busy: nothing is delivered until here
      continue;
    }
    runTo(at);
    switch (e.step) {
      case SpinStep::MoveOver: press.Move(true, now); break;
      case SpinStep::MoveOff: press.Move(false, now); break;
      case SpinStep::ReleaseOver: click(press.Release(true)); break;
      case SpinStep::ReleaseOff: click(press.Release(false)); break;
      case SpinStep::Cancel: press.Cancel(); break;
      default: break;
    }
  }
  runTo(now + 5000 * kMs);  // nothing more comes after the press ended
  EXPECT_EQ(press.Pressed(), SpinHalf::None);
  return clicks;
}

TEST(SpinPress, ClicksOfAPressOverTime) {
  const SpinCase cases[] = {
      {"released at once", SpinHalf::Up, 0, {{SpinStep::ReleaseOver, 0}}, {0}},
      {"just before the first repeat", SpinHalf::Down, 7, {{SpinStep::ReleaseOver, 399}}, {399}},
      {"at the first repeat", SpinHalf::Up, 0, {{SpinStep::ReleaseOver, 400}}, {400, 400}},
      {"held about a second", SpinHalf::Up, 1000, {{SpinStep::ReleaseOver, 1050}},
       {400, 500, 600, 700, 800, 900, 1000, 1050}},
      {"off before the first repeat: nothing", SpinHalf::Up, 0, {{SpinStep::MoveOff, 100}, {SpinStep::ReleaseOff, 650}}, {}},
      {"off and back: the press's schedule, nothing made up", SpinHalf::Down, 0,
       {{SpinStep::MoveOff, 250}, {SpinStep::MoveOver, 620}, {SpinStep::ReleaseOver, 850}}, {700, 800, 850}},
      {"back exactly on a repeat's moment: that one is past", SpinHalf::Down, 0,
       {{SpinStep::MoveOff, 450}, {SpinStep::MoveOver, 700}, {SpinStep::ReleaseOver, 850}}, {400, 800, 850}},
      {"released off after repeats", SpinHalf::Up, 0, {{SpinStep::MoveOff, 520}, {SpinStep::ReleaseOff, 900}}, {400, 500}},
      {"a busy caller: the late repeat once, then the schedule", SpinHalf::Up, 0,
       {{SpinStep::RunTo, 450}, {SpinStep::Stall, 730}, {SpinStep::ReleaseOver, 850}}, {400, 730, 800, 850}},
      {"cancelled: no click at the end", SpinHalf::Up, 0, {{SpinStep::Cancel, 450}}, {400}},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClicksOf(c), c.clicks);
  }
}

TEST(SpinPress, APressIsTakenOnlyOnAHalfAndOnlyWhenNoneIsHeld) {
  SpinPress press;
  EXPECT_FALSE(press.Press(SpinHalf::None, 0));
  EXPECT_EQ(press.DueNs(), SpinPress::kNoRepeat);
  EXPECT_TRUE(press.Press(SpinHalf::Down, 0));
  EXPECT_FALSE(press.Press(SpinHalf::Up, 10 * kMs));  // the first press stays
  EXPECT_EQ(press.Pressed(), SpinHalf::Down);
  EXPECT_EQ(press.DueNs(), kSpinFirstRepeatMs * kMs);
  // Shown pressed only while over it; moving to where it is changes nothing.
  EXPECT_FALSE(press.Move(true, 20 * kMs));
  EXPECT_EQ(press.ShownDown(), SpinHalf::Down);
  EXPECT_TRUE(press.Move(false, 30 * kMs));
  EXPECT_EQ(press.ShownDown(), SpinHalf::None);
  EXPECT_EQ(press.DueNs(), SpinPress::kNoRepeat);
  // A wake-up that comes early, or while off, clicks nothing.
  EXPECT_EQ(press.Due(500 * kMs), SpinHalf::None);
  EXPECT_TRUE(press.Move(true, 40 * kMs));
  EXPECT_EQ(press.Due(399 * kMs), SpinHalf::None);
  EXPECT_EQ(press.Due(400 * kMs), SpinHalf::Down);
  EXPECT_EQ(press.DueNs(), (kSpinFirstRepeatMs + kSpinRepeatMs) * kMs);
  EXPECT_TRUE(press.Cancel());
  EXPECT_FALSE(press.Cancel());
  EXPECT_EQ(press.Release(true), SpinHalf::None);  // no press held: no click
}

// The halves of the designed 20 x 25 button: the upper one rows 0 to 11,
// the lower one rows 11 to 24, on top where they overlap.
TEST(SpinPress, HalvesAndArrowsOfTheDesignedButton) {
  const SpinRect up = SpinHalfRect(SpinHalf::Up, 20, 25), down = SpinHalfRect(SpinHalf::Down, 20, 25);
  EXPECT_EQ(std::vector<int>({up.left, up.top, up.width, up.height}), std::vector<int>({0, 0, 20, 12}));
  EXPECT_EQ(std::vector<int>({down.left, down.top, down.width, down.height}), std::vector<int>({0, 11, 20, 14}));
  struct SpinPoint {
    int x, y;
    SpinHalf half;
  };
  for (const SpinPoint& p : {SpinPoint{0, 0, SpinHalf::Up}, SpinPoint{19, 10, SpinHalf::Up}, SpinPoint{5, 11, SpinHalf::Down},
                         SpinPoint{19, 24, SpinHalf::Down}, SpinPoint{20, 5, SpinHalf::None}, SpinPoint{5, 25, SpinHalf::None},
                         SpinPoint{-1, 5, SpinHalf::None}})
    EXPECT_EQ(SpinHalfAt(20, 25, p.x, p.y), p.half) << p.x << "," << p.y;
  int x = 0, y = 0;
  SpinGlyphOrigin(SpinHalf::Up, 20, 25, x, y);
  EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({5, 3}));
  SpinGlyphOrigin(SpinHalf::Down, 20, 25, x, y);
  EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({5, 15}));
  // The arrows, row by row: 1, 3, 5 and 7 pixels wide around column 4.
  auto row = [](SpinHalf h, int r) {
    std::string s;
    for (int col = 0; col < kSpinGlyphWidth; ++col) s += SpinGlyphPixel(h, col, r) ? '#' : '.';
    return s;
  };
  const char* upRows[kSpinGlyphHeight] = {".........", "....#....", "...###...", "..#####..", ".#######.", "........."};
  for (int r = 0; r < kSpinGlyphHeight; ++r) {
    EXPECT_EQ(row(SpinHalf::Up, r), upRows[r]) << "row " << r;
    EXPECT_EQ(row(SpinHalf::Down, r), upRows[r == 0 || r == 5 ? r : 5 - r]) << "row " << r;
  }
}

}  // namespace
}  // namespace quelmora
