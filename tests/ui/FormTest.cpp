// The window's wiring: one table of every control and handler of the panel
// and of the timer, each row run from each stage of play, saying what the
// action does to the values, the value captions, the bands and captions of
// the shape, the play state and the rendering cursor, and that the next
// step then shows the right frame. The player's own sequences (the first
// pass and replay, stop and step, changes at each stage, the slowdown) are
// proven by the player's tests and the soak; here follows only what the
// window adds: the first activation, the first tick's move, the radio
// buttons set from code, the closing, the repaint and the banner.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Form1.h"
#include "UiRig.h"

namespace quelmora::testing {
namespace {

// ---------------------------------------------------------------- start-up

class StartupFixture : public FormFixture {
 protected:
  void SetUp() override { Open(StartupPosition{true, 300, 200}); }
};

TEST_F(StartupFixture, FirstActivationSetsDefaultsAndStartsPlay) {
  EXPECT_TRUE(form->Activated());
  const WaveParameters& p = form->Params;
  EXPECT_EQ(p.Mode, wmCircle);
  EXPECT_EQ(p.Slowdown, 20);
  EXPECT_EQ(p.Amplitude, 50);
  EXPECT_EQ(p.XNodes, 0);
  EXPECT_EQ(p.YNodes, 0);
  EXPECT_EQ(p.RingNodes, 0);
  EXPECT_TRUE(p.NeedsRender);
  EXPECT_EQ(p.FramePos, 0);
  EXPECT_STREQ(p.FormulaText, kFormulaMembrane);
  EXPECT_FALSE(form->Button1->isEnabled());
  EXPECT_TRUE(form->Button2->isEnabled());
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 10);  // the first tick replaces it
  EXPECT_TRUE(form->ThePlayer().FirstTick);
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Körcsomók"));  // the layout's "Körcsomók: " is gone
  EXPECT_EQ(form->Label4->Caption(), QStringLiteral("x csomóvonal"));
  EXPECT_EQ(form->Label5->Caption(), QStringLiteral("y csomóvonal"));
  const std::vector<std::pair<TLabel*, const char*>> values = {
      {form->Label6, "20"}, {form->Label7, "50"}, {form->Label8, "0"}, {form->Label9, "0"}, {form->Label10, "0"}};
  for (const auto& v : values) EXPECT_EQ(v.first->Caption(), QString::fromLatin1(v.second));
  EXPECT_FALSE(form->Picture->HasFrame());
  EXPECT_EQ(form->pos(), QPoint(141, 107));
}

// The first tick moves the window to the start-up position and draws
// nothing; the window then stays there while the player shows its frames.
TEST_F(StartupFixture, FirstTickMovesTheWindowAndDrawsNothing) {
  Tick();
  EXPECT_EQ(form->pos(), QPoint(300, 200));
  EXPECT_FALSE(form->ThePlayer().FirstTick);
  EXPECT_FALSE(form->Picture->HasFrame());
  EXPECT_EQ(form->Picture->FramesShown(), 0);
  EXPECT_EQ(form->Params.FramePos, 0);
  EXPECT_EQ(form->Timer1->Interval(), 20);

  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  Tick();
  EXPECT_TRUE(Shows(ref[0]));
  EXPECT_EQ(form->Picture->pos(), QPoint(kPictureLeft, kPictureTop));
  Tick(20);
  EXPECT_EQ(form->pos(), QPoint(300, 200));
}

TEST_F(FormFixture, WithoutAStartupPositionTheWindowStaysWhereItWasShown) {
  Tick(3);
  EXPECT_EQ(form->pos(), QPoint(141, 107));
  EXPECT_TRUE(form->Picture->HasFrame());
}

TEST_F(FormFixture, ActivationRunsOnceEvenWhenTheWindowIsActivatedAgain) {
  PastFirstTick();
  form->Button2->click();  // stop
  ClickHalf(form->SpinButton2, true);
  ASSERT_EQ(form->Params.Amplitude, 55);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  form->hide();
  form->show();
  EXPECT_EQ(form->Params.Amplitude, 55);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_TRUE(form->Button1->isEnabled());
}

// The real timer: activation always comes before the first tick, so the
// interval becomes the slowdown and never 0, and frames follow.
TEST(LiveStartup, ActivationPrecedesTheFirstTickAndFramesFollow) {
  TForm1 form(StartupPosition{true, 20, 30});
  Form1 = &form;
  form.show();
  EXPECT_TRUE(form.Activated());
  EXPECT_EQ(form.Picture->FramesShown(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.Picture->FramesShown() >= 3; }, 5000));
  EXPECT_EQ(form.Timer1->Interval(), 20);
  EXPECT_TRUE(form.Timer1->Running());
  EXPECT_EQ(form.pos(), QPoint(20, 30));
  Form1 = nullptr;
}

