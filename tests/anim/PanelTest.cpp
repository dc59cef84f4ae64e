// The panel's rules without a toolkit: what each handler and direct key does
// to the parameters, the captions, which controls show, and the player.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KeyActions.h"
#include "Panel.h"
#include "PlayerRig.h"

namespace quelmora::testing {
namespace {

using P = Control;

// What a view would show: the last caption of each label, which items show,
// the checked shape, the push buttons, and every closing and description.
class RecordingPanelView : public IPanelView {
 public:
  void ShowFrame(const Raster&, int, int) override { ++frames; }
  void SetControlEnabled(Control c, bool e) override { (c == Control::PlayButton ? button1 : button2) = e; }
  void MoveToStartupPosition() override {}
  void SetCaption(Control label, const std::string& text) override { captions[label] = text; }
  void SetControlVisible(Control item, bool visible) override { shown[item] = visible; }
  void SetShapeChecked(TWaveMode shape) override { checked = shape; }
  void PictureDescriptionChanged() override { ++descriptions; }
  void CloseView() override { ++closes; }

  bool Shows(Control item) const {
    auto it = shown.find(item);
    return it == shown.end() || it->second;  // everything shows at creation
  }

  int frames = 0, descriptions = 0, closes = 0;
  bool button1 = true, button2 = false;
  int checked = -1;
  std::map<Control, std::string> captions;
  std::map<Control, bool> shown;
};

struct PanelRig {
  FakeTimer timer;
  RecordingPanelView view;
  WaveParameters params;
  PanelController panel{params, timer, view};
};

// The items only some shapes show.
const P kShapeItems[] = {P::YNodesCaption, P::YNodesValue, P::YNodesSpin, P::RingNodesCaption, P::RingNodesValue, P::RingNodesSpin};

TEST(PanelShapes, EachShapeShowsItsControlsCaptionsAndCappedValues) {
  struct Row {
    const char* name;
    Control choose;
    TWaveMode mode;
    const char* xCaption;
    bool showsY, showsRing;
    std::int32_t x, y;  // after x and y were raised to 3 on the rectangle
  };
  const Row rows[] = {
      {"string", Control::ShapeString, wmString, "x csomópont", false, false, 3, 3},
      {"circle", Control::ShapeCircle, wmCircle, "x csomóvonal", true, true, 1, 1},
      {"rectangle", Control::ShapeRectangle, wmRectangle, "x csomóvonal", true, false, 3, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.Handle(Control::ShapeRectangle, ControlEvent::Click);
    for (int i = 0; i < 3; ++i) {
      rig.panel.Handle(Control::XNodesSpin, ControlEvent::Up);
      rig.panel.Handle(Control::YNodesSpin, ControlEvent::Up);
    }
    rig.panel.Handle(r.choose, ControlEvent::Click);
    EXPECT_EQ(rig.params.Mode, r.mode);
    EXPECT_EQ(rig.view.checked, r.mode);
    EXPECT_EQ(rig.view.captions[P::XNodesCaption], r.xCaption);
    EXPECT_EQ(rig.view.Shows(P::YNodesSpin), r.showsY);
    EXPECT_EQ(rig.view.Shows(P::YNodesValue), r.showsY);
    EXPECT_EQ(rig.view.Shows(P::RingNodesSpin), r.showsRing);
    EXPECT_EQ(rig.view.Shows(P::RingNodesValue), r.showsRing);
    for (P item : kShapeItems) EXPECT_EQ(rig.panel.Visible(item), rig.view.Shows(item));
    EXPECT_EQ(rig.params.XNodes, r.x);
    EXPECT_EQ(rig.params.YNodes, r.y);
    EXPECT_EQ(rig.view.captions[P::XNodesValue], std::to_string(r.x));
    EXPECT_EQ(rig.view.captions[P::YNodesValue], std::to_string(r.y));
    // A new shape always starts a new rendering pass at frame 0.
    EXPECT_TRUE(rig.params.NeedsRender);
    EXPECT_EQ(rig.params.FramePos, 0);
    EXPECT_TRUE(rig.params.InvariantsHold());
  }
}

TEST(PanelValues, EachSpinHalfStepsItsValueAndLabelWithinItsRange) {
  struct Row {
    const char* name;
    Control spin;
    std::int32_t WaveParameters::*value;
    Control label;
    std::int32_t start, afterUp, top, bottom;
    bool describes;  // the slowdown changes the pace, not the picture
  };
  const Row rows[] = {
      {"slowdown", P::SlowdownSpin,
       &WaveParameters::Slowdown, P::SlowdownValue, 20, 30, 200, 10, false},
      {"amplitude", P::AmplitudeSpin,
       &WaveParameters::Amplitude, P::AmplitudeValue, 50, 55, 500, 1, true},
      {"ring", P::RingNodesSpin,
       &WaveParameters::RingNodes, P::RingNodesValue, 0, 1, 10, 0, true},
      {"x", P::XNodesSpin, &WaveParameters::XNodes,
       P::XNodesValue, 0, 1, 10, 0, true},
      {"y", P::YNodesSpin, &WaveParameters::YNodes,
       P::YNodesValue, 0, 1, 10, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.Handle(Control::ShapeRectangle, ControlEvent::Click);  // no circle cap on x and y
    EXPECT_EQ(rig.params.*r.value, r.start);
    const int described = rig.view.descriptions;
    rig.panel.Handle(r.spin, ControlEvent::Up);
    EXPECT_EQ(rig.params.*r.value, r.afterUp);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.afterUp));
    EXPECT_EQ(rig.view.descriptions > described, r.describes);
    for (int i = 0; i < 200; ++i) rig.panel.Handle(r.spin, ControlEvent::Up);
    EXPECT_EQ(rig.params.*r.value, r.top);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.top));
    for (int i = 0; i < 200; ++i) rig.panel.Handle(r.spin, ControlEvent::Down);
    EXPECT_EQ(rig.params.*r.value, r.bottom);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.bottom));
  }
}

