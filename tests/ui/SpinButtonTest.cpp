// The spin button's clicks in real time: a click per press and release, the
// repeat schedule of a held half counted from the press, a drag off the half
// that stops the repeats and cancels the release click, a drag back that
// resumes them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <vector>

#include "Controls.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

class SpinFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.resize(40, 40);
    spin = new TSpinButton(&parent);
    spin->setGeometry(0, 0, 20, 25);
    parent.show();
    QObject::connect(spin, &TSpinButton::OnUpClick, [this] { Record(true); });
    QObject::connect(spin, &TSpinButton::OnDownClick, [this] { Record(false); });
  }
  void Record(bool up) {
    clicks.push_back({up, clock.isValid() ? clock.elapsed() : -1});
  }
  void WaitUntil(qint64 ms) {
    while (clock.elapsed() < ms) QTest::qWait(static_cast<int>(std::min<qint64>(5, ms - clock.elapsed())));
  }
  int Count(bool up) const {
    int n = 0;
    for (const auto& c : clicks) n += c.up == up ? 1 : 0;
    return n;
  }

  struct Click {
    bool up;
    qint64 at;  // ms after the press
  };
  QWidget parent;
  TSpinButton* spin = nullptr;
  QElapsedTimer clock;
  std::vector<Click> clicks;
};

// Repeats come no earlier than 400, 500, ..., 1000 ms after the press, one
// each, and the release adds the eighth click. A hold whose release the
// machine delayed past 1100 ms, or whose repeats it held up by a whole
// period, does not measure the button and is tried again.
TEST_F(SpinFixture, HoldingForAboutASecondGivesEightClicks) {
  struct Case {
    const char* name;
    QPoint at;
    bool up;
  };
  const Case cases[] = {{"upper", {10, 4}, true}, {"lower", {10, 20}, false}, {"row 11", {3, 11}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool measured = false;
    for (int attempt = 0; attempt < 3 && !measured; ++attempt) {
      clicks.clear();
      clock.start();
      Press(spin, c.at);
      EXPECT_TRUE(clicks.empty());  // nothing at the press
      WaitUntil(1050);
      const qint64 held = clock.elapsed();
      Release(spin, c.at);
      bool late = held >= 1100;
      for (std::size_t i = 0; i + 1 < clicks.size(); ++i) late = late || clicks[i].at >= 400 + 100 * qint64(i) + 90;
      if (late) continue;
      measured = true;
      ASSERT_EQ(clicks.size(), 8u);
      for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(clicks[i].up, c.up);
        EXPECT_GE(clicks[i].at, 400 + 100 * qint64(i)) << "repeat " << i;
      }
      EXPECT_EQ(clicks[7].up, c.up);
      EXPECT_FALSE(spin->RepeatRunning());
    }
    EXPECT_TRUE(measured) << "the machine was too busy to time the hold";
  }
}

TEST_F(SpinFixture, AShortPressGivesOneClick) {
  struct Case {
    QPoint at;
    bool up;
  };
  for (const Case& c : {Case{{10, 0}, true}, Case{{10, 10}, true}, Case{{10, 11}, false}, Case{{10, 24}, false}}) {
    clicks.clear();
    clock.start();
    Press(spin, c.at);
    QTest::qWait(50);
    Release(spin, c.at);
    QTest::qWait(450);  // no repeat comes after the release
    ASSERT_EQ(clicks.size(), 1u) << c.at.y();
    EXPECT_EQ(clicks[0].up, c.up);
  }
}

TEST_F(SpinFixture, DraggingOffCancelsAndDraggingBackResumes) {
  // Off the half before the first repeat: no repeat, no click at release.
  clock.start();
  Press(spin, {10, 4});
  QTest::qWait(100);
  MoveHeld(spin, {30, 4});
  EXPECT_FALSE(spin->RepeatRunning());
  WaitUntil(650);
  Release(spin, {30, 4});
  EXPECT_TRUE(clicks.empty());

  // Onto the other half counts as off: the press belongs to its half.
  clock.start();
  Press(spin, {10, 4});
  MoveHeld(spin, {10, 20});
  WaitUntil(550);
  Release(spin, {10, 20});
  EXPECT_TRUE(clicks.empty());

  // Off at 250 ms, back at 620 ms: repeats resume on the press's schedule
  // (700, 800 ms), none is made up for the time away, and the release over
  // the half clicks once more. Retried when the machine delays the release
  // or a repeat by most of a period.
  bool measured = false;
  for (int attempt = 0; attempt < 3 && !measured; ++attempt) {
    clicks.clear();
    clock.start();
    Press(spin, {10, 18});
    WaitUntil(250);
    MoveHeld(spin, {10, 40});
    WaitUntil(620);
    EXPECT_TRUE(clicks.empty());
    MoveHeld(spin, {12, 18});
    EXPECT_TRUE(spin->RepeatRunning());
    WaitUntil(850);
    const qint64 held = clock.elapsed();
    Release(spin, {12, 18});
    if (held >= 900 || (!clicks.empty() && clicks.front().at >= 790)) continue;
    measured = true;
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_GE(clicks[0].at, 700);
    EXPECT_GE(clicks[1].at, 800);
    EXPECT_EQ(Count(false), 3);
  }
  EXPECT_TRUE(measured) << "the machine was too busy to time the hold";
}

TEST_F(SpinFixture, HidingTheButtonEndsAHold) {
  clock.start();
  Press(spin, {10, 4});
  spin->hide();
  EXPECT_EQ(spin->PressedHalf(), TSpinButton::kNone);
  QTest::qWait(500);
  Release(spin, {10, 4});
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace quelmora::testing
