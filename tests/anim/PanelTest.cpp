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

using P = PanelItem;

// What a view would show: the last caption of each label, which items show,
// the checked shape, the push buttons, and every closing and description.
class RecordingPanelView : public IPanelView {
 public:
  void ShowFrame(const Raster&, int, int) override { ++frames; }
  void SetButton1Enabled(bool e) override { button1 = e; }
  void SetButton2Enabled(bool e) override { button2 = e; }
  bool Button1Enabled() const override { return button1; }
  bool Button2Enabled() const override { return button2; }
  void MoveToStartupPosition() override {}
  void SetCaption(PanelItem label, const std::string& text) override { captions[label] = text; }
  void SetItemVisible(PanelItem item, bool visible) override { shown[item] = visible; }
  void SetShapeChecked(TWaveMode shape) override { checked = shape; }
  void PictureDescriptionChanged() override { ++descriptions; }
  void CloseView() override { ++closes; }

  bool Shows(PanelItem item) const {
    auto it = shown.find(item);
    return it == shown.end() || it->second;  // everything shows at creation
  }

  int frames = 0, descriptions = 0, closes = 0;
  bool button1 = true, button2 = false;
  int checked = -1;
  std::map<PanelItem, std::string> captions;
  std::map<PanelItem, bool> shown;
};

struct PanelRig {
  FakeTimer timer;
  RecordingPanelView view;
  WaveParameters params;
  PanelController panel{params, timer, view};
};

// The items only some shapes show.
const P kShapeItems[] = {P::Label5, P::Label10, P::SpinButton5, P::Label3, P::Label8, P::SpinButton3};

TEST(PanelShapes, EachShapeShowsItsControlsCaptionsAndCappedValues) {
  struct Row {
    const char* name;
    void (PanelController::*choose)();
    TWaveMode mode;
    const char* xCaption;
    bool showsY, showsRing;
    std::int32_t x, y;  // after x and y were raised to 3 on the rectangle
  };
  const Row rows[] = {
      {"string", &PanelController::RadioButton3Click, wmString, "x csomópont", false, false, 3, 3},
      {"circle", &PanelController::RadioButton1Click, wmCircle, "x csomóvonal", true, true, 1, 1},
      {"rectangle", &PanelController::RadioButton2Click, wmRectangle, "x csomóvonal", true, false, 3, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.RadioButton2Click();
    for (int i = 0; i < 3; ++i) {
      rig.panel.SpinButton4UpClick();
      rig.panel.SpinButton5UpClick();
    }
    (rig.panel.*r.choose)();
    EXPECT_EQ(rig.params.Mode, r.mode);
    EXPECT_EQ(rig.view.checked, r.mode);
    EXPECT_EQ(rig.view.captions[P::Label4], r.xCaption);
    EXPECT_EQ(rig.view.Shows(P::SpinButton5), r.showsY);
    EXPECT_EQ(rig.view.Shows(P::Label10), r.showsY);
    EXPECT_EQ(rig.view.Shows(P::SpinButton3), r.showsRing);
    EXPECT_EQ(rig.view.Shows(P::Label8), r.showsRing);
    for (P item : kShapeItems) EXPECT_EQ(rig.panel.ItemVisible(item), rig.view.Shows(item));
    EXPECT_EQ(rig.params.XNodes, r.x);
    EXPECT_EQ(rig.params.YNodes, r.y);
    EXPECT_EQ(rig.view.captions[P::Label9], std::to_string(r.x));
    EXPECT_EQ(rig.view.captions[P::Label10], std::to_string(r.y));
    // A new shape always starts a new rendering pass at frame 0.
    EXPECT_TRUE(rig.params.NeedsRender);
    EXPECT_EQ(rig.params.FramePos, 0);
    EXPECT_TRUE(rig.params.InvariantsHold());
  }
}

TEST(PanelValues, EachSpinHalfStepsItsValueAndLabelWithinItsRange) {
  struct Row {
    const char* name;
    void (PanelController::*up)();
    void (PanelController::*down)();
    std::int32_t WaveParameters::*value;
    PanelItem label;
    std::int32_t start, afterUp, top, bottom;
    bool describes;  // the slowdown changes the pace, not the picture
  };
  const Row rows[] = {
      {"slowdown", &PanelController::SpinButton1UpClick, &PanelController::SpinButton1DownClick,
       &WaveParameters::Slowdown, P::Label6, 20, 30, 200, 10, false},
      {"amplitude", &PanelController::SpinButton2UpClick, &PanelController::SpinButton2DownClick,
       &WaveParameters::Amplitude, P::Label7, 50, 55, 500, 1, true},
      {"ring", &PanelController::SpinButton3UpClick, &PanelController::SpinButton3DownClick,
       &WaveParameters::RingNodes, P::Label8, 0, 1, 10, 0, true},
      {"x", &PanelController::SpinButton4UpClick, &PanelController::SpinButton4DownClick, &WaveParameters::XNodes,
       P::Label9, 0, 1, 10, 0, true},
      {"y", &PanelController::SpinButton5UpClick, &PanelController::SpinButton5DownClick, &WaveParameters::YNodes,
       P::Label10, 0, 1, 10, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    rig.panel.RadioButton2Click();  // no circle cap on x and y
    EXPECT_EQ(rig.params.*r.value, r.start);
    const int described = rig.view.descriptions;
    (rig.panel.*r.up)();
    EXPECT_EQ(rig.params.*r.value, r.afterUp);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.afterUp));
    EXPECT_EQ(rig.view.descriptions > described, r.describes);
    for (int i = 0; i < 200; ++i) (rig.panel.*r.up)();
    EXPECT_EQ(rig.params.*r.value, r.top);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.top));
    for (int i = 0; i < 200; ++i) (rig.panel.*r.down)();
    EXPECT_EQ(rig.params.*r.value, r.bottom);
    EXPECT_EQ(rig.view.captions[r.label], std::to_string(r.bottom));
  }
}