TEST(PanelStartUp, ActivationShowsTheDefaultsOrThePresetAndPlays) {
  {
    PanelRig rig;
    rig.panel.Activate();
    EXPECT_EQ(rig.params.Mode, wmCircle);
    EXPECT_EQ(rig.view.captions[P::AmplitudeValue], "50");
    EXPECT_EQ(rig.view.captions.count(P::SlowdownValue), 0u) << "the slowdown label keeps its designed caption";
    EXPECT_TRUE(rig.timer.Enabled());
    EXPECT_FALSE(rig.view.button1);
    EXPECT_TRUE(rig.view.button2);
    EXPECT_EQ(rig.view.frames, 0);
    rig.panel.Tick();  // the first tick draws nothing
    EXPECT_EQ(rig.view.frames, 0);
    rig.panel.Tick();
    EXPECT_EQ(rig.view.frames, 1);
  }
  {
    PanelRig rig;
    PictureOptions preset;
    preset.Shape = wmString;
    preset.XNodes = 4;
    preset.Amplitude = 100;
    preset.Slowdown = 70;
    rig.panel.SetPreset(preset);
    rig.panel.Activate();
    EXPECT_EQ(rig.params.Mode, wmString);
    EXPECT_EQ(rig.view.checked, wmString);
    EXPECT_EQ(rig.view.captions[P::XNodesValue], "4");
    EXPECT_EQ(rig.view.captions[P::AmplitudeValue], "100");
    EXPECT_EQ(rig.view.captions[P::SlowdownValue], "70");
    EXPECT_FALSE(rig.view.Shows(P::YNodesSpin));
    rig.panel.Tick();
    EXPECT_EQ(rig.timer.Interval(), 70);
  }
}

