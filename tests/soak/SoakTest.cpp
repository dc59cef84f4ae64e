// Long random use of the real window, the way a teacher uses it through a
// lesson: clicks on every spin half, holds (with drags off the half and
// back), clicks on the shape buttons, "Folyamatos" and "Egy lépés", keys on
// the focused control, repaints and timer ticks, in sessions that each open
// a window and end with a click on "Kilépés". After every action the window
// is checked: values in range and the circle cap, the cursor, every value
// caption, the bands of the shape, the play state, the frame shown against
// the frame the core renders, and cache slots against the same.
//
// QUELMORA_SOAK_SEED (default 20240611) picks the walk, QUELMORA_SOAK_EVENTS
// (default 40000) its length in checked actions. A failure prints the seed,
// the action's number and the actions before it.
//
// The long run (1,000,000 actions, about 4 minutes and 55 MB in a normal
// build), from the source tree's root:
//   cmake -S . -B build-soak -DQUELMORA_BUILD_BENCH=OFF
//   cmake --build build-soak -j2 --target soak_tests
//   QUELMORA_SOAK_EVENTS=1000000 build-soak/tests/soak/soak_tests --gtest_filter='RandomUse.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Input.h"
#include "SoakRig.h"

namespace quelmora::soak {
namespace {

// ---------------------------------------------------------------- settings

struct Settings {
  // Used when QUELMORA_SOAK_SEED is unset; the same seed replays the same walk.
  std::uint64_t seed = 20240611;
  // The coverage demands at the end of the test apply from 20000 actions on, so a run of this
  // default length must meet them.
  long events = 40000;
};

// An unset variable keeps the default in out and counts as success. strtoull with base 0 also
// takes hexadecimal (0x...) and octal (leading 0) text. Empty text, a leading minus (which
// strtoull would turn into a huge unsigned value), trailing characters and values beyond unsigned
// long long are refused with a message naming the variable.
bool ReadNumber(const char* name, std::uint64_t& out, std::string& error) {
  const char* text = std::getenv(name);
  if (!text) return true;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 0);
  if (*text == '\0' || *text == '-' || *end != '\0' || errno == ERANGE) {
    error = std::string(name) + "=\"" + text + "\" is not a whole number";
    return false;
  }
  out = v;
  return true;
}

bool ReadSettings(Settings& s, std::string& error) {
  // Events goes through a 64-bit temporary so an oversized number meets the range check instead of
  // being cut down; the upper limit 100000000 fits any long.
  std::uint64_t events = static_cast<std::uint64_t>(s.events);
  if (!ReadNumber("QUELMORA_SOAK_SEED", s.seed, error) || !ReadNumber("QUELMORA_SOAK_EVENTS", events, error))
    return false;
  if (events == 0 || events > 100000000) {
    error = "QUELMORA_SOAK_EVENTS must lie in 1..100000000";
    return false;
  }
  s.events = static_cast<long>(events);
  return true;
}

// ---------------------------------------------------------------- input

using testing::Click;
using testing::MoveHeld;
using testing::Press;
using testing::Release;

// Both events go straight to the widget with sendEvent, synchronously; Space carries the text " "
// as a real key press does, other keys none.
void SendKey(QWidget* w, int key) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Keys outside the list print their Qt code, so a history line stays readable for any key.
std::string KeyName(int key) {
  switch (key) {
    case Qt::Key_Up: return "Up";
    case Qt::Key_Down: return "Down";
    case Qt::Key_Left: return "Left";
    case Qt::Key_Right: return "Right";
    case Qt::Key_Space: return "Space";
    case Qt::Key_Return: return "Return";
    case Qt::Key_Tab: return "Tab";
  }
  return "key " + std::to_string(key);
}

// A spin button is 20 x 25: the upper half takes rows 0..11 and the lower
// half rows 11..24, lying on top where they meet.
QPoint PointOnHalf(Rng& rng, bool upper) {
  // Row 11 is drawn only for the lower half, which lies on top there, so a point for the upper
  // half comes from rows 0..10.
  return QPoint(rng.Between(0, 19), upper ? rng.Between(0, 10) : rng.Between(11, 24));
}
// A point the pointer can be dragged to that is not on the half: the other
// half, or outside the button.
QPoint PointOffHalf(Rng& rng, bool upper) {
  // Three equally likely places: the other half; left of the button (x -30..-1) or right of it (x
  // 20..50) at any row; or above the upper half (y -30..-1) or below the lower half (y 25..55) at
  // any column of the button.
  switch (rng.Below(3)) {
    case 0: return PointOnHalf(rng, !upper);
    case 1: return QPoint(rng.OneIn(2) ? -rng.Between(1, 30) : 20 + rng.Between(0, 30), rng.Between(0, 24));
    default: return QPoint(rng.Between(0, 19), upper ? -rng.Between(1, 30) : 25 + rng.Between(0, 30));
  }
}

// Any pixel of the widget, so clicks land all over it rather than in the middle.
QPoint PointIn(Rng& rng, const QWidget* w) { return QPoint(rng.Between(0, w->width() - 1), rng.Between(0, w->height() - 1)); }

// Radio numbers follow Panel's checks: 1 circle, 2 rectangle, any other the string.
TWaveMode ShapeOf(int radio) { return radio == 1 ? wmCircle : radio == 2 ? wmRectangle : wmString; }

// ---------------------------------------------------------------- the walk

enum class Mood { kWatch, kFiddle, kStepper };
// The actions Step can choose from; a kTick drawn while the timer is off becomes a button click.
enum class Act { kTick, kSpinClick, kHold, kRadio, kButton1, kButton2, kKey, kIdle };
// The state a session steers the window into before closing it.
enum class Target { kInPass, kInReplay, kStopped };

// One entry of a mood table: the action's share out of the table's total.
struct Weight {
  Act act;
  int weight;
};

// Each table sums to 100, so weights read as percents: in the stepper table a click on "Egy lépés"
// comes 46 times in 100, in the watch table a tick 80. The tables are built once and live for the
// whole run.
const std::vector<Weight>& WeightsOf(Mood m) {
  // Watching: mostly ticks, so that passes complete and replay runs long.
  static const std::vector<Weight> watch = {{Act::kTick, 80}, {Act::kSpinClick, 3}, {Act::kHold, 1},
                                            {Act::kRadio, 3},  {Act::kButton1, 2},   {Act::kButton2, 2},
                                            {Act::kKey, 6},    {Act::kIdle, 3}};
  // Fiddling: the panel, with some ticks in between.
  static const std::vector<Weight> fiddle = {{Act::kTick, 15}, {Act::kSpinClick, 38}, {Act::kHold, 10},
                                             {Act::kRadio, 10}, {Act::kButton1, 3},    {Act::kButton2, 4},
                                             {Act::kKey, 17},   {Act::kIdle, 3}};
  // Stepping by hand while stopped.
  static const std::vector<Weight> stepper = {{Act::kTick, 5},  {Act::kSpinClick, 15}, {Act::kHold, 3},
                                              {Act::kRadio, 7}, {Act::kButton1, 4},    {Act::kButton2, 46},
                                              {Act::kKey, 15},  {Act::kIdle, 5}};
  // Each mood maps to one table; every value outside kWatch and kFiddle gets the stepper table.
  return m == Mood::kWatch ? watch : m == Mood::kFiddle ? fiddle : stepper;
}

// Runs sessions over one window at a time. The seeded generator, the reference frames and the
// action count are shared by all sessions; the coverage is handed to each session's checker at its
// start and taken back at its end, so the counters add up over the run. Each action takes a
// snapshot, acts, and goes through Check, which ends the walk at the first broken rule.
class Walk {
 public:
  // Settings, generator and reference frames are held by reference and must outlive the walk.
  Walk(const Settings& s, Rng& rng, ReferenceFrames& refs) : settings_(s), rng_(rng), refs_(refs) {}