// ---------------------------------------------------------------- the wiring table

// The values the user sets, as the window holds them after an action.
struct Values {
  TWaveMode mode;
  std::int32_t slowdown, amplitude, rings, x, y;
};

// What an action does to the rendering cursor.
enum class Cursor {
  kRestart,        // a new pass at frame 0
  kRewindAPass,    // a pass under way goes back to frame 0; a replay goes on
  kKeep,           // the cursor stays
  kStepIfStopped,  // stopped: one step; playing: the cursor stays
  kStep,           // one step
};

// The play state after an action.
enum class Play { kAsBefore, kPlaying, kStopped, kClosed };

// The value labels an action writes.
enum : unsigned { kL6 = 1, kL7 = 2, kL8 = 4, kL9 = 8, kL10 = 16, kNone = 0 };
constexpr unsigned kApplyModeLabels = kL7 | kL8 | kL9 | kL10;

using Action = std::function<void(TForm1&)>;

struct Row {
  const char* name;
  Action setup;  // real clicks before the first tick
  Action act;
  Values after;
  unsigned writes;
  Cursor cursor;
  Play play;
  bool playingOnly = false;  // a stopped timer delivers no tick
};

void Hit(TSpinButton* spin, bool upper, int n = 1) {
  for (int i = 0; i < n; ++i) ClickHalf(spin, upper);
}
void Choose(TRadioButton* radio) { Click(radio, QPoint(8, 8)); }

Action Up(TSpinButton* TForm1::*spin) {
  return [spin](TForm1& f) { ClickHalf(f.*spin, true); };
}
Action Down(TSpinButton* TForm1::*spin) {
  return [spin](TForm1& f) { ClickHalf(f.*spin, false); };
}
Action Pick(TRadioButton* TForm1::*radio) {
  return [radio](TForm1& f) { Choose(f.*radio); };
}
Action Push(TButton* TForm1::*button) {
  return [button](TForm1& f) { Click(f.*button, QPoint(20, 12)); };
}
const Action kNoSetup = [](TForm1&) {};

constexpr TWaveMode S = wmString, C = wmCircle, R = wmRectangle;

