// The panel's keyboard walk in the core, which the window and the page
// both follow: the order, what Tab stops at, what the arrows reach, what a
// spin button keeps, and the controls passed by.
#include <gtest/gtest.h>

#include <functional>

#include "KeyboardWalk.h"

namespace quelmora {
namespace {

using C = Control;

struct WalkCase {
  const char* what;
  std::function<void(PanelState&)> change;  // from the panel while playing a circle
  C from;
  WalkKey key;
  bool walks, moves;
  C to;
};

PanelState Playing() {
  PanelState s = DesignedPanelState();
  s.enabled[static_cast<int>(C::PlayButton)] = false;
  s.enabled[static_cast<int>(C::StepButton)] = true;
  return s;
}

void Hide(PanelState& s, C c) { s.visible[static_cast<int>(c)] = false; }

TEST(KeyboardWalk, WhereEachKeyTakesTheFocus) {
  const auto none = [](PanelState&) {};
  const WalkCase cases[] = {
      {"Tab from a spin button to the checked shape", none, C::RingNodesSpin, WalkKey::Tab, true, true, C::ShapeCircle},
      {"Tab passes the spin buttons", none, C::ShapeCircle, WalkKey::Tab, true, true, C::StepButton},
      {"Tab passes the disabled Folyamatos", none, C::StepButton, WalkKey::Tab, true, true, C::QuitButton},
      {"Tab round from the last", none, C::QuitButton, WalkKey::Tab, true, true, C::ShapeCircle},
      {"Shift+Tab back round", none, C::ShapeCircle, WalkKey::Backtab, true, true, C::QuitButton},
      {"Shift+Tab from a spin button", none, C::AmplitudeSpin, WalkKey::Backtab, true, true, C::ShapeCircle},
      {"Right to the next control, a spin button", none, C::ShapeString, WalkKey::Right, true, true, C::AmplitudeSpin},
      {"Down as Right", none, C::ShapeRectangle, WalkKey::Down, true, true, C::ShapeCircle},
      {"Left reaches an unchecked shape", none, C::ShapeCircle, WalkKey::Left, true, true, C::ShapeRectangle},
      {"Up as Left, round the start", none, C::RingNodesSpin, WalkKey::Left, true, true, C::QuitButton},
      {"a spin button keeps Up", none, C::SlowdownSpin, WalkKey::Up, false, false, C::SlowdownSpin},
      {"a spin button keeps Down", none, C::XNodesSpin, WalkKey::Down, false, false, C::XNodesSpin},
      {"a spin button passes Right on", none, C::XNodesSpin, WalkKey::Right, true, true, C::ShapeRectangle},
      {"hidden spin buttons are passed (the string)",
       [](PanelState& s) { Hide(s, C::RingNodesSpin); Hide(s, C::YNodesSpin); s.checked = wmString; },
       C::QuitButton, WalkKey::Right, true, true, C::XNodesSpin},
      {"Tab stops at the shape checked now", [](PanelState& s) { s.checked = wmRectangle; }, C::AmplitudeSpin,
       WalkKey::Backtab, true, true, C::ShapeRectangle},
      {"after Kilépés nothing takes the focus", [](PanelState& s) { s.closed = true; }, C::StepButton, WalkKey::Tab,
       true, false, C::StepButton},
      {"a label is no stop of the walk", none, C::AmplitudeCaption, WalkKey::Right, true, false, C::AmplitudeCaption},
  };
  for (const WalkCase& c : cases) {
    PanelState s = Playing();
    c.change(s);
    const Walk w = WalkFocus(c.from, c.key, s);
    EXPECT_EQ(w.walks, c.walks) << c.what;
    EXPECT_EQ(w.moves, c.moves) << c.what;
    EXPECT_EQ(w.to, c.to) << c.what << ": went to " << RowOf(w.to).name;
  }
}

// Walking round with the arrows visits every control that can take the
// focus once, in the keyboard's order, whatever is hidden or disabled.
TEST(KeyboardWalk, TheArrowsVisitEveryControlThatTakesTheFocusOnce) {
  PanelState s = Playing();
  Hide(s, C::RingNodesSpin);
  int visited = 0;
  C at = C::ShapeCircle;
  for (int step = 0; step < kTabStopCount; ++step) {
    const Walk w = WalkFocus(at, WalkKey::Right, s);
    ASSERT_TRUE(w.moves);
    EXPECT_TRUE(TakesFocus(w.to, s)) << RowOf(w.to).name;
    EXPECT_GT((RowOf(w.to).tabPosition - RowOf(at).tabPosition + kTabStopCount) % kTabStopCount, 0);
    at = w.to;
    if (at == C::ShapeCircle) break;
    ++visited;
  }
  EXPECT_EQ(at, C::ShapeCircle) << "back where it started";
  EXPECT_EQ(visited, kTabStopCount - 3) << "all but the hidden, the disabled and the start";
}

}  // namespace
}  // namespace quelmora