  // Opens a window, runs about `length` actions, steers towards `target`
  // and closes the window with "Kilépés". False after the first broken rule.
  bool Session(int index, long length, Target target);

  // Checked actions over all sessions, plus each session's closing click; the test's loop stops on
  // it.
  long events = 0;
  // Only the first hold of a session is held in real time, and only while this stays positive, so
  // a run holds in real time at most four times.
  long realHoldsLeft = 4;
  // Sessions ended in each state, counted by the state at the close, which need not be the target
  // when steering ran out.
  long closedInPass = 0, closedInReplay = 0, closedStopped = 0;
  // Sum over the sessions finished so far; while a session runs, its counts live in the checker.
  Coverage coverage;

 private:
  bool Check(const Snapshot& before, const Intent& in, const std::string& what);
  bool Fail(const std::vector<std::string>& faults, const std::string& what);
  bool Step();
  bool Tick();
  bool SpinClick();
  bool Hold();
  bool RealHold(int spin, bool upper);
  bool RadioClick();
  bool ButtonClick(bool first);
  bool Key();
  bool Idle();
  bool Close();
  TSpinButton* SpinOf(int s) const;
  std::string NameOf(const QWidget* w) const;
  int VisibleSpin();
  bool InState(Target t) const;

  const Settings& settings_;
  Rng& rng_;
  ReferenceFrames& refs_;
  // Destroyed only after checker_, which holds a reference to this form; Session resets them in
  // that order.
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<WindowChecker> checker_;
  // Redrawn at random in Step and set by Session when steering to a target.
  Mood mood_ = Mood::kWatch;
  int session_ = 0;
  // Keeps real holds to one per session.
  bool heldThisSession_ = false;
  // The last 40 action lines, printed with a failure.
  std::deque<std::string> history_;
};

// s must lie in 1..5; the array is indexed without a check.
TSpinButton* Walk::SpinOf(int s) const {
  TSpinButton* spins[] = {form_->SpinButton1, form_->SpinButton2, form_->SpinButton3, form_->SpinButton4,
                          form_->SpinButton5};
  return spins[s - 1];
}

// Widgets outside the list are named by their Qt class name.
std::string Walk::NameOf(const QWidget* w) const {
  const TForm1& f = *form_;
  const struct {
    const QWidget* w;
    const char* name;
  } names[] = {{f.SpinButton1, "SpinButton1"},   {f.SpinButton2, "SpinButton2"},   {f.SpinButton3, "SpinButton3"},
               {f.SpinButton4, "SpinButton4"},   {f.SpinButton5, "SpinButton5"},   {f.RadioButton1, "RadioButton1"},
               {f.RadioButton2, "RadioButton2"}, {f.RadioButton3, "RadioButton3"}, {f.Button1, "Button1"},
               {f.Button2, "Button2"},           {f.Button3, "Button3"}};
  for (const auto& n : names)
    if (n.w == w) return n.name;
  return w->metaObject()->className();
}

// Draws until a visible spin comes up; SpinButton1, 2 and 4 must be visible with every shape under
// Panel's rules, so the loop ends while those rules hold.
int Walk::VisibleSpin() {
  for (;;) {
    const int s = rng_.Between(1, 5);
    if (SpinOf(s)->isVisible()) return s;
  }
}

// kStopped looks only at the timer: stopped in a pass and stopped in replay both count.
bool Walk::InState(Target t) const {
  const bool timer = form_->Timer1->Enabled();
  switch (t) {
    case Target::kInPass: return timer && form_->Params.NeedsRender;
    case Target::kInReplay: return timer && !form_->Params.NeedsRender;
    case Target::kStopped: return !timer;
  }
  return false;
}

// The action line is recorded before checking so a failure report ends with the failing action
// itself.
bool Walk::Check(const Snapshot& before, const Intent& in, const std::string& what) {
  ++events;
  std::ostringstream line;
  line << "#" << events << " " << what;
  history_.push_back(line.str());
  if (history_.size() > 40) history_.pop_front();
  // Every 500th action checks all cache slots and, when nothing broke, grabs the screen too; the
  // others sample two slots, which keeps the long run fast.
  const bool full = events % 500 == 0;
  std::vector<std::string> faults = checker_->After(before, in, full ? SlotSample::kAll : SlotSample::kTwo, rng_);
  if (full && faults.empty()) faults = checker_->ScreenMatchesShownFrame();
  if (!faults.empty()) return Fail(faults, what);
  return true;
}

// ADD_FAILURE records a non-fatal failure; returning false is what ends the session and, through
// the test's loop, the walk. The message repeats seed and length as environment settings, so the
// same walk can be run again.
bool Walk::Fail(const std::vector<std::string>& faults, const std::string& what) {
  std::ostringstream m;
  m << "soak broke a rule: seed " << settings_.seed << " (QUELMORA_SOAK_SEED=" << settings_.seed
    << " QUELMORA_SOAK_EVENTS=" << settings_.events << "), session " << session_ << ", action #" << events << ": "
    << what << "\n";
  for (const std::string& f : faults) m << "  - " << f << "\n";
  m << "last actions:\n";
  for (const std::string& h : history_) m << "  " << h << "\n";
  ADD_FAILURE() << m.str();
  return false;
}

// The handler is called through the global Form1, which Session points at this window; the timer
// is manual, so this is the walk's only source of ticks.
bool Walk::Tick() {
  const Snapshot b = checker_->Take();
  Form1->Timer1Timer();
  // Counted before the check, so a first tick whose check fails still counts.
  if (b.firstTick) ++checker_->coverage.firstTicks;
  return Check(b, Intent::Of(Intent::kTick), b.firstTick ? "first tick" : "tick");
}

// The spin, half and point are drawn first and the snapshot taken after, so only the click falls
// between snapshot and check.
bool Walk::SpinClick() {
  const int s = VisibleSpin();
  const bool upper = rng_.OneIn(2);
  const QPoint p = PointOnHalf(rng_, upper);
  const Snapshot b = checker_->Take();
  Click(SpinOf(s), p);
  std::ostringstream what;
  what << "click on the " << (upper ? "upper" : "lower") << " half of SpinButton" << s << " at (" << p.x() << ", "
       << p.y() << ")";
  return Check(b, Intent::Spin(s, upper), what.str());
}

// A hold: the press, then repeats (the half's click signal, as its repeat
// timer sends it), ticks of the running animation, drags off the half and
// back, and the release on the half (one more click) or off it (none).
bool Walk::Hold() {
  const int s = VisibleSpin();
  const bool upper = rng_.OneIn(2);
  TSpinButton* spin = SpinOf(s);
  const std::string name = std::string(upper ? "upper" : "lower") + " half of SpinButton" + std::to_string(s);
  // The first hold of the first sessions is held in real time.
  if (realHoldsLeft > 0 && !heldThisSession_) {
    heldThisSession_ = true;
    return RealHold(s, upper);
  }

  // A press alone changes nothing: clicks come from repeats or from the release.
  Snapshot b = checker_->Take();
  Press(spin, PointOnHalf(rng_, upper));
  if (!Check(b, Intent::Nothing(), "press on the " + name)) return false;
  // The press must have taken hold of the half it was aimed at, else the repeats and releases
  // below would be checked against the wrong half.
  if (spin->PressedHalf() != (upper ? TSpinButton::kUpper : TSpinButton::kLower))
    return Fail({"the press did not take hold of the half"}, "press on the " + name);
  // Tracks whether the pointer is on the held half; repeats are sent only while it is.
  bool over = true;
  const int inner = rng_.Between(1, 12);
  for (int i = 0; i < inner; ++i) {
    // Per round r 0..5 sends a repeat (when on the half), 6..7 a tick (when playing), 8 a drag off
    // (when on), 9 a drag back (when off); a round whose condition fails does nothing and is not
    // checked, so a hold has at most 12 checked inner actions.
    const std::uint32_t r = rng_.Below(10);
    if (r <= 5 && over) {
      b = checker_->Take();
      // The repeat is the half's click signal emitted directly, as the repeat timer would send it,
      // without waiting real time.
      if (upper)
        emit spin->OnUpClick();
      else
        emit spin->OnDownClick();
      ++checker_->coverage.repeatClicks;
      if (!Check(b, Intent::Spin(s, upper), "repeat of the held " + name)) return false;
    } else if (r <= 7 && form_->Timer1->Enabled()) {
      if (!Tick()) return false;
    } else if (r == 8 && over) {
      b = checker_->Take();
      MoveHeld(spin, PointOffHalf(rng_, upper));
      over = false;
      if (!Check(b, Intent::Nothing(), "drag off the held " + name)) return false;
    } else if (r == 9 && !over) {
      b = checker_->Take();
      MoveHeld(spin, PointOnHalf(rng_, upper));
      over = true;
      if (!Check(b, Intent::Nothing(), "drag back onto the held " + name)) return false;
    }
  }
  b = checker_->Take();
  // A release on the half gives one more click; off the half it cancels, and nothing may change.
  if (over) {
    Release(spin, PointOnHalf(rng_, upper));
    return Check(b, Intent::Spin(s, upper), "release on the held " + name);
  }
  Release(spin, PointOffHalf(rng_, upper));
  ++checker_->coverage.cancelledReleases;
  return Check(b, Intent::Nothing(), "release off the held " + name);
}

// A hold in real time: the button's own repeat timer clicks, then a drag
// off, during which it must stay quiet, and the release.
bool Walk::RealHold(int s, bool upper) {
  // Lowered for each real hold, so at most four run in the whole walk.
  --realHoldsLeft;
  ++checker_->coverage.realHolds;
  TSpinButton* spin = SpinOf(s);
  const std::string name = std::string(upper ? "upper" : "lower") + " half of SpinButton" + std::to_string(s);
  Snapshot b = checker_->Take();
  Press(spin, PointOnHalf(rng_, upper));
  if (!Check(b, Intent::Nothing(), "press on the " + name + " (real hold)")) return false;
  // 420..650 ms of real time: with Timer1 manual, only the spin's own repeat timer acts during the
  // wait, and kSpinRepeats accepts any number of clicks in the half's direction, none included.
  const int ms = rng_.Between(420, 650);
  b = checker_->Take();
  QTest::qWait(ms);
  if (!Check(b, Intent::Spin(s, upper, Intent::kSpinRepeats), "hold of the " + name + " for " + std::to_string(ms) + " ms"))
    return false;
  const bool dragOff = rng_.OneIn(2);
  if (dragOff) {
    b = checker_->Take();
    MoveHeld(spin, PointOffHalf(rng_, upper));
    // While the pointer is off the half the repeat timer must not click, so 250 ms of waiting must
    // leave every value as it was.
    QTest::qWait(250);
    if (!Check(b, Intent::Nothing(), "drag off the held " + name + " and wait 250 ms")) return false;
    b = checker_->Take();
    Release(spin, PointOffHalf(rng_, upper));
    ++checker_->coverage.cancelledReleases;
    return Check(b, Intent::Nothing(), "release off the " + name);
  }
  b = checker_->Take();
  Release(spin, PointOnHalf(rng_, upper));
  return Check(b, Intent::Spin(s, upper), "release on the " + name);
}

bool Walk::RadioClick() {
  // A click anywhere on the radio's area; the expected shape comes from ShapeOf with the same
  // number.
  const int r = rng_.Between(1, 3);
  QWidget* radio = r == 1 ? static_cast<QWidget*>(form_->RadioButton1)
                   : r == 2 ? static_cast<QWidget*>(form_->RadioButton2)
                            : static_cast<QWidget*>(form_->RadioButton3);
  const QPoint p = PointIn(rng_, radio);
  const Snapshot b = checker_->Take();
  Click(radio, p);
  return Check(b, Intent::Radio(ShapeOf(r)), "click on RadioButton" + std::to_string(r));
}

// The intent is play or step even for a disabled button: PlayState and StepExpected decide from
// the snapshot whether the click should do anything. The history line says "(disabled)" only when
// the button was disabled both before and after the click.
bool Walk::ButtonClick(bool first) {
  QWidget* button = first ? static_cast<QWidget*>(form_->Button1) : static_cast<QWidget*>(form_->Button2);
  const Snapshot b = checker_->Take();
  Click(button, PointIn(rng_, button));
  return Check(b, Intent::Of(first ? Intent::kPlay : Intent::kStep),
               std::string("click on ") + (first ? "Button1" : "Button2") +
                   (button->isEnabled() || (first ? b.button1 : b.button2) ? "" : " (disabled)"));
}

// A key on the focused control of the panel. "Kilépés" only gets keys that
// move the focus: it closes the window last.
bool Walk::Key() {
  // Only widgets of the panel's tab order are used; when the focus is elsewhere, hidden or
  // disabled, a random usable widget from the order takes it.
  const std::vector<QWidget*>& order = form_->PanelTabOrder();
  QWidget* w = form_->focusWidget();
  auto usable = [&](QWidget* c) {
    return c && c->isVisible() && c->isEnabled() && std::find(order.begin(), order.end(), c) != order.end();
  };
  if (!usable(w)) {
    do w = order[rng_.Below(static_cast<std::uint32_t>(order.size()))];
    while (!usable(w));
    w->setFocus(Qt::OtherFocusReason);
  }
  static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                             Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab};
  int key;
  // For Button3, Space and Return are redrawn until a focus key comes up, so a key never ends the
  // session early.
  do key = keys[rng_.Below(7)];
  while (w == form_->Button3 && (key == Qt::Key_Space || key == Qt::Key_Return));