TEST(PanelStartUp, ActivationShowsTheDefaultsOrThePresetAndPlays) {
  {
    PanelRig rig;
    rig.panel.Activate();
    EXPECT_EQ(rig.params.Mode, wmCircle);
    EXPECT_EQ(rig.view.captions[P::Label7], "50");
    EXPECT_EQ(rig.view.captions.count(P::Label6), 0u) << "the slowdown label keeps its designed caption";
    EXPECT_TRUE(rig.timer.Enabled());
    EXPECT_FALSE(rig.view.button1);
    EXPECT_TRUE(rig.view.button2);
    EXPECT_EQ(rig.view.frames, 0);
    rig.panel.Timer1Timer();  // the first tick draws nothing
    EXPECT_EQ(rig.view.frames, 0);
    rig.panel.Timer1Timer();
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
    EXPECT_EQ(rig.view.captions[P::Label9], "4");
    EXPECT_EQ(rig.view.captions[P::Label7], "100");
    EXPECT_EQ(rig.view.captions[P::Label6], "70");
    EXPECT_FALSE(rig.view.Shows(P::SpinButton5));
    rig.panel.Timer1Timer();
    EXPECT_EQ(rig.timer.Interval(), 70);
  }
}

TEST(PanelKeys, AKeyDoesWhatItsClickDoesAndNothingForAHiddenOrDisabledControl) {
  struct Row {
    const char* name;
    void (PanelController::*shape)();  // chosen first
    KeyAction action;
    bool done;
    std::int32_t x, y, ring, amplitude, slowdown;
  };
  const Row rows[] = {
      {"x up on the string", &PanelController::RadioButton3Click, KeyAction::XNodesUp, true, 1, 0, 0, 50, 20},
      {"y up on the string: hidden", &PanelController::RadioButton3Click, KeyAction::YNodesUp, false, 0, 0, 0, 50,
       20},
      {"ring up on the rectangle: hidden", &PanelController::RadioButton2Click, KeyAction::RingNodesUp, false, 0, 0, 0,
       50, 20},
      {"ring up on the circle", &PanelController::RadioButton1Click, KeyAction::RingNodesUp, true, 0, 0, 1, 50, 20},
      {"y up on the circle", &PanelController::RadioButton1Click, KeyAction::YNodesUp, true, 0, 1, 0, 50, 20},
      {"amplitude down", &PanelController::RadioButton1Click, KeyAction::AmplitudeDown, true, 0, 0, 0, 45, 20},
      {"slowdown down", &PanelController::RadioButton1Click, KeyAction::SlowdownDown, true, 0, 0, 0, 50, 10},
      {"help is the window's", &PanelController::RadioButton1Click, KeyAction::Help, false, 0, 0, 0, 50, 20},
      {"zoom is the window's", &PanelController::RadioButton1Click, KeyAction::ZoomIn, false, 0, 0, 0, 50, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    (rig.panel.*r.shape)();
    EXPECT_EQ(rig.panel.RunAction(r.action), r.done);
    EXPECT_EQ(rig.params.XNodes, r.x);
    EXPECT_EQ(rig.params.YNodes, r.y);
    EXPECT_EQ(rig.params.RingNodes, r.ring);
    EXPECT_EQ(rig.params.Amplitude, r.amplitude);
    EXPECT_EQ(rig.params.Slowdown, r.slowdown);
  }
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
  rig.panel.Timer1Timer();
  rig.panel.Button2Click();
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
  rig.panel.Timer1Timer();  // positions the window
  rig.panel.Timer1Timer();  // frame 0
  rig.panel.Button2Click();  // stops
  for (int i = 0; i < 7; ++i) rig.panel.Button2Click();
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
    void (PanelController::*choose)();
    KeyAction prepare;  // pressed 12 times first, to reach the end
    KeyAction key;
  };
  const Row rows[] = {
      {"X at the circle's cap", &PanelController::RadioButton1Click, KeyAction::XNodesUp, KeyAction::XNodesUp},
      {"Y at the circle's cap", &PanelController::RadioButton1Click, KeyAction::YNodesUp, KeyAction::YNodesUp},
      {"Shift+X at 0", &PanelController::RadioButton2Click, KeyAction::XNodesDown, KeyAction::XNodesDown},
      {"R at 10", &PanelController::RadioButton1Click, KeyAction::RingNodesUp, KeyAction::RingNodesUp},
      {"X at 10 on the string", &PanelController::RadioButton3Click, KeyAction::XNodesUp, KeyAction::XNodesUp},
      {"A at 500", &PanelController::RadioButton1Click, KeyAction::AmplitudeUp, KeyAction::AmplitudeUp},
      {"Shift+A at 1", &PanelController::RadioButton1Click, KeyAction::AmplitudeDown, KeyAction::AmplitudeDown},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PanelRig rig;
    rig.panel.Activate();
    (rig.panel.*r.choose)();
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
    void (PanelController::*choose)();
    std::int32_t lines;
  };
  for (const Row& r : {Row{&PanelController::RadioButton1Click, 1}, Row{&PanelController::RadioButton2Click, 10},
                       Row{&PanelController::RadioButton3Click, 10}}) {
    (rig.panel.*r.choose)();
    SCOPED_TRACE(rig.params.Mode);
    for (P spin : {P::SpinButton4, P::SpinButton5}) {
      const SpinRange range = rig.panel.RangeOf(spin);
      EXPECT_EQ(range.minimum, 0);
      EXPECT_EQ(range.maximum, r.lines);
      EXPECT_EQ(range.step, 1);
    }
    EXPECT_EQ(rig.panel.RangeOf(P::SpinButton3).maximum, kMaxNodes);
    EXPECT_EQ(rig.panel.RangeOf(P::SpinButton2).minimum, kMinAmplitude);
    EXPECT_EQ(rig.panel.RangeOf(P::SpinButton2).maximum, kMaxAmplitude);
    EXPECT_EQ(rig.panel.RangeOf(P::SpinButton1).step, kSlowdownStep);
  }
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
  EXPECT_EQ(FindKeyRow("Z", false, false), nullptr);
  EXPECT_EQ(FindKeyRow("S", false, true)->action, KeyAction::SavePicture);
  EXPECT_EQ(FindKeyRow("S", false, false)->action, KeyAction::SlowdownUp);
}

}  // namespace
}  // namespace quelmora::testing