TEST(PanelKeys, AKeyDoesWhatItsClickDoesAndNothingForAHiddenOrDisabledControl) {
  struct Row {
    const char* name;
    Control shape;  // chosen first
    KeyAction action;
    bool done;
    std::int32_t x, y, ring, amplitude, slowdown;
  };
  const Row rows[] = {
      {"x up on the string", Control::ShapeString, KeyAction::XNodesUp, true, 1, 0, 0, 50, 20},
      {"y up on the string: hidden", Control::ShapeString, KeyAction::YNodesUp, false, 0, 0, 0, 50,
       20},
      {"ring up on the rectangle: hidden", Control::ShapeRectangle, KeyAction::RingNodesUp, false, 0, 0, 0,
       50, 20},
      {"ring up on the circle", Control::ShapeCircle, KeyAction::RingNodesUp, true, 0, 0, 1, 50, 20},
      {"y up on the circle", Control::ShapeCircle, KeyAction::YNodesUp, true, 0, 1, 0, 50, 20},
      {"amplitude down", Control::ShapeCircle, KeyAction::AmplitudeDown, true, 0, 0, 0, 45, 20},
      {"slowdown down", Control::ShapeCircle, KeyAction::SlowdownDown, true, 0, 0, 0, 50, 10},
      {"help is the window's", Control::ShapeCircle, KeyAction::Help, false, 0, 0, 0, 50, 20},
      {"zoom is the window's", Control::ShapeCircle, KeyAction::ZoomIn, false, 0, 0, 0, 50, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.Handle(r.shape, ControlEvent::Click);
    EXPECT_EQ(rig.panel.RunAction(r.action), r.done);
    EXPECT_EQ(rig.params.XNodes, r.x);
    EXPECT_EQ(rig.params.YNodes, r.y);
    EXPECT_EQ(rig.params.RingNodes, r.ring);
    EXPECT_EQ(rig.params.Amplitude, r.amplitude);
    EXPECT_EQ(rig.params.Slowdown, r.slowdown);
  }
}

// No key is what every control without one has (a push button's halves,
// a spin button's click): it runs nothing, with every control enabled.
TEST(PanelKeys, NoKeyRunsNothing) {
  PanelRig rig;
  rig.panel.Activate();
  ASSERT_TRUE(rig.panel.RunAction(KeyAction::Step));  // stops: Folyamatos enabled
  const int frames = rig.view.frames;
  EXPECT_FALSE(rig.panel.RunAction(KeyAction::None));
  EXPECT_FALSE(rig.timer.Enabled());
  EXPECT_EQ(rig.view.frames, frames);
  EXPECT_FALSE(rig.panel.Closed());
}

TEST(PanelKeys, PlayStepAndQuitFollowTheButtons) {
  PanelRig rig;
  rig.panel.Activate();
  EXPECT_FALSE(rig.panel.RunAction(KeyAction::Play)) << "already playing: Folyamatos is disabled";
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::Step));  // stops
  EXPECT_FALSE(rig.timer.Enabled());
  EXPECT_TRUE(rig.view.button1);
  EXPECT_EQ(rig.view.frames, 0);
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::Step));  // one step: frame 0
  EXPECT_EQ(rig.view.frames, 1);
  EXPECT_EQ(rig.panel.Described().Frame, 0);
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::Step));
  EXPECT_EQ(rig.panel.Described().Frame, 1);
  EXPECT_FALSE(rig.panel.Described().Playing);
  // A shape already chosen runs nothing: the pass under way is kept.
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::ShapeCircle));
  EXPECT_EQ(rig.params.FramePos, 2);
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::ShapeRectangle));
  EXPECT_EQ(rig.params.Mode, wmRectangle);
  EXPECT_EQ(rig.params.FramePos, 0);
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::Play));
  EXPECT_TRUE(rig.panel.Described().Playing);

  EXPECT_TRUE(rig.panel.RunAction(KeyAction::Quit));
  EXPECT_EQ(rig.view.closes, 1);
  EXPECT_TRUE(rig.panel.Closed());
  EXPECT_TRUE(rig.panel.ThePlayer().Released());
  EXPECT_FALSE(rig.timer.Enabled());
  // Nothing runs any more.
  EXPECT_FALSE(rig.panel.RunAction(KeyAction::XNodesUp));
  rig.panel.Tick();
  rig.panel.Handle(Control::StepButton, ControlEvent::Click);
  rig.panel.Activate();
  EXPECT_EQ(rig.view.frames, 2);
  EXPECT_EQ(rig.params.XNodes, 0);
}