  // Expected effect by widget and key: Up or Space on a spin clicks its upper half, Down its lower
  // half; Space on a radio chooses its shape; Space or Return on Button1 or Button2 plays or
  // steps. Every other pair, Tab included, must change nothing, e.g. Left on SpinButton2.
  Intent in = Intent::Nothing();
  for (int s = 1; s <= 5; ++s)
    if (w == SpinOf(s)) {
      if (key == Qt::Key_Up || key == Qt::Key_Space) in = Intent::Spin(s, true);
      if (key == Qt::Key_Down) in = Intent::Spin(s, false);
    }
  const bool press = key == Qt::Key_Space || key == Qt::Key_Return;
  if (key == Qt::Key_Space && w == form_->RadioButton1) in = Intent::Radio(wmCircle);
  if (key == Qt::Key_Space && w == form_->RadioButton2) in = Intent::Radio(wmRectangle);
  if (key == Qt::Key_Space && w == form_->RadioButton3) in = Intent::Radio(wmString);
  if (press && w == form_->Button1) in = Intent::Of(Intent::kPlay);
  if (press && w == form_->Button2) in = Intent::Of(Intent::kStep);
  // Counted before the check, whatever the key then does, e.g. Space on the disabled Button1.
  if (in.kind != Intent::kNothing) ++checker_->coverage.keyClicks;