const Row kRows[] = {
    // Slowdown: only the value and its caption; the player takes it over
    // at its next tick.
    {"SpinButton1UpClick", kNoSetup, Up(&TForm1::SpinButton1), {C, 30, 50, 0, 0, 0}, kL6, Cursor::kKeep,
     Play::kAsBefore},
    {"SpinButton1DownClick", kNoSetup, Down(&TForm1::SpinButton1), {C, 10, 50, 0, 0, 0}, kL6, Cursor::kKeep,
     Play::kAsBefore},
    {"SpinButton1UpClickAt200", [](TForm1& f) { Hit(f.SpinButton1, true, 18); }, Up(&TForm1::SpinButton1),
     {C, 200, 50, 0, 0, 0}, kL6, Cursor::kKeep, Play::kAsBefore},
    {"SpinButton1DownClickAt10", [](TForm1& f) { Hit(f.SpinButton1, false); }, Down(&TForm1::SpinButton1),
     {C, 10, 50, 0, 0, 0}, kL6, Cursor::kKeep, Play::kAsBefore},
    // Amplitude.
    {"SpinButton2UpClick", kNoSetup, Up(&TForm1::SpinButton2), {C, 20, 55, 0, 0, 0}, kL7, Cursor::kRestart,
     Play::kAsBefore},
    {"SpinButton2DownClick", kNoSetup, Down(&TForm1::SpinButton2), {C, 20, 45, 0, 0, 0}, kL7, Cursor::kRestart,
     Play::kAsBefore},
    {"SpinButton2UpClickAt500", [](TForm1& f) { Hit(f.SpinButton2, true, 90); }, Up(&TForm1::SpinButton2),
     {C, 20, 500, 0, 0, 0}, kL7, Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton2DownClickAt1", [](TForm1& f) { Hit(f.SpinButton2, false, 10); }, Down(&TForm1::SpinButton2),
     {C, 20, 1, 0, 0, 0}, kL7, Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton2UpClickFrom1", [](TForm1& f) { Hit(f.SpinButton2, false, 10); }, Up(&TForm1::SpinButton2),
     {C, 20, 5, 0, 0, 0}, kL7, Cursor::kRestart, Play::kAsBefore},
    // Circular nodes.
    {"SpinButton3UpClick", kNoSetup, Up(&TForm1::SpinButton3), {C, 20, 50, 1, 0, 0}, kL8, Cursor::kRestart,
     Play::kAsBefore},
    {"SpinButton3DownClick", [](TForm1& f) { Hit(f.SpinButton3, true, 2); }, Down(&TForm1::SpinButton3),
     {C, 20, 50, 1, 0, 0}, kL8, Cursor::kRestart, Play::kAsBefore},
    {"SpinButton3DownClickAt0", kNoSetup, Down(&TForm1::SpinButton3), {C, 20, 50, 0, 0, 0}, kL8,
     Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton3UpClickAt10", [](TForm1& f) { Hit(f.SpinButton3, true, 10); }, Up(&TForm1::SpinButton3),
     {C, 20, 50, 10, 0, 0}, kL8, Cursor::kRewindAPass, Play::kAsBefore},
    // x nodes: the circle caps at 1, the other shapes at 10.
    {"SpinButton4UpClick", kNoSetup, Up(&TForm1::SpinButton4), {C, 20, 50, 0, 1, 0}, kL9, Cursor::kRestart,
     Play::kAsBefore},
    {"SpinButton4UpClickAtTheCircleCap", [](TForm1& f) { Hit(f.SpinButton4, true); }, Up(&TForm1::SpinButton4),
     {C, 20, 50, 0, 1, 0}, kL9, Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton4DownClick", [](TForm1& f) { Hit(f.SpinButton4, true); }, Down(&TForm1::SpinButton4),
     {C, 20, 50, 0, 0, 0}, kL9, Cursor::kRestart, Play::kAsBefore},
    {"SpinButton4DownClickAt0", kNoSetup, Down(&TForm1::SpinButton4), {C, 20, 50, 0, 0, 0}, kL9,
     Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton4UpClickOnTheRectangle",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton4, true, 3);
     },
     Up(&TForm1::SpinButton4), {R, 20, 50, 0, 4, 0}, kL9, Cursor::kRestart, Play::kAsBefore},
    {"SpinButton4UpClickAt10OnTheRectangle",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton4, true, 10);
     },
     Up(&TForm1::SpinButton4), {R, 20, 50, 0, 10, 0}, kL9, Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton4UpClickOnTheString",
     [](TForm1& f) {
       Choose(f.RadioButton3);
       Hit(f.SpinButton4, true, 2);
     },
     Up(&TForm1::SpinButton4), {S, 20, 50, 0, 3, 0}, kL9, Cursor::kRestart, Play::kAsBefore},
    // y nodes.
    {"SpinButton5UpClick", kNoSetup, Up(&TForm1::SpinButton5), {C, 20, 50, 0, 0, 1}, kL10, Cursor::kRestart,
     Play::kAsBefore},
    {"SpinButton5UpClickAtTheCircleCap", [](TForm1& f) { Hit(f.SpinButton5, true); }, Up(&TForm1::SpinButton5),
     {C, 20, 50, 0, 0, 1}, kL10, Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton5DownClickAt0", kNoSetup, Down(&TForm1::SpinButton5), {C, 20, 50, 0, 0, 0}, kL10,
     Cursor::kRewindAPass, Play::kAsBefore},
    {"SpinButton5UpClickOnTheRectangle",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton5, true, 3);
     },
     Up(&TForm1::SpinButton5), {R, 20, 50, 0, 0, 4}, kL10, Cursor::kRestart, Play::kAsBefore},
    {"SpinButton5DownClickOnTheRectangle",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton5, true, 3);
     },
     Down(&TForm1::SpinButton5), {R, 20, 50, 0, 0, 2}, kL10, Cursor::kRestart, Play::kAsBefore},
    // Shapes: a new pass, and ApplyMode's captions of the amplitude and the
    // node counts; the slowdown's caption is not rewritten.
    {"RadioButton3ClickFromTheCircle",
     [](TForm1& f) {
       Hit(f.SpinButton3, true, 2);
       Hit(f.SpinButton4, true);
     },
     Pick(&TForm1::RadioButton3), {S, 20, 50, 2, 1, 0}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    {"RadioButton2ClickFromTheCircle", [](TForm1& f) { Hit(f.SpinButton5, true); }, Pick(&TForm1::RadioButton2),
     {R, 20, 50, 0, 0, 1}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    {"RadioButton1ClickCapsTheLineCountsAndKeepsTheRings",
     [](TForm1& f) {
       Hit(f.SpinButton3, true);
       Choose(f.RadioButton2);
       Hit(f.SpinButton4, true, 7);
       Hit(f.SpinButton5, true, 4);
     },
     Pick(&TForm1::RadioButton1), {C, 20, 50, 1, 1, 1}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    {"RadioButton2ClickAfterTheCircleCapped",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton4, true, 7);
       Hit(f.SpinButton5, true, 4);
       Choose(f.RadioButton1);
     },
     Pick(&TForm1::RadioButton2), {R, 20, 50, 0, 1, 1}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    {"RadioButton1ClickFromTheStringBringsBackTheRings",
     [](TForm1& f) {
       Hit(f.SpinButton3, true, 2);
       Choose(f.RadioButton3);
       Hit(f.SpinButton4, true, 3);
     },
     Pick(&TForm1::RadioButton1), {C, 20, 50, 2, 1, 0}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    {"RadioButton3ClickFromTheRectangleKeepsTheNodes",
     [](TForm1& f) {
       Choose(f.RadioButton2);
       Hit(f.SpinButton4, true, 5);
       Hit(f.SpinButton5, true, 2);
     },
     Pick(&TForm1::RadioButton3), {S, 20, 50, 0, 5, 2}, kApplyModeLabels, Cursor::kRestart, Play::kAsBefore},
    // A click on the checked radio button runs nothing.
    {"RadioButton1ClickWhenChecked", kNoSetup, Pick(&TForm1::RadioButton1), {C, 20, 50, 0, 0, 0}, kNone,
     Cursor::kKeep, Play::kAsBefore},
    {"RadioButton3ClickWhenChecked", [](TForm1& f) { Choose(f.RadioButton3); }, Pick(&TForm1::RadioButton3),
     {S, 20, 50, 0, 0, 0}, kNone, Cursor::kKeep, Play::kAsBefore},
    // The player's buttons and the timer; "Folyamatos" is disabled while
    // playing, so a click on it then does nothing.
    {"Button1Click", kNoSetup, Push(&TForm1::Button1), {C, 20, 50, 0, 0, 0}, kNone, Cursor::kKeep,
     Play::kPlaying},
    {"Button2Click", kNoSetup, Push(&TForm1::Button2), {C, 20, 50, 0, 0, 0}, kNone, Cursor::kStepIfStopped,
     Play::kStopped},
    {"Button3Click", kNoSetup, Push(&TForm1::Button3), {C, 20, 50, 0, 0, 0}, kNone, Cursor::kKeep,
     Play::kClosed},
    {"Timer1Timer", kNoSetup, [](TForm1& f) { emit f.Timer1->OnTimer(); }, {C, 20, 50, 0, 0, 0}, kNone,
     Cursor::kStep, Play::kAsBefore, true},
};

// Where play is when the action comes.
struct Stage {
  const char* name;
  int ticks;  // including the first
  bool stopped;
  bool inPass;
  std::int32_t framePos;
};

const Stage kStages[] = {
    {"InAPass", 1 + 4, false, true, 4},
    {"InReplay", 1 + 16 + 3, false, false, 3},
    {"StoppedInAPass", 1 + 4, true, true, 4},
    {"StoppedInReplay", 1 + 16 + 3, true, false, 3},
};

// Captions, visibility and checked states of each shape.
struct ShapeView {
  TWaveMode mode;
  const char* label4;
  bool yBand, ringBand;
  const char* formula;
};

const ShapeView& ViewOf(TWaveMode m) {
  static const ShapeView views[] = {
      {wmString, "x csomópont", false, false, kFormulaString},
      {wmCircle, "x csomóvonal", true, true, kFormulaMembrane},
      {wmRectangle, "x csomóvonal", true, false, kFormulaMembrane},
  };
  for (const ShapeView& v : views)
    if (v.mode == m) return v;
  return views[1];
}

struct Case {
  const Row* row;
  const Stage* stage;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.row->name << " " << c.stage->name; }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Row& r : kRows)
    for (const Stage& s : kStages)
      if (!(r.playingOnly && s.stopped)) cases.push_back({&r, &s});
  return cases;
}

