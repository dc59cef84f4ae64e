/*
 * Judges the window after each action against what the action should have done. Take records a
 * Snapshot of the values, frame count, timer and button states before the action; After then runs
 * the rule groups in a fixed order, first ranges and panel, and only when those hold, play state,
 * values, cursor, shown picture and cache slots, collecting every broken rule as a readable
 * message. Picture and slot rules compare 64-bit frame digests with reference frames keyed by the
 * picture values alone. Values, Cursor and Picture also raise the coverage counters, and
 * lastShown_ carries the digest of the last stepped frame from one call to the next.
 */
#include "SoakRig.h"

#include <QImage>
#include <QPixmap>
#include <cstring>
#include <sstream>

namespace quelmora::soak {

namespace {

// Wraps a caption in double quotes for messages, so an empty or blank caption still shows up in
// the text.
std::string Q(const QString& s) { return "\"" + s.toStdString() + "\""; }

// Any mode outside the three shapes prints as "?", so a corrupted mode still yields a readable
// message.
const char* ShapeName(std::int32_t m) {
  switch (m) {
    case wmString: return "string";
    case wmCircle: return "circle";
    case wmRectangle: return "rectangle";
  }
  return "?";
}

// The parameter a spin button steps, and its value label.
std::int32_t SpinValue(const WaveParameters& p, int spin) {
  // Spin numbers follow SpinButton1..SpinButton5 and the label pairs checked in Panel: 1 slowdown
  // (Label6), 2 amplitude (Label7), 3 rings (Label8), 4 x (Label9), 5 y (Label10). Any other
  // number reads 0.
  switch (spin) {
    case 1: return p.Slowdown;
    case 2: return p.Amplitude;
    case 3: return p.RingNodes;
    case 4: return p.XNodes;
    case 5: return p.YNodes;
  }
  return 0;
}

// Compares only the values a user sets; FramePos, NeedsRender and FormulaText are left out, so an
// action may move the cursor and still count as changing no value.
bool SameValues(const WaveParameters& a, const WaveParameters& b) {
  return a.Mode == b.Mode && a.XNodes == b.XNodes && a.YNodes == b.YNodes && a.RingNodes == b.RingNodes &&
         a.Amplitude == b.Amplitude && a.Slowdown == b.Slowdown;
}

std::string CursorText(const WaveParameters& p) {
  std::ostringstream s;
  // NeedsRender true means the 16-frame pass is still being rendered; false means the cache is
  // complete and frames are replayed from it.
  s << "FramePos " << p.FramePos << (p.NeedsRender ? ", rendering" : ", replaying");
  return s.str();
}

}  // namespace

std::string PictureKey::Describe() const {
  std::ostringstream s;
  s << ShapeName(mode) << " x" << xNodes << " y" << yNodes << " rings " << ringNodes << " amplitude " << amplitude;
  return s.str();
}

PictureKey KeyOf(const WaveParameters& p) {
  // Slowdown is left out of the key: it only sets the timer interval, so value sets that differ
  // only in slowdown share reference frames, and a slowdown click is never a picture change.
  return {static_cast<std::int32_t>(p.Mode), p.XNodes, p.YNodes, p.RingNodes, p.Amplitude};
}

// Fields outside the key keep the defaults of a freshly built WaveParameters; the formula caption
// is set to the shape's own so the parameters match what the window holds for that shape.
WaveParameters ParamsOf(const PictureKey& key) {
  WaveParameters p;
  p.Mode = static_cast<TWaveMode>(key.mode);
  p.XNodes = key.xNodes;
  p.YNodes = key.yNodes;
  p.RingNodes = key.ringNodes;
  p.Amplitude = key.amplitude;
  p.FormulaText = FormulaFor(p.Mode);
  return p;
}

// All counters on one line, printed at the end of the walk so a run shows how often each situation
// was reached.
std::string Coverage::Describe() const {
  std::ostringstream s;
  s << "render steps " << renderSteps << ", replay steps " << replaySteps << ", steps while stopped "
    << stepsWhileStopped << ", passes completed " << passesCompleted << ", shape changes in a pass "
    << shapeChangesInPass << " / in replay " << shapeChangesInReplay << " / while stopped " << shapeChangesStopped
    << ", value changes in replay " << changesInReplay << ", rewinds without a change " << rewindsWithoutChange
    << ", clicks by key " << keyClicks << ", repeat clicks " << repeatClicks << ", cancelled releases "
    << cancelledReleases << ", real holds " << realHolds << ", first ticks " << firstTicks << ", screen grabs "
    << screenGrabs;
  return s.str();
}

// The form and the reference frames are held by reference and must outlive the checker; the
// startup position is copied.
WindowChecker::WindowChecker(TForm1& form, ReferenceFrames& refs, const StartupPosition& startup)
    : form_(form), refs_(refs), startup_(startup) {}

// A missing Timer1 reads as off with interval -1, so a snapshot can still be taken once the timer
// is gone.
Snapshot WindowChecker::Take() const {
  Snapshot s;
  s.params = form_.Params;
  s.framesShown = form_.Picture->FramesShown();
  s.timerEnabled = form_.Timer1 && form_.Timer1->Enabled();
  s.interval = form_.Timer1 ? form_.Timer1->Interval() : -1;
  s.button1 = form_.Button1->isEnabled();
  s.button2 = form_.Button2->isEnabled();
  s.firstTick = form_.ThePlayer().FirstTick;
  return s;
}

// A tick steps unless it is the first, which shows no frame and instead places the window (checked
// in PlayState). "Egy lépés" steps only while the button is enabled and the timer is off; pressed
// while playing it stops play instead. No other intent steps.
bool WindowChecker::StepExpected(const Snapshot& b, const Intent& in) const {
  switch (in.kind) {
    case Intent::kTick: return !b.firstTick;
    case Intent::kStep: return b.button2 && !b.timerEnabled;
    default: return false;
  }
}

std::vector<std::string> WindowChecker::After(const Snapshot& b, const Intent& in, SlotSample sample, Rng& rng) {
  std::vector<std::string> f;
  // Ranges and Panel judge the current state alone and need no snapshot; when they report, the
  // early return below also skips the coverage counting of the later groups.
  Ranges(f);
  Panel(f);
  if (!f.empty()) return f;  // the rest would read slots through a broken cursor
  // The step decision is made once from the before-snapshot and shared by Cursor and Picture, so
  // both judge the action alike.
  const bool step = StepExpected(b, in);
  PlayState(b, in, f);
  Values(b, in, f);
  Cursor(b, in, step, f);
  Picture(b, step, f);
  Slots(sample, rng, f);
  return f;
}

void WindowChecker::Ranges(std::vector<std::string>& f) const {
  const WaveParameters& p = form_.Params;
  // The message lists every value and the cursor, so the broken one can be read off it without
  // rerunning.
  if (!p.InvariantsHold()) {
    std::ostringstream s;
    s << "a parameter is out of range or the circle cap is broken: " << ShapeName(p.Mode) << " x" << p.XNodes
      << " y" << p.YNodes << " rings " << p.RingNodes << " amplitude " << p.Amplitude << " slowdown " << p.Slowdown
      << ", " << CursorText(p);
    f.push_back(s.str());
  }
  // The cache holds 16 frames, so FramePos must stay in 0..15; Cursor's step rule wraps 15 back to
  // 0.
  if (p.FramePos < 0 || p.FramePos > 15) f.push_back("FramePos " + std::to_string(p.FramePos) + " outside 0..15");
}

void WindowChecker::Panel(std::vector<std::string>& f) const {
  const WaveParameters& p = form_.Params;
  // Each value label must read exactly the decimal value it stands for: an amplitude of 50 needs
  // the caption "50", and "55" is reported.
  const struct {
    const char* name;
    const TLabel* label;
    std::int32_t value;
  } values[] = {{"Label6 (slowdown)", form_.Label6, p.Slowdown},
                {"Label7 (amplitude)", form_.Label7, p.Amplitude},
                {"Label8 (rings)", form_.Label8, p.RingNodes},
                {"Label9 (x)", form_.Label9, p.XNodes},
                {"Label10 (y)", form_.Label10, p.YNodes}};
  for (const auto& v : values)
    if (v.label->Caption() != QString::number(v.value))
      f.push_back(std::string(v.name) + " reads " + Q(v.label->Caption()) + " for " + std::to_string(v.value));

  // Exactly one radio button matches the mode. The slowdown, amplitude and x rows show with every
  // shape, the y row is hidden only for the string, and the ring row shows only for the circle.
  const bool string = p.Mode == wmString, circle = p.Mode == wmCircle, rectangle = p.Mode == wmRectangle;
  const struct {
    const char* name;
    bool actual, expected;
  } states[] = {
      {"RadioButton1 checked", form_.RadioButton1->isChecked(), circle},
      {"RadioButton2 checked", form_.RadioButton2->isChecked(), rectangle},
      {"RadioButton3 checked", form_.RadioButton3->isChecked(), string},
      {"Label4 visible", form_.Label4->isVisible(), true},
      {"Label9 visible", form_.Label9->isVisible(), true},
      {"SpinButton4 visible", form_.SpinButton4->isVisible(), true},
      {"SpinButton1 visible", form_.SpinButton1->isVisible(), true},
      {"SpinButton2 visible", form_.SpinButton2->isVisible(), true},
      {"Label6 visible", form_.Label6->isVisible(), true},
      {"Label7 visible", form_.Label7->isVisible(), true},
      {"Label5 visible", form_.Label5->isVisible(), !string},
      {"Label10 visible", form_.Label10->isVisible(), !string},
      {"SpinButton5 visible", form_.SpinButton5->isVisible(), !string},
      {"Label3 visible", form_.Label3->isVisible(), circle},
      {"Label8 visible", form_.Label8->isVisible(), circle},
      {"SpinButton3 visible", form_.SpinButton3->isVisible(), circle},
  };
  for (const auto& s : states)
    if (s.actual != s.expected)
      f.push_back(std::string(s.name) + (s.actual ? " is true" : " is false") + " with the " + ShapeName(p.Mode));

  // Only Label4's caption depends on the shape: the string gets one wording, circle and rectangle
  // the other; Label5 and Label3 keep one caption whether shown or hidden.
  const struct {
    const char* name;
    const TLabel* label;
    QString expected;
  } captions[] = {
      {"Label4", form_.Label4, string ? QStringLiteral("x csomópont") : QStringLiteral("x csomóvonal")},
      {"Label5", form_.Label5, QStringLiteral("y csomóvonal")},
      {"Label3", form_.Label3, QStringLiteral("Körcsomók")},
  };
  for (const auto& c : captions)
    if (c.label->Caption() != c.expected)
      f.push_back(std::string(c.name) + " reads " + Q(c.label->Caption()) + " with the " + ShapeName(p.Mode) +
                  ", expected " + Q(c.expected));
  // FormulaText is a C string; strcmp compares its contents, so an equal text stored elsewhere
  // still passes.
  if (std::strcmp(p.FormulaText, FormulaFor(p.Mode)) != 0)
    f.push_back(std::string("the formula caption is not the one of the ") + ShapeName(p.Mode));
}

void WindowChecker::PlayState(const Snapshot& b, const Intent& in, std::vector<std::string>& f) const {
  const bool timer = form_.Timer1->Enabled();
  const bool b1 = form_.Button1->isEnabled(), b2 = form_.Button2->isEnabled();
  // Button2 must stay enabled throughout, and Button1 must be enabled exactly when the timer is
  // off, so equal states of the two are reported.
  if (!b2) f.push_back("Button2 is disabled after play has started");
  if (b1 == timer) f.push_back(std::string("Button1 is ") + (b1 ? "enabled" : "disabled") + " while the timer is " +
                                (timer ? "on" : "off"));
  // Expected timer state starts from the before-snapshot: play turns it on only if Button1 was
  // enabled, a step turns it off only if Button2 was enabled and the timer ran, and every other
  // action, ticks included, leaves it. A click on the disabled Button1 while playing therefore
  // expects it still on.
  bool expectTimer = b.timerEnabled;
  if (in.kind == Intent::kPlay && b.button1) expectTimer = true;
  if (in.kind == Intent::kStep && b.button2 && b.timerEnabled) expectTimer = false;
  if (timer != expectTimer)
    f.push_back(std::string("the timer is ") + (timer ? "on" : "off") + ", expected " + (expectTimer ? "on" : "off"));

  const std::int32_t interval = form_.Timer1->Interval();
  // A tick sets the interval to the slowdown, so the start-up interval of 10 ms becomes the
  // slowdown at the first tick. Any other action must leave the interval as it was, a slowdown
  // click included: its new value shows in the interval only at the next tick.
  if (in.kind == Intent::kTick) {
    if (interval != form_.Params.Slowdown)
      f.push_back("after a tick the interval is " + std::to_string(interval) + " ms, the slowdown " +
                  std::to_string(form_.Params.Slowdown));
  } else if (interval != b.interval) {
    f.push_back("the interval changed from " + std::to_string(b.interval) + " to " + std::to_string(interval) +
                " without a tick");
  }
  // On the first tick the window must stand at the startup position when one was given, else at
  // the form's default kLeft, kTop.
  if (in.kind == Intent::kTick && b.firstTick) {
    const QPoint expected = startup_.HasPosition ? QPoint(startup_.X, startup_.Y)
                                                 : QPoint(TForm1::kLeft, TForm1::kTop);
    if (form_.pos() != expected)
      f.push_back("after the first tick the window is at (" + std::to_string(form_.pos().x()) + ", " +
                  std::to_string(form_.pos().y()) + ")");
  }
  // FirstTick may be set only if it was set before and the action was no tick: once the first tick
  // clears it, it must never return.
  if (form_.ThePlayer().FirstTick && !(b.firstTick && in.kind != Intent::kTick))
    f.push_back("FirstTick is set again or survived a tick");
}

void WindowChecker::Values(const Snapshot& b, const Intent& in, std::vector<std::string>& f) {
  const WaveParameters& p = form_.Params;
  const WaveParameters& o = b.params;
  // For spin clicks the other four values must stay, and the clicked value may move only in its
  // half's direction or stay equal; the upper half taking amplitude from 50 to 45 is reported. A
  // spin click must never change the shape.
  if (in.kind == Intent::kSpin || in.kind == Intent::kSpinRepeats) {
    for (int s = 1; s <= 5; ++s) {
      const std::int32_t was = SpinValue(o, s), now = SpinValue(p, s);
      if (s != in.spin) {
        if (was != now)
          f.push_back("a click on SpinButton" + std::to_string(in.spin) + " changed the value of SpinButton" +
                      std::to_string(s) + " from " + std::to_string(was) + " to " + std::to_string(now));
      } else if (in.up ? now < was : now > was) {
        f.push_back("the " + std::string(in.up ? "upper" : "lower") + " half of SpinButton" + std::to_string(s) +
                    " moved its value from " + std::to_string(was) + " to " + std::to_string(now));
      }
    }
    if (p.Mode != o.Mode) f.push_back("a spin click changed the shape");
    return;
  }
  // A radio click for another shape must switch the mode; choosing the circle caps x and y at 1
  // (x3 y0 becomes x1 y0), other shapes keep both. A click on the shape already chosen falls
  // through to the no-change rule at the end.
  if (in.kind == Intent::kRadio && o.Mode != in.shape) {
    const bool circle = in.shape == wmCircle;
    const std::int32_t x = circle && o.XNodes > 1 ? 1 : o.XNodes;
    const std::int32_t y = circle && o.YNodes > 1 ? 1 : o.YNodes;
    if (p.Mode != in.shape) f.push_back(std::string("choosing the ") + ShapeName(in.shape) + " left the " + ShapeName(p.Mode));
    if (p.XNodes != x || p.YNodes != y)
      f.push_back(std::string("choosing the ") + ShapeName(in.shape) + " turned x" + std::to_string(o.XNodes) + " y" +
                  std::to_string(o.YNodes) + " into x" + std::to_string(p.XNodes) + " y" + std::to_string(p.YNodes));
    if (p.RingNodes != o.RingNodes || p.Amplitude != o.Amplitude || p.Slowdown != o.Slowdown)
      f.push_back("choosing a shape changed the rings, the amplitude or the slowdown");
    // A change during a pass counts as in a pass even when stopped, and stopped changes are
    // counted on their own as well, so one change can raise two counters.
    if (o.NeedsRender)
      ++coverage.shapeChangesInPass;
    else if (b.timerEnabled)
      ++coverage.shapeChangesInReplay;
    if (!b.timerEnabled) ++coverage.shapeChangesStopped;
    return;
  }
  // Play, steps, ticks, key and idle actions, and radio clicks on the current shape must leave
  // every value as it was.
  if (!SameValues(p, o)) f.push_back("the values changed, though the action changes none");
}

void WindowChecker::Cursor(const Snapshot& b, const Intent& in, bool step, std::vector<std::string>& f) {
  const WaveParameters& p = form_.Params;
  const WaveParameters& o = b.params;
  // A picture change is judged by KeyOf, so a slowdown change alone is none. "Rewound" means a new
  // pass at frame 0.
  const bool pictureChanged = KeyOf(p) != KeyOf(o);
  const bool unchanged = p.FramePos == o.FramePos && p.NeedsRender == o.NeedsRender;
  const bool rewound = p.FramePos == 0 && p.NeedsRender;

  if (step) {
    // A step moves the cursor one slot on, wrapping 15 to 0, and the pass ends as it leaves slot
    // 15: from FramePos 15 while rendering it must leave FramePos 0 in replay; from 15 in replay,
    // FramePos 0 still in replay; from 4 in a pass, 5 still in the pass.
    const std::int32_t next = (o.FramePos + 1) % 16;
    const bool needs = o.NeedsRender && o.FramePos != 15;
    if (p.FramePos != next || p.NeedsRender != needs)
      f.push_back("a step from " + CursorText(o) + " left " + CursorText(p));
    if (o.NeedsRender && !p.NeedsRender) ++coverage.passesCompleted;
    return;
  }
  // A real shape change must restart the pass at frame 0, wherever the cursor stood.
  if (in.kind == Intent::kRadio && o.Mode != in.shape) {
    if (!rewound) f.push_back("a change of shape left " + CursorText(p) + " instead of a new pass at frame 0");
    return;
  }
  // Spin 1 is the slowdown, which never touches the picture and so falls to the final rule: the
  // cursor must stay.
  const bool pictureSpin = (in.kind == Intent::kSpin || in.kind == Intent::kSpinRepeats) && in.spin != 1;
  if (pictureSpin) {
    if (pictureChanged) {
      if (!rewound) f.push_back("a changed picture value left " + CursorText(p) + " instead of a new pass at frame 0");
      if (!o.NeedsRender) ++coverage.changesInReplay;
    } else if (o.NeedsRender) {
      // A click that changes nothing sends a pass under way back to frame 0;
      // a real hold may have given no click at all.
      const bool ok = rewound || (in.kind == Intent::kSpinRepeats && unchanged);
      if (!ok) f.push_back("a click that changed nothing during a pass left " + CursorText(p));
      // Only a rewind from a nonzero frame counts, since at frame 0 a rewind cannot be told from
      // no change.
      if (rewound && o.FramePos != 0) ++coverage.rewindsWithoutChange;
    } else if (!unchanged) {
      f.push_back("a click that changed nothing disturbed the replay: " + CursorText(o) + " became " + CursorText(p));
    }
    return;
  }
  // Every other action that does not step, the first tick included, must leave FramePos and
  // NeedsRender as they were.
  if (!unchanged) f.push_back("the action moved the cursor: " + CursorText(o) + " became " + CursorText(p));
}

void WindowChecker::Picture(const Snapshot& b, bool step, std::vector<std::string>& f) {
  // The number of frames the picture showed during the action; a step must show exactly one.
  const int delta = form_.Picture->FramesShown() - b.framesShown;
  if (step) {
    if (delta != 1) {
      f.push_back("a step showed " + std::to_string(delta) + " frames");
      return;
    }
    // A step shows the frame at the cursor it started from, under the values after the step, which
    // a step does not change: a step from FramePos 3 must show frame 3 of the current values.
    const int k = b.params.FramePos;
    const PictureKey key = KeyOf(form_.Params);
    const std::uint64_t want = refs_.For(ParamsOf(key)).Digest(k);
    if (FrameDigest(form_.Picture->Shown()) != want) {
      // Pixels are counted only on a digest mismatch, so the message tells how far off the shown
      // frame is.
      const Raster& ref = refs_.For(ParamsOf(key)).Frame(k);
      long differ = 0;
      for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x) differ += ref.Pixel(x, y) != form_.Picture->Shown().Pixel(x, y);
      f.push_back("the step showed a picture that is not frame " + std::to_string(k) + " of " + key.Describe() +
                  " (" + std::to_string(differ) + " pixels differ)");
    }
    // The reference digest, not the one shown, is remembered, so later actions are compared with
    // what the step should have shown.
    lastShown_ = want;
    if (b.params.NeedsRender)
      ++coverage.renderSteps;
    else
      ++coverage.replaySteps;
    if (!b.timerEnabled) ++coverage.stepsWhileStopped;
    return;
  }
  if (delta != 0) f.push_back("an action that is not a step showed " + std::to_string(delta) + " frames");
  // Before the first step no frame may be shown; afterwards the picture must keep the frame of the
  // last step until the next one.
  if (!lastShown_) {
    if (form_.Picture->HasFrame()) f.push_back("a frame is shown before the first step");
  } else if (!form_.Picture->HasFrame() || FrameDigest(form_.Picture->Shown()) != *lastShown_) {
    f.push_back("the picture is no longer the frame shown last");
  }
}