  const Snapshot b = checker_->Take();
  SendKey(w, key);
  return Check(b, in, KeyName(key) + " on " + NameOf(w));
}

bool Walk::Idle() {
  const Snapshot b = checker_->Take();
  // Runs pending events such as repaints; nothing may change, since the manual Timer1 sends no
  // ticks.
  QApplication::processEvents();
  return Check(b, Intent::Nothing(), "the message loop runs (repaints)");
}

bool Walk::Step() {
  // Once in 50 actions on average the mood is redrawn: watching 5 in 10, fiddling 3 in 10,
  // stepping 2 in 10.
  if (rng_.OneIn(50)) {
    const std::uint32_t m = rng_.Below(10);
    mood_ = m < 5 ? Mood::kWatch : m < 8 ? Mood::kFiddle : Mood::kStepper;
  }
  const std::vector<Weight>& weights = WeightsOf(mood_);
  int total = 0;
  for (const Weight& w : weights) total += w.weight;
  // pick is taken down the table until it falls inside an entry: in the fiddle table pick 20
  // passes the 15 of kTick, leaving 5, which falls in kSpinClick's 38. As pick is below the total,
  // the loop always breaks.
  int pick = static_cast<int>(rng_.Below(static_cast<std::uint32_t>(total)));
  Act act = weights.back().act;
  for (const Weight& w : weights) {
    if (pick < w.weight) {
      act = w.act;
      break;
    }
    pick -= w.weight;
  }
  // No tick comes from a stopped timer: someone watching presses play, and
  // someone stepping presses "Egy lépés".
  if (act == Act::kTick && !form_->Timer1->Enabled()) act = mood_ == Mood::kStepper ? Act::kButton2 : Act::kButton1;
  // Each action returns false on a broken rule, which ends the session.
  switch (act) {
    case Act::kTick: return Tick();
    case Act::kSpinClick: return SpinClick();
    case Act::kHold: return Hold();
    case Act::kRadio: return RadioClick();
    case Act::kButton1: return ButtonClick(true);
    case Act::kButton2: return ButtonClick(false);
    case Act::kKey: return Key();
    case Act::kIdle: return Idle();
  }
  return true;
}