class Wiring : public FormFixture, public ::testing::WithParamInterface<Case> {
 protected:
  std::vector<TLabel*> ValueLabels() const {
    return {form->Label6, form->Label7, form->Label8, form->Label9, form->Label10};
  }
  std::vector<std::int32_t> ValuesShown() const {
    const WaveParameters& p = form->Params;
    return {p.Slowdown, p.Amplitude, p.RingNodes, p.XNodes, p.YNodes};
  }
  void CheckShape(TWaveMode mode) const {
    const ShapeView& v = ViewOf(mode);
    EXPECT_EQ(form->RadioButton1->isChecked(), mode == wmCircle);
    EXPECT_EQ(form->RadioButton2->isChecked(), mode == wmRectangle);
    EXPECT_EQ(form->RadioButton3->isChecked(), mode == wmString);
    EXPECT_STREQ(form->Params.FormulaText, v.formula);
    EXPECT_EQ(form->Label4->Caption().toStdString(), v.label4);
    // The string leaves these two as they were: from the circle of the
    // first activation on they read the same.
    EXPECT_EQ(form->Label5->Caption().toStdString(), "y csomóvonal");
    EXPECT_EQ(form->Label3->Caption().toStdString(), "Körcsomók");
    const TForm1& f = *form;
    const struct {
      const QWidget* w;
      const char* name;
      bool shown;
    } bands[] = {{f.Label5, "Label5", v.yBand},      {f.Label10, "Label10", v.yBand},
                 {f.SpinButton5, "SpinButton5", v.yBand}, {f.Label3, "Label3", v.ringBand},
                 {f.Label8, "Label8", v.ringBand},   {f.SpinButton3, "SpinButton3", v.ringBand},
                 {f.Label1, "Label1", true},          {f.Label6, "Label6", true},
                 {f.SpinButton1, "SpinButton1", true}, {f.Label2, "Label2", true},
                 {f.Label7, "Label7", true},          {f.SpinButton2, "SpinButton2", true},
                 {f.Label4, "Label4", true},          {f.Label9, "Label9", true},
                 {f.SpinButton4, "SpinButton4", true}};
    for (const auto& b : bands) EXPECT_EQ(!b.w->isHidden(), b.shown) << b.name;
  }
  void CheckPlay(bool playing) const {
    EXPECT_EQ(form->Timer1->Enabled(), playing);
    EXPECT_EQ(form->Button1->isEnabled(), !playing);
    EXPECT_TRUE(form->Button2->isEnabled());
  }
};