TEST(PanelDescription, SaysTheShapeNodesAmplitudeFrameAndPlay) {
  struct Row {
    PictureState state;
    const char* hungarian;
  };
  const Row rows[] = {
      {{wmString, 3, 0, 0, 50, 0, true},
       "Állóhullám, húr; csomópont: 3; amplitudó: 50; 0. kép (0–15); folyamatos lejátszás"},
      {{wmCircle, 1, 0, 2, 5, 15, false},
       "Állóhullám, kör alakú membrán; x csomóvonal: 1, y csomóvonal: 0, körcsomók: 2; amplitudó: 5; 15. kép "
       "(0–15); megállítva"},
      {{wmRectangle, 10, 7, 4, 500, 7, false},
       "Állóhullám, téglalap alakú membrán; x csomóvonal: 10, y csomóvonal: 7; amplitudó: 500; 7. kép (0–15); "
       "megállítva"},
  };
  for (const Row& r : rows) EXPECT_EQ(DescribePicture(r.state, HungarianDescriptionWords()), r.hungarian);

  // Other words, markers in another order.
  DescriptionWords w = HungarianDescriptionWords();
  w.format = "%5 frames, frame %4 of 1 to %5, %7 of 0 to %8: %1 (%2), %6, amplitude %3";
  w.stringShape = "string";
  w.stringNodes = "nodes %1";
  w.playing = "playing";
  EXPECT_EQ(DescribePicture({wmString, 2, 0, 0, 100, 9, true}, w),
            "16 frames, frame 10 of 1 to 16, 9 of 0 to 15: string (nodes 2), playing, amplitude 100");
}

// The saved picture's name says what it shows; both front ends take it
// from here.
TEST(PanelFileName, NamesShapeNodesAmplitudeFrameAndZoom) {
  struct Row {
    PictureState state;
    int zoom;
    const char* name;
  };
  const Row rows[] = {
      {{wmCircle, 1, 0, 2, 50, 7, false}, 1, "quelmora-kor-x1-y0-r2-a50-f07.png"},
      {{wmString, 10, 0, 0, 1, 0, true}, 1, "quelmora-hur-x10-y0-r0-a1-f00.png"},
      {{wmRectangle, 3, 10, 0, 500, 15, false}, 2, "quelmora-teglalap-x3-y10-r0-a500-f15-z2.png"},
      {{wmCircle, 0, 1, 10, 5, 9, false}, 6, "quelmora-kor-x0-y1-r10-a5-f09-z6.png"},
  };
  for (const Row& r : rows) EXPECT_EQ(PictureFileName(r.state, r.zoom), r.name);
}

// The frame the description names is the one the saved file's name
// (…-f07.png) and the exporter's --frame 7 name: the frame shown, counted
// from 0, after seven steps from the first frame.
TEST(PanelDescription, NamesTheFrameAsTheFileNameAndTheExporterDo) {
  PanelRig rig;
  rig.panel.Activate();
  rig.panel.Tick();  // positions the window
  rig.panel.Tick();  // frame 0
  rig.panel.Handle(Control::StepButton, ControlEvent::Click);  // stops
  for (int i = 0; i < 7; ++i) rig.panel.Handle(Control::StepButton, ControlEvent::Click);
  EXPECT_EQ(rig.panel.Shown().Frame, 7);
  const std::string d = DescribePicture(rig.panel.Described(), HungarianDescriptionWords());
  EXPECT_NE(d.find("; 7. kép (0–15);"), std::string::npos) << d;
}