// The close is not passed through the checker: the window is gone, so its rules are checked here.
bool Walk::Close() {
  // Frames shown before the close; nothing arriving after it may add one.
  const int shown = form_->Picture->FramesShown();
  Click(form_->Button3, PointIn(rng_, form_->Button3));
  ++events;
  history_.push_back("#" + std::to_string(events) + " click on Button3");
  std::vector<std::string> f;
  if (!form_->Closed()) f.push_back("\"Kilépés\" did not close the window");
  if (form_->isVisible()) f.push_back("the window is still visible");
  if (!form_->ThePlayer().Released()) f.push_back("the frame cache was not released");
  if (form_->Timer1 != nullptr) f.push_back("Timer1 outlived the close");
  // Handlers reached after the close, as late timer or button events would reach them, must show
  // nothing; they are called through Form1, which still points at this window.
  if (f.empty()) {
    // Whatever still arrives does nothing.
    Form1->Timer1Timer();
    Form1->Button2Click();
    Form1->Button1Click();
    QApplication::processEvents();
    if (form_->Picture->FramesShown() != shown) f.push_back("a frame was shown after the close");
  }
  if (!f.empty()) return Fail(f, "click on Button3");
  return true;
}

bool Walk::Session(int index, long length, Target target) {
  session_ = index;
  heldThisSession_ = false;
  StartupPosition startup;
  // Half the sessions pass a startup position, x 0..500 and y 0..400, where the checker expects
  // the window after the first tick; the rest use the form's default.
  if (rng_.OneIn(2)) startup = StartupPosition{true, rng_.Between(0, 500), rng_.Between(0, 400)};
  form_ = std::make_unique<TForm1>(startup);
  // Tick and Close call handlers through the global Form1, so it must point at the live window.
  Form1 = form_.get();
  // Set before show, since play starts at activation (checked below) and every tick must come from
  // the walk.
  form_->Timer1->SetManual(true);  // ticks come from the walk
  form_->show();
  checker_ = std::make_unique<WindowChecker>(*form_, refs_, startup);
  // Coverage carries on from earlier sessions.
  checker_->coverage = coverage;

  const WaveParameters& p = form_->Params;
  std::vector<std::string> f;
  if (!form_->Activated()) f.push_back("showing the window did not activate it");
  // The defaults: circle, slowdown 20, amplitude 50, all node counts 0, a pass at frame 0.
  if (p.Mode != wmCircle || p.Slowdown != 20 || p.Amplitude != 50 || p.XNodes || p.YNodes || p.RingNodes ||
      !p.NeedsRender || p.FramePos != 0)
    f.push_back("the window did not start from the defaults");
  // Play starts by itself: timer on at 10 ms and Button1 disabled.
  if (!form_->Timer1->Enabled() || form_->Timer1->Interval() != 10 || form_->Button1->isEnabled())
    f.push_back("play did not start at activation");
  const Snapshot start = checker_->Take();
  // The full check of the start state, every slot included, runs only when the start-up values
  // were right.
  if (f.empty()) f = checker_->After(start, Intent::Nothing(), SlotSample::kAll, rng_);
  bool ok = f.empty() ? true : Fail(f, "start-up");

  // The length counts checked actions from the action count at the session's start.
  const long end = events + length;
  while (ok && events < end) ok = Step();
  // Then towards the state the window is to be closed in.
  mood_ = target == Target::kInPass ? Mood::kFiddle : target == Target::kInReplay ? Mood::kWatch : Mood::kStepper;
  // Steering lasts at most 400 actions; if the state is not reached, the session closes where it
  // stands.
  for (int extra = 0; ok && extra < 400 && !InState(target); ++extra) ok = Step();
  if (ok) {
    closedInPass += InState(Target::kInPass);
    closedInReplay += InState(Target::kInReplay);
    closedStopped += InState(Target::kStopped);
    ok = Close();
  }
  // Coverage goes back to the walk before the checker holding it is destroyed.
  coverage = checker_->coverage;
  // The checker goes before the form it refers to, and Form1 is cleared so no handler call reaches
  // the freed window.
  checker_.reset();
  form_.reset();
  Form1 = nullptr;
  return ok;
}

