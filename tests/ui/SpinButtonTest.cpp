// The spin button's clicks: a click per press and release, the repeat
// schedule of a held half counted from the press, a drag off the half that
// stops the repeats and cancels the release click, a drag back that resumes
// them, late repeats not made up. Exact, on a clock the test advances.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "Controls.h"
#include "ManualClock.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

class SpinFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.resize(40, 40);
    spin = new TSpinButton(&parent, clock);
    spin->setGeometry(0, 0, 20, 25);
    parent.show();
    QObject::connect(spin, &TSpinButton::OnUpClick, [this] { Record(true); });
    QObject::connect(spin, &TSpinButton::OnDownClick, [this] { Record(false); });
  }
  void Record(bool up) { clicks.push_back({up, clock.NowMs() - pressedAt}); }
  void PressAt(QPoint at) {
    pressedAt = clock.NowMs();
    Press(spin, at);
  }
  std::vector<std::int64_t> Times() const {
    std::vector<std::int64_t> t;
    for (const auto& c : clicks) t.push_back(c.at);
    return t;
  }
  int Count(bool up) const {
    int n = 0;
    for (const auto& c : clicks) n += c.up == up ? 1 : 0;
    return n;
  }

  struct Click {
    bool up;
    std::int64_t at;  // ms after the press
  };
  ManualClock clock;  // outlives the button
  QWidget parent;
  TSpinButton* spin = nullptr;
  std::int64_t pressedAt = 0;
  std::vector<Click> clicks;
};

// Repeats come 400, 500, ..., 1000 ms after the press, one each, and the
// release adds the eighth click.
TEST_F(SpinFixture, HoldingForAboutASecondGivesEightClicks) {
  struct Case {
    const char* name;
    QPoint at;
    bool up;
  };
  const Case cases[] = {{"upper", {10, 4}, true}, {"lower", {10, 20}, false}, {"row 11", {3, 11}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    clock.Advance(1000);  // a press at any moment of the clock
    PressAt(c.at);
    EXPECT_TRUE(clicks.empty());  // nothing at the press
    clock.Advance(1050);
    Release(spin, c.at);
    EXPECT_EQ(Times(), (std::vector<std::int64_t>{400, 500, 600, 700, 800, 900, 1000, 1050}));
    EXPECT_EQ(Count(c.up), 8);
    EXPECT_FALSE(spin->RepeatRunning());
  }
}

// One click for a press released before the first repeat, whichever row
// of either half; 400 ms is the first repeat's moment.
TEST_F(SpinFixture, APressReleasedBeforeTheFirstRepeatGivesOneClick) {
  struct Case {
    QPoint at;
    bool up;
    int heldMs;
    std::size_t clicks;
  };
  const Case cases[] = {{{10, 0}, true, 50, 1},   {{10, 10}, true, 50, 1},   {{10, 11}, false, 50, 1},
                        {{10, 24}, false, 50, 1}, {{10, 4}, true, 399, 1},   {{10, 4}, true, 400, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.at.y() << ", held " << c.heldMs << " ms");
    clicks.clear();
    PressAt(c.at);
    clock.Advance(c.heldMs);
    Release(spin, c.at);
    clock.Advance(1000);  // no repeat comes after the release
    ASSERT_EQ(clicks.size(), c.clicks);
    EXPECT_EQ(Count(c.up), static_cast<int>(c.clicks));
  }
}

TEST_F(SpinFixture, DraggingOffCancelsAndDraggingBackResumes) {
  // Off the half before the first repeat: no repeat, no click at release.
  PressAt({10, 4});
  clock.Advance(100);
  MoveHeld(spin, {30, 4});
  EXPECT_FALSE(spin->RepeatRunning());
  clock.Advance(550);
  Release(spin, {30, 4});
  EXPECT_TRUE(clicks.empty());

  // Onto the other half counts as off: the press belongs to its half.
  PressAt({10, 4});
  MoveHeld(spin, {10, 20});
  clock.Advance(550);
  Release(spin, {10, 20});
  EXPECT_TRUE(clicks.empty());

  // Off at 250 ms, back at 620 ms: repeats resume on the press's schedule
  // (700, 800 ms), none is made up for the time away, and the release over
  // the half clicks once more.
  PressAt({10, 18});
  clock.Advance(250);
  MoveHeld(spin, {10, 40});
  clock.Advance(370);
  EXPECT_TRUE(clicks.empty());
  MoveHeld(spin, {12, 18});
  EXPECT_TRUE(spin->RepeatRunning());
  clock.Advance(230);
  Release(spin, {12, 18});
  EXPECT_EQ(Times(), (std::vector<std::int64_t>{700, 800, 850}));
  EXPECT_EQ(Count(false), 3);
}

// A loop busy from 450 to 730 ms after the press: the repeat due at 500
// comes late, once, at 730; the next one keeps the press's schedule (800).
TEST_F(SpinFixture, LateRepeatsAreNotMadeUp) {
  PressAt({10, 4});
  clock.Advance(450);
  clock.Stall(280);
  clock.Advance(120);
  Release(spin, {10, 4});
  EXPECT_EQ(Times(), (std::vector<std::int64_t>{400, 730, 800, 850}));
}

TEST_F(SpinFixture, HidingTheButtonEndsAHold) {
  PressAt({10, 4});
  spin->hide();
  EXPECT_EQ(spin->PressedHalf(), TSpinButton::kNone);
  EXPECT_FALSE(spin->RepeatRunning());
  clock.Advance(500);
  Release(spin, {10, 4});
  EXPECT_TRUE(clicks.empty());
}

// The window made while a clock is set runs on it: the player's ticks and
// a held spin button (amplitude 50, eight clicks up: 90) follow that clock
// alone.
TEST(WindowClock, TheWindowsTimerAndSpinButtonsReadIt) {
  ManualClock clock;
  UseWindowClock use(clock);
  TForm1 form{StartupPosition{}};
  Form1 = &form;
  form.show();
  EXPECT_EQ(form.Picture->FramesShown(), 0);
  clock.Advance(10);  // the first tick draws nothing
  EXPECT_EQ(form.Picture->FramesShown(), 0);
  clock.Advance(20 * 5);
  EXPECT_EQ(form.Picture->FramesShown(), 5);

  const QPoint upper(10, 4);
  Press(form.SpinButton2, upper);
  clock.Advance(1050);
  Release(form.SpinButton2, upper);
  EXPECT_EQ(form.Params.Amplitude, 90);
  Form1 = nullptr;
}

}  // namespace
}  // namespace quelmora::testing