TEST_P(Wiring, ActionDoesWhatItsRowSays) {
  const Row& row = *GetParam().row;
  const Stage& stage = *GetParam().stage;
  row.setup(*form);
  Tick(stage.ticks);
  if (stage.stopped) form->Button2->click();
  ASSERT_EQ(form->Timer1->Enabled(), !stage.stopped);
  ASSERT_EQ(form->Params.NeedsRender, stage.inPass);
  ASSERT_EQ(form->Params.FramePos, stage.framePos);

  // Every value label reads "?" before the action, so that a caption the
  // action writes, and only such a caption, reads a number afterwards.
  for (TLabel* l : ValueLabels()) l->SetCaption(QStringLiteral("?"));
  std::vector<std::pair<QWidget*, QRect>> fixed;
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->SpinButton1, form->SpinButton2, form->SpinButton3, form->SpinButton4, form->SpinButton5,
           form->RadioButton1, form->RadioButton2, form->RadioButton3, form->Button1, form->Button2, form->Button3,
           form->Bevel1, form->Bevel2, form->Bevel4, form->Picture})
    fixed.emplace_back(w, w->geometry());
  std::vector<QPoint> labelCorners;
  for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label7,
                    form->Label8, form->Label9, form->Label10})
    labelCorners.push_back(l->pos());
  ReferenceFrames::Set& before = ReferenceFor(form->Params);
  const Raster shownBefore = form->Picture->Shown();
  const int shown = form->Picture->FramesShown();
  const std::int32_t interval = form->Timer1->Interval();

  row.act(*form);

  // The values, and the captions the action wrote.
  const WaveParameters& p = form->Params;
  const Values& v = row.after;
  EXPECT_EQ(p.Mode, v.mode);
  EXPECT_EQ(p.Slowdown, v.slowdown);
  EXPECT_EQ(p.Amplitude, v.amplitude);
  EXPECT_EQ(p.RingNodes, v.rings);
  EXPECT_EQ(p.XNodes, v.x);
  EXPECT_EQ(p.YNodes, v.y);
  const std::vector<TLabel*> labels = ValueLabels();
  const std::vector<std::int32_t> values = ValuesShown();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const bool written = (row.writes & (1u << i)) != 0;
    EXPECT_EQ(labels[i]->Caption().toStdString(), written ? std::to_string(values[i]) : "?")
        << "Label" << 6 + i;
  }
  CheckShape(v.mode);
  for (const auto& f : fixed) EXPECT_EQ(f.first->geometry(), f.second) << f.first->metaObject()->className();
  std::size_t i = 0;
  for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label7,
                    form->Label8, form->Label9, form->Label10})
    EXPECT_EQ(l->pos(), labelCorners[i++]) << "the left edge of a label stays";
  EXPECT_EQ(form->Label4->height(), 14);

  // The cursor and the picture.
  const bool step = row.cursor == Cursor::kStep || (row.cursor == Cursor::kStepIfStopped && stage.stopped);
  const bool rewound = row.cursor == Cursor::kRestart || (row.cursor == Cursor::kRewindAPass && stage.inPass);
  if (step) {
    EXPECT_EQ(p.FramePos, stage.framePos + 1);
    EXPECT_EQ(p.NeedsRender, stage.inPass);
    EXPECT_EQ(form->Picture->FramesShown(), shown + 1);
    EXPECT_TRUE(Shows(before[stage.framePos]));
  } else {
    EXPECT_EQ(p.FramePos, rewound ? 0 : stage.framePos);
    EXPECT_EQ(p.NeedsRender, rewound || stage.inPass);
    EXPECT_EQ(form->Picture->FramesShown(), shown) << "only a step draws";
    EXPECT_TRUE(form->Picture->Shown().SamePixels(shownBefore));
  }

  // The play state; only a tick assigns the interval.
  if (row.play == Play::kClosed) {
    EXPECT_TRUE(form->Closed());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->ThePlayer().Released());
    for (const auto& slot : form->ThePlayer().Frames) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(form->Timer1, nullptr);
    // Whatever still arrives does nothing.
    Tick(3);
    form->Button2Click();
    form->Button1Click();
    QTest::qWait(30);
    EXPECT_EQ(form->Picture->FramesShown(), shown);
    return;
  }
  const bool playing = row.play == Play::kAsBefore ? !stage.stopped : row.play == Play::kPlaying;
  CheckPlay(playing);
  EXPECT_EQ(form->Timer1->Interval(), step && !stage.stopped ? p.Slowdown : interval);

  // The next step shows the frame at the cursor of the values now in
  // force; a tick takes the slowdown over.
  const std::int32_t next = p.FramePos;
  ReferenceFrames::Set& now = ReferenceFor(p);
  if (form->Timer1->Enabled()) {
    Tick();
    EXPECT_EQ(form->Timer1->Interval(), v.slowdown);
  } else {
    form->Button2->click();
    EXPECT_EQ(form->Timer1->Interval(), interval) << "a step leaves the timer alone";
  }
  EXPECT_TRUE(Shows(now[next])) << "the frame after the action";
}