// ---------------------------------------------------------------- the test

TEST(RandomUse, EveryRuleHoldsAfterEveryActionOfALongRandomWalk) {
  Settings s;
  std::string error;
  // A bad environment value stops the test with the message from ReadNumber or ReadSettings.
  ASSERT_TRUE(ReadSettings(s, error)) << error;
  // Printed first and flushed so the seed is in the log even if the run crashes or hangs.
  std::printf("soak: seed %llu, %ld actions\n", static_cast<unsigned long long>(s.seed), s.events);
  std::fflush(stdout);
  QElapsedTimer clock;
  clock.start();

  Rng rng(s.seed);
  // One reference cache serves all sessions, so frames are rendered when first needed and reused;
  // the final line reports how many were rendered.
  ReferenceFrames refs;
  Walk walk(s, rng, refs);
  const Target targets[] = {Target::kInPass, Target::kInReplay, Target::kStopped};
  int sessions = 0;
  bool ok = true;
  // Sessions take 1500..6000 actions each, cut to what is left; steering and the close may take
  // the count past the setting.
  while (ok && walk.events < s.events) {
    const long left = s.events - walk.events;
    const long length = std::min<long>(left, rng.Between(1500, 6000));
    // Targets rotate pass, replay, stopped, so every third session aims at each state.
    ok = walk.Session(sessions, length, targets[sessions % 3]);
    ++sessions;
  }
  std::printf("soak: seed %llu, %ld actions in %d sessions, %.1f s, %ld reference frames rendered\n"
              "soak: closed in a pass %ld, in replay %ld, stopped %ld\nsoak: %s\n",
              static_cast<unsigned long long>(s.seed), walk.events, sessions, clock.elapsed() / 1000.0,
              refs.Renders(), walk.closedInPass, walk.closedInReplay, walk.closedStopped,
              walk.coverage.Describe().c_str());
  // A broken rule stops the test here, before the coverage demands.
  ASSERT_TRUE(ok);

  // A walk of the default length must have been where the faults hide.
  if (s.events < 20000) return;
  // Every counter must be positive: a walk that never, say, completed a pass or closed in replay
  // has not tried those paths.
  const Coverage& c = walk.coverage;
  const struct {
    const char* what;
    long count;
  } reached[] = {{"render steps", c.renderSteps},
                 {"replay steps", c.replaySteps},
                 {"steps while stopped", c.stepsWhileStopped},
                 {"completed passes", c.passesCompleted},
                 {"shape changes in a pass", c.shapeChangesInPass},
                 {"shape changes in replay", c.shapeChangesInReplay},
                 {"shape changes while stopped", c.shapeChangesStopped},
                 {"value changes in replay", c.changesInReplay},
                 {"rewinds by a click that changed nothing", c.rewindsWithoutChange},
                 {"clicks by key", c.keyClicks},
                 {"repeat clicks", c.repeatClicks},
                 {"cancelled releases", c.cancelledReleases},
                 {"real holds", c.realHolds},
                 {"closes in a pass", walk.closedInPass},
                 {"closes in replay", walk.closedInReplay},
                 {"closes while stopped", walk.closedStopped}};
  for (const auto& r : reached) EXPECT_GT(r.count, 0) << "the walk never reached: " << r.what;
}