void WindowChecker::Slots(SlotSample sample, Rng& rng, std::vector<std::string>& f) {
  const WaveParameters& p = form_.Params;
  // Complete cache: every slot is current. During a pass: the slots before
  // FramePos are.
  const int current = p.NeedsRender ? p.FramePos : 16;
  // kNone, or a pass still at frame 0 with no finished slot, leaves nothing to compare.
  if (sample == SlotSample::kNone || current == 0) return;
  const PictureKey key = KeyOf(p);
  auto check = [&](int k) {
    if (FrameDigest(form_.ThePlayer().Frame(k)) != refs_.For(ParamsOf(key)).Digest(k))
      f.push_back("slot " + std::to_string(k) + " does not hold frame " + std::to_string(k) + " of " +
                  key.Describe() + " (" + CursorText(p) + ")");
  };
  if (sample == SlotSample::kAll) {
    // kAll checks every current slot; otherwise two random slots are drawn, possibly the same. The
    // draws come from the walk's generator, so they are part of what a seed replays.
    for (int k = 0; k < current; ++k) check(k);
  } else {
    check(static_cast<int>(rng.Below(static_cast<std::uint32_t>(current))));
    check(static_cast<int>(rng.Below(static_cast<std::uint32_t>(current))));
  }
}

std::vector<std::string> WindowChecker::ScreenMatchesShownFrame() {
  std::vector<std::string> f;
  // The widget is grabbed as painted and converted to RGB32, so each pixel is one 32-bit word like
  // a raster pixel.
  const QImage shot = form_.Picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Raster& shown = form_.Picture->Shown();
  if (shot.width() != shown.width() || shot.height() != shown.height()) {
    f.push_back("the picture area measures " + std::to_string(shot.width()) + " x " + std::to_string(shot.height()));
    return f;
  }
  long differ = 0;
  const std::uint32_t navy = ToRgb32(clNavy);
  for (int y = 0; y < shot.height(); ++y) {
    // The image is read row by row through constScanLine, which honours its own stride; the raster
    // is taken as width consecutive words per row from bits().
    const auto* row = reinterpret_cast<const std::uint32_t*>(shot.constScanLine(y));
    const std::uint32_t* want = shown.bits() + static_cast<std::size_t>(y) * shown.width();
    for (int x = 0; x < shot.width(); ++x) {
      // Without a frame the area must be painted navy. Alpha bits are forced on both sides before
      // comparing, so only the colour counts.
      const std::uint32_t expected = form_.Picture->HasFrame() ? want[x] : navy;
      differ += (row[x] | 0xFF000000u) != (expected | 0xFF000000u);
    }
  }
  if (differ) f.push_back("the painted picture area differs from the frame shown in " + std::to_string(differ) + " pixels");
  // A grab is counted only when the sizes matched and the pixels were compared.
  ++coverage.screenGrabs;
  return f;
}

}  // namespace quelmora::soak