INSTANTIATE_TEST_SUITE_P(Table, Wiring, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.row->name) + "_" + i.param.stage->name;
                         });

// ---------------------------------------------------------------- radio buttons from code

TEST_F(FormFixture, CheckingFromCodeRunsTheHandlerOnlyOnARealChange) {
  struct Step {
    const char* name;
    std::function<void(TForm1&)> act;
    bool runs;  // a handler ran: a new pass at frame 0
    TWaveMode mode;
  };
  const std::vector<Step> steps = {
      {"check the unchecked string", [](TForm1& f) { f.RadioButton3->setChecked(true); }, true, wmString},
      {"check it again", [](TForm1& f) { f.RadioButton3->setChecked(true); }, false, wmString},
      {"uncheck the checked", [](TForm1& f) { f.RadioButton3->setChecked(false); }, false, wmString},
      {"uncheck an unchecked", [](TForm1& f) { f.RadioButton2->setChecked(false); }, false, wmString},
      {"check the rectangle", [](TForm1& f) { f.RadioButton2->setChecked(true); }, true, wmRectangle},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Tick(1 + 16 + 2);  // away from frame 0, cache complete
    ASSERT_FALSE(form->Params.NeedsRender);
    s.act(*form);
    EXPECT_EQ(form->Params.NeedsRender, s.runs);
    EXPECT_EQ(form->Params.FramePos == 0, s.runs);
    EXPECT_EQ(form->Params.Mode, s.mode);
    EXPECT_EQ(form->Label5->isVisible(), s.mode != wmString);
  }
}