// ---------------------------------------------------------------- the checker

// Each rule of the checker must be able to fail: a window brought into a
// known state, one fault planted by hand, and the rule that must report it.
struct Planted {
  // Becomes the instance's test name through the name generator of INSTANTIATE_TEST_SUITE_P.
  const char* name;
  // The first tick shows no frame, so 20 ticks give 19 steps: the 16-frame pass completes and
  // replay stands at FramePos 3; 7 ticks leave a pass at FramePos 6, 3 ticks a pass at 2.
  int ticks;       // ticks before the fault, including the first
  bool stop;       // then "Egy lépés" once (stops play)
  // Changes the window by hand and returns the intent the checker is told the action had.
  std::function<Intent(TForm1&)> plant;
  const char* reported;  // part of the message; empty: nothing may be reported
};

class PlantedFault : public ::testing::TestWithParam<Planted> {};

// The window uses the default startup, so the first tick expects the default position.
TEST_P(PlantedFault, IsReported) {
  const Planted& c = GetParam();
  TForm1 form;
  Form1 = &form;
  form.Timer1->SetManual(true);
  form.show();
  ReferenceFrames refs;
  WindowChecker checker(form, refs, StartupPosition{});
  Rng rng(1);
  // Each setup tick is checked with every slot, so a broken setup is told apart from the planted
  // fault.
  for (int i = 0; i < c.ticks; ++i) {
    const Snapshot b = checker.Take();
    form.Timer1Timer();
    const auto f = checker.After(b, Intent::Of(Intent::kTick), SlotSample::kAll, rng);
    ASSERT_TRUE(f.empty()) << "tick " << i << ": " << f.front();
  }
  if (c.stop) {
    const Snapshot b = checker.Take();
    // A programmatic click on Button2 while playing: a step intent that stops play without
    // stepping, leaving the cursor where the ticks put it.
    form.Button2->click();
    const auto f = checker.After(b, Intent::Of(Intent::kStep), SlotSample::kAll, rng);
    ASSERT_TRUE(f.empty()) << f.front();
  }
  const Snapshot before = checker.Take();
  const Intent intent = c.plant(form);
  // Screen faults are appended to the rule faults; for cases that plant nothing both must be
  // empty.
  std::vector<std::string> faults = checker.After(before, intent, SlotSample::kAll, rng);
  const std::vector<std::string> screen = checker.ScreenMatchesShownFrame();
  faults.insert(faults.end(), screen.begin(), screen.end());

  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  // An empty reported text demands no message at all; otherwise the text must occur in one of
  // them.
  if (std::string(c.reported).empty()) {
    EXPECT_TRUE(faults.empty()) << all;
  } else {
    EXPECT_NE(all.find(c.reported), std::string::npos) << "expected a report containing \"" << c.reported
                                                      << "\", got:" << all;
  }
  // Cleared so no later test reaches this stack window through Form1.
  Form1 = nullptr;
}

// XOR with 0x00FFFFFF inverts the colour bits and keeps alpha, so the pixel always differs from
// what it was.
void FlipPixel(Raster& r, int x, int y) { r.SetPixel(x, y, r.Pixel(x, y) ^ 0x00FFFFFFu); }