// A step at the end of a range changes nothing and announces nothing; a
// step that changes a value is announced once. Each row is a direct key,
// after the given shape was chosen and the value put at its end.
TEST(PanelDescription, AStepThatChangesNothingAnnouncesNothing) {
  struct Row {
    const char* name;
    Control choose;
    KeyAction prepare;  // pressed 12 times first, to reach the end
    KeyAction key;
  };
  const Row rows[] = {
      {"X at the circle's cap", Control::ShapeCircle, KeyAction::XNodesUp, KeyAction::XNodesUp},
      {"Y at the circle's cap", Control::ShapeCircle, KeyAction::YNodesUp, KeyAction::YNodesUp},
      {"Shift+X at 0", Control::ShapeRectangle, KeyAction::XNodesDown, KeyAction::XNodesDown},
      {"R at 10", Control::ShapeCircle, KeyAction::RingNodesUp, KeyAction::RingNodesUp},
      {"X at 10 on the string", Control::ShapeString, KeyAction::XNodesUp, KeyAction::XNodesUp},
      {"A at 500", Control::ShapeCircle, KeyAction::AmplitudeUp, KeyAction::AmplitudeUp},
      {"Shift+A at 1", Control::ShapeCircle, KeyAction::AmplitudeDown, KeyAction::AmplitudeDown},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.Handle(r.choose, ControlEvent::Click);
    for (int i = 0; i < 120; ++i) rig.panel.RunAction(r.prepare);
    const int before = rig.view.descriptions;
    EXPECT_TRUE(rig.panel.RunAction(r.key));
    EXPECT_EQ(rig.view.descriptions, before) << "announced a step that changed nothing";
  }
  // A step that changes its value is announced.
  PanelRig rig;
  rig.panel.Activate();
  const int before = rig.view.descriptions;
  EXPECT_TRUE(rig.panel.RunAction(KeyAction::XNodesUp));
  EXPECT_EQ(rig.view.descriptions, before + 1);
}

// The range a spin button reports follows the shape: the circle's line
// counts stop at 1.
TEST(PanelShapes, SpinRangesFollowTheShape) {
  PanelRig rig;
  rig.panel.Activate();
  struct Row {
    Control choose;
    std::int32_t lines;
  };
  for (const Row& r : {Row{Control::ShapeCircle, 1}, Row{Control::ShapeRectangle, 10},
                       Row{Control::ShapeString, 10}}) {
    rig.panel.Handle(r.choose, ControlEvent::Click);
    SCOPED_TRACE(rig.params.Mode);
    for (P spin : {P::XNodesSpin, P::YNodesSpin}) {
      const SpinRange range = rig.panel.RangeOf(spin);
      EXPECT_EQ(range.minimum, 0);
      EXPECT_EQ(range.maximum, r.lines);
      EXPECT_EQ(range.step, 1);
    }
    EXPECT_EQ(rig.panel.RangeOf(P::RingNodesSpin).maximum, kMaxNodes);
    EXPECT_EQ(rig.panel.RangeOf(P::AmplitudeSpin).minimum, kMinAmplitude);
    EXPECT_EQ(rig.panel.RangeOf(P::AmplitudeSpin).maximum, kMaxAmplitude);
    EXPECT_EQ(rig.panel.RangeOf(P::SlowdownSpin).step, kSlowdownStep);
  }
}