// ---------------------------------------------------------------- closing

// "Kilépés" is a row of the table; a close request of the window manager
// takes the same way, and a second request changes nothing.
TEST_F(FormFixture, ACloseRequestOfTheWindowManagerClosesAsKilepesDoes) {
  Tick(6);
  const int shown = form->Picture->FramesShown();
  form->close();
  EXPECT_TRUE(form->Closed());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->ThePlayer().Released());
  for (const auto& slot : form->ThePlayer().Frames) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(form->Timer1, nullptr);
  Tick(3);
  form->Button2Click();
  QTest::qWait(30);
  EXPECT_EQ(form->Picture->FramesShown(), shown);
  form->close();
  EXPECT_TRUE(form->Closed());
  EXPECT_EQ(form->Picture->FramesShown(), shown);
}

TEST(LiveClose, NoTickComesAfterTheWindowCloses) {
  TForm1 form;
  Form1 = &form;
  form.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Picture->FramesShown() >= 3; }, 5000));
  form.close();
  const int shown = form.Picture->FramesShown();
  QTest::qWait(150);
  EXPECT_EQ(form.Picture->FramesShown(), shown);
  EXPECT_EQ(form.Timer1, nullptr);
  Form1 = nullptr;
}

// ---------------------------------------------------------------- picture