// Each case relies on the state its ticks leave: 3 ticks a pass at FramePos 2, 5 ticks and a stop
// a stopped pass at 4, 9 ticks and a stop a stopped pass at 8, 20 ticks replay at FramePos 3.
// Faults that change a value also set its caption, so the early return after Ranges and Panel does
// not hide the rule under test.
const Planted kPlanted[] = {
    {"NothingPlantedInReplay", 20, false, [](TForm1&) { return Intent::Nothing(); }, ""},
    {"NothingPlantedWhileStopped", 9, true, [](TForm1&) { return Intent::Nothing(); }, ""},
    {"StaleSlotInReplay", 20, false,
     [](TForm1& f) {
       // Slot 5 lies in the complete replay cache, so the full sample must find it.
       FlipPixel(f.ThePlayer().Frame(5), 150, 170);
       return Intent::Nothing();
     },
     "slot 5 does not hold frame 5"},
    {"StaleSlotInAPass", 7, false,
     [](TForm1& f) {
       // Slot 2 lies before FramePos 6, so it counts as current during the pass.
       FlipPixel(f.ThePlayer().Frame(2), 150, 170);
       return Intent::Nothing();
     },
     "slot 2 does not hold frame 2"},
    {"ValueCaption", 3, false,
     [](TForm1& f) {
       f.Label7->SetCaption(QStringLiteral("55"));
       return Intent::Nothing();
     },
     "Label7 (amplitude) reads \"55\" for 50"},
    {"BandOfTheWrongShape", 3, false,
     [](TForm1& f) {
       f.Label8->setVisible(false);
       return Intent::Nothing();
     },
     "Label8 visible is false with the circle"},
    {"CaptionOfTheWrongShape", 3, false,
     [](TForm1& f) {
       f.Label4->SetCaption(QStringLiteral("x csomópont"));
       return Intent::Nothing();
     },
     "Label4 reads"},
    {"CircleCap", 3, false,
     [](TForm1& f) {
       // The caption is kept in step so only the cap rule reports, not the label rule.
       f.Params.XNodes = 2;
       f.Label9->SetCaption(QStringLiteral("2"));
       return Intent::Nothing();
     },
     "circle cap is broken"},
    {"CursorOutOfRange", 3, false,
     [](TForm1& f) {
       f.Params.FramePos = 16;
       return Intent::Nothing();
     },
     "FramePos 16 outside 0..15"},
    {"FormulaOfTheWrongShape", 3, false,
     [](TForm1& f) {
       f.Params.FormulaText = kFormulaString;
       return Intent::Nothing();
     },
     "formula caption"},
    {"PictureChangedWithoutAStep", 20, false,
     [](TForm1& f) {
       // Showing a cached frame without a step raises FramesShown by one.
       f.Picture->Show(f.ThePlayer().Frame(9));
       return Intent::Nothing();
     },
     "not a step showed 1 frames"},
    {"TickThatDoesNothing", 20, false, [](TForm1&) { return Intent::Of(Intent::kTick); }, "a step showed 0 frames"},
    {"StepThatShowsTheWrongFrame", 20, true,
     [](TForm1& f) {
       f.Params.FramePos = 7;  // the player is asked for frame 7, the checker expects frame 3
       // Button2 now steps, since the setup click stopped play.
       f.Button2->click();
       return Intent::Of(Intent::kStep);
     },
     "is not frame 3"},
    {"ChangeWithoutANewPass", 20, false,
     [](TForm1& f) {
       // Amplitude and caption change together, but the cursor stays at replay FramePos 3 instead
       // of starting a new pass.
       f.Params.Amplitude = 55;
       f.Label7->SetCaption(QStringLiteral("55"));
       return Intent::Spin(2, true);
     },
     "instead of a new pass at frame 0"},
    {"NoChangeThatDisturbsTheReplay", 20, false,
     [](TForm1& f) {
       // No value changes, yet the replay cursor jumps from 3 to 0.
       f.Params.FramePos = 0;
       return Intent::Spin(2, true);
     },
     "disturbed the replay"},
    {"NoChangeThatLeavesAPassWhereItWas", 7, false, [](TForm1&) { return Intent::Spin(4, false); },
     "changed nothing during a pass"},
    {"SpinHalfInTheWrongDirection", 3, false,
     [](TForm1& f) {
       // The amplitude goes down while the upper half is claimed; the caption 45 matches the new
       // value.
       f.Params.AmplitudeDown();
       f.Label7->SetCaption(QStringLiteral("45"));
       return Intent::Spin(2, true);
     },
     "upper half of SpinButton2 moved its value from 50 to 45"},
    {"SpinThatChangesAnotherValue", 3, false,
     [](TForm1& f) {
       // The rings change under a claimed click on the x spin; the caption is updated so Panel
       // stays quiet.
       f.Params.RingNodesUp();
       f.Label8->SetCaption(QStringLiteral("1"));
       return Intent::Spin(4, true);
     },
     "changed the value of SpinButton3"},
    {"SlowdownThatRewinds", 7, false,
     [](TForm1& f) {
       // Slowdown is no picture value, so the rewind of the pass from 6 to frame 0 is a cursor
       // move the rules forbid.
       f.Params.SlowdownUp();
       f.Label6->SetCaption(QStringLiteral("30"));
       f.Params.FramePos = 0;
       return Intent::Spin(1, true);
     },
     "moved the cursor"},
    {"ShapeChoiceThatChangesNothing", 20, false, [](TForm1&) { return Intent::Radio(wmRectangle); },
     "choosing the rectangle left the circle"},
    {"PlayThatDoesNotStart", 5, true, [](TForm1&) { return Intent::Of(Intent::kPlay); }, "expected on"},
    {"IntervalChangedWithoutATick", 3, false,
     [](TForm1& f) {
       // Only a tick may change the interval.
       f.Timer1->SetInterval(70);
       return Intent::Nothing();
     },
     "without a tick"},
};

// Names each instance after its case, e.g. Checker/PlantedFault.IsReported/CircleCap.
INSTANTIATE_TEST_SUITE_P(Checker, PlantedFault, ::testing::ValuesIn(kPlanted),
                         [](const ::testing::TestParamInfo<Planted>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace quelmora::soak