// The controller's one state is what the view was told, after each of a
// run of events: a view that reads the state instead of following the
// calls (the page) shows the same panel.
TEST(PanelState, AgreesWithWhatTheViewWasToldAfterEachEvent) {
  struct Event {
    const char* name;
    Control control;
    ControlEvent event;
  };
  const Event events[] = {
      {"string", P::ShapeString, ControlEvent::Click},     {"x up", P::XNodesSpin, ControlEvent::Up},
      {"stop", P::StepButton, ControlEvent::Click},        {"rectangle", P::ShapeRectangle, ControlEvent::Click},
      {"y up", P::YNodesSpin, ControlEvent::Up},           {"slowdown up", P::SlowdownSpin, ControlEvent::Up},
      {"amplitude down", P::AmplitudeSpin, ControlEvent::Down}, {"play", P::PlayButton, ControlEvent::Click},
      {"circle", P::ShapeCircle, ControlEvent::Click},     {"ring up", P::RingNodesSpin, ControlEvent::Up},
  };
  PanelRig rig;
  const PanelState designed = DesignedPanelState();
  for (int i = 0; i < kControlCount; ++i) {
    const ControlRow& row = PanelControls()[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rig.panel.State().caption[i], designed.caption[i]);
    EXPECT_EQ(rig.panel.State().enabled[i], row.role != P::StepButton) << "as designed: Egy lépés disabled";
    EXPECT_EQ(designed.caption[i].empty(), row.kind == ControlKind::SpinButton) << "only spin buttons say nothing";
  }
  EXPECT_EQ(designed.caption[static_cast<int>(P::AmplitudeValue)], std::to_string(kDefaultAmplitude));
  EXPECT_EQ(designed.caption[static_cast<int>(P::SlowdownValue)], std::to_string(kDefaultSlowdown));
  rig.panel.Activate();
  for (const Event& e : events) {
    SCOPED_TRACE(e.name);
    rig.panel.Handle(e.control, e.event);
    const PanelState& s = rig.panel.State();
    for (const auto& [control, text] : rig.view.captions) EXPECT_EQ(s.caption[static_cast<int>(control)], text);
    for (int i = 0; i < kControlCount; ++i)
      EXPECT_EQ(s.visible[i], rig.view.Shows(static_cast<Control>(i))) << PanelControls()[i].name;
    EXPECT_EQ(s.checked, rig.view.checked);
    EXPECT_EQ(s.checked, rig.params.Mode);
    EXPECT_EQ(s.enabled[static_cast<int>(P::PlayButton)], rig.view.button1);
    EXPECT_EQ(s.enabled[static_cast<int>(P::StepButton)], rig.view.button2);
    EXPECT_EQ(s.enabled[static_cast<int>(P::PlayButton)], !rig.panel.Playing());
  }
}

// An event a control does not take changes nothing: a push button's or a
// shape's halves, a spin button's click, anything on a label; after
// "Kilépés", nothing at all.
TEST(PanelEvents, AnEventAControlDoesNotTakeChangesNothing) {
  PanelRig rig;
  rig.panel.Activate();
  rig.panel.Handle(P::ShapeRectangle, ControlEvent::Click);
  const WaveParameters before = rig.params;
  const int described = rig.view.descriptions;
  for (const ControlRow& row : PanelControls()) {
    SCOPED_TRACE(row.name);
    const bool button = row.kind == ControlKind::PushButton || row.kind == ControlKind::RadioButton;
    for (ControlEvent e : {ControlEvent::Click, ControlEvent::Up, ControlEvent::Down}) {
      const bool taken = button ? e == ControlEvent::Click : row.kind == ControlKind::SpinButton && e != ControlEvent::Click;
      if (taken) continue;
      rig.panel.Handle(row.role, e);
    }
    EXPECT_EQ(rig.params.Mode, before.Mode);
    EXPECT_EQ(rig.params.XNodes, before.XNodes);
    EXPECT_EQ(rig.params.Amplitude, before.Amplitude);
    EXPECT_EQ(rig.params.Slowdown, before.Slowdown);
    EXPECT_EQ(rig.view.descriptions, described);
    EXPECT_FALSE(rig.panel.Closed());
  }
  rig.panel.Handle(P::QuitButton, ControlEvent::Click);
  EXPECT_EQ(rig.view.closes, 1);
  for (const ControlRow& row : PanelControls())
    for (ControlEvent e : {ControlEvent::Click, ControlEvent::Up, ControlEvent::Down}) rig.panel.Handle(row.role, e);
  EXPECT_EQ(rig.view.closes, 1);
  EXPECT_EQ(rig.params.Mode, wmRectangle);
  EXPECT_EQ(rig.params.XNodes, before.XNodes);
  EXPECT_EQ(rig.params.Amplitude, before.Amplitude);
}