TEST_F(FormFixture, ThePictureIsRepaintedFromTheFrameShownLast) {
  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  Tick(1 + 6);  // frame 5 shown
  form->Button2->click();  // stopped
  for (int repaint = 0; repaint < 2; ++repaint) {  // e.g. uncovered, restored
    const QImage img = form->Picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(309, 337));
    bool same = true;
    for (int y = 0; y < 337 && same; ++y)
      for (int x = 0; x < 309 && same; ++x)
        same = (img.pixel(x, y) | 0xFF000000u) == (ref[5].bits()[y * 309 + x] | 0xFF000000u);
    EXPECT_TRUE(same) << "repaint " << repaint;
  }
  // The whole window too: the frame sits at (194, 36).
  const QImage win = form->grab().toImage();
  for (QPoint p : {QPoint(0, 0), QPoint(308, 336), QPoint(150, 170)})
    EXPECT_EQ(win.pixel(QPoint(194, 36) + p) | 0xFF000000u, ref[5].bits()[p.y() * 309 + p.x()] | 0xFF000000u);
}

// ---------------------------------------------------------------- banner

TEST_F(FormFixture, DraggingTheBannerMovesTheWindow) {
  const QPoint start = form->pos();
  const QPoint g0 = start + QPoint(8 + 100, 2 + 10);
  SendMouse(form->Panel2, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton, g0);
  SendMouse(form->Panel2, QEvent::MouseMove, QPoint(120, 15), Qt::NoButton, Qt::LeftButton, g0 + QPoint(20, 5));
  EXPECT_EQ(form->pos(), start + QPoint(20, 5));
  SendMouse(form->Panel2, QEvent::MouseButtonRelease, QPoint(100, 10), Qt::LeftButton, Qt::NoButton,
            g0 + QPoint(35, -7));
  EXPECT_EQ(form->pos(), start + QPoint(35, -7));
  // Without a press, moving does nothing.
  SendMouse(form->Panel2, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton, g0);
  EXPECT_EQ(form->pos(), start + QPoint(35, -7));
}

// ---------------------------------------------------------------- screen readers

// A screen reader hears the range a spin button's value can take with the
// shape shown (the circle's line counts stop at 1), and each value label
// with the caption it belongs to, not a bare number.
TEST_F(FormFixture, SpinRangesFollowTheShapeAndValueLabelsSayWhatTheyCount) {
  auto maximum = [](QWidget* spin) {
    return QAccessible::queryAccessibleInterface(spin)->valueInterface()->maximumValue().toInt();
  };
  struct Case {
    TRadioButton* TForm1::*shape;
    int lines;
  };
  for (const Case& c : {Case{&TForm1::RadioButton1, 1}, Case{&TForm1::RadioButton2, 10},
                        Case{&TForm1::RadioButton1, 1}, Case{&TForm1::RadioButton3, 10}}) {
    ((*form).*c.shape)->click();
    SCOPED_TRACE(form->Params.Mode);
    EXPECT_EQ(maximum(form->SpinButton4), c.lines);
    EXPECT_EQ(maximum(form->SpinButton5), c.lines);
    EXPECT_EQ(maximum(form->SpinButton3), 10);
  }
  auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
  form->RadioButton1->click();
  EXPECT_EQ(name(form->Label6), QStringLiteral("Lassítás: 20"));
  EXPECT_EQ(name(form->Label7), QStringLiteral("Amplitudó: 50"));
  EXPECT_EQ(name(form->Label9), QStringLiteral("x csomóvonal: 0"));
  EXPECT_EQ(name(form->Label10), QStringLiteral("y csomóvonal: 0"));
  EXPECT_EQ(name(form->Label8), QStringLiteral("Körcsomók: 0"));
  EXPECT_EQ(name(form->Label1), QStringLiteral("Lassítás")) << "a caption keeps its own name";
  form->RadioButton3->click();
  EXPECT_EQ(name(form->Label9), QStringLiteral("x csomópont: 0"));
}

}  // namespace
}  // namespace quelmora::testing