// The table's own coherence: each role is found by its name, a spin
// button's three rows name the same group, and the keyboard reaches every
// control that takes input exactly once and no label.
TEST(PanelControls, RolesGroupsAndKeyboardOrderHoldTogether) {
  int stops[kTabStopCount] = {};
  for (const ControlRow& row : PanelControls()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindControl(row.name), &row);
    const bool label = row.kind == ControlKind::Caption || row.kind == ControlKind::Value;
    EXPECT_EQ(row.tabPosition < 0, label);
    if (!label) ++stops[row.tabPosition];
    const ControlRow& spin = RowOf(row.spin);
    if (spin.kind == ControlKind::SpinButton) {
      EXPECT_EQ(spin.captionLabel, row.captionLabel);
      EXPECT_EQ(spin.valueLabel, row.valueLabel);
      EXPECT_EQ(RowOf(row.captionLabel).kind, ControlKind::Caption);
      EXPECT_EQ(RowOf(row.valueLabel).kind, ControlKind::Value);
      EXPECT_NE(spin.up, spin.down);
    } else {
      EXPECT_EQ(row.spin, row.role);
    }
    if (row.kind == ControlKind::RadioButton) {
      EXPECT_EQ(RadioOf(ShapeOf(row.role)), row.role);
    }
  }
  for (int n : stops) EXPECT_EQ(n, 1);
  EXPECT_EQ(FindControl("SpinButton4"), nullptr) << "roles, not the window's names";
}

TEST(PanelDescription, MarkersWithoutAnArgumentStayAsTheyAre) {
  const std::string args[2] = {"a", "%2"};
  EXPECT_EQ(FillMarkers("%1-%2-%3-%0-%", args, 2), "a-%2-%3-%0-%");
  EXPECT_EQ(FillMarkers("100%1", args, 1), "100a");
}

TEST(KeyRows, EveryRowIsFoundByItsKeyAndNoKeyIsBoundTwice) {
  for (const KeyRow& r : KeyRows()) {
    SCOPED_TRACE(r.keyName);
    EXPECT_EQ(FindKeyRow(r.key, r.shift, r.ctrl), &r);
    std::string name = std::string(r.ctrl ? "Ctrl+" : "") + (r.shift ? "Shift+" : "") + r.key;
    EXPECT_EQ(name, r.keyName);
  }
  EXPECT_EQ(FindKeyRow("x", true, false)->action, KeyAction::XNodesDown) << "a letter in either case";
  EXPECT_EQ(FindKeyRow("X", false, true), nullptr);
  EXPECT_EQ(FindKeyRow("J", false, false), nullptr);
  EXPECT_EQ(FindKeyRow("z", false, false)->action, KeyAction::Sound);
  EXPECT_EQ(FindKeyRow("Z", true, false), nullptr);
  EXPECT_EQ(FindKeyRow("S", false, true)->action, KeyAction::SavePicture);
  EXPECT_EQ(FindKeyRow("S", false, false)->action, KeyAction::SlowdownUp);
}

// The names the window's and the page's keys arrive under: "=" is Plus
// without Shift, Plus is often typed with Shift, "-" is Minus.
TEST(KeyRows, PlusAndMinusUnderTheNamesTheKeyboardsGiveThem) {
  struct Case {
    const char* key;
    bool shift, ctrl;
    const KeyRow* row;
  };
  const KeyRow* in = FindKeyRow("Plus", false, true);
  const KeyRow* out = FindKeyRow("Minus", false, true);
  ASSERT_TRUE(in && out);
  const Case cases[] = {{"=", false, true, in},  {"+", true, true, in},   {"Plus", true, true, in},
                        {"-", false, true, out}, {"+", true, false, nullptr}, {"=", false, false, nullptr},
                        {"-", true, true, nullptr}};
  for (const Case& c : cases)
    EXPECT_EQ(FindKeyRow(c.key, c.shift, c.ctrl), c.row) << c.key << (c.shift ? " shift" : "") << (c.ctrl ? " ctrl" : "");
}

}  // namespace
}  // namespace quelmora::testing
