// The window at work: start-up, the tick sequence against frames rendered
// apart, stop and single step, changes during a pass, during replay and
// while stopped, the slowdown, every handler's captions and visibility, the
// radio group, closing, and the picture that survives a repaint.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QImage>
#include <QTest>
#include <functional>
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
  EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Körcsomók"));
  EXPECT_EQ(form->Label4->Caption(), QStringLiteral("x csomóvonal"));
  EXPECT_EQ(form->Label5->Caption(), QStringLiteral("y csomóvonal"));
  const std::vector<std::pair<TLabel*, const char*>> values = {
      {form->Label6, "20"}, {form->Label7, "50"}, {form->Label8, "0"}, {form->Label9, "0"}, {form->Label10, "0"}};
  for (const auto& v : values) EXPECT_EQ(v.first->Caption(), QString::fromLatin1(v.second));
  EXPECT_FALSE(form->Picture->HasFrame());
  EXPECT_EQ(form->pos(), QPoint(141, 107));
}

TEST_F(StartupFixture, TicksPositionThenRenderFramesThenReplayThem) {
  ReferenceFrames::Set& ref = ReferenceFor(form->Params);

  Tick();  // the first tick: positions, draws nothing
  EXPECT_EQ(form->pos(), QPoint(300, 200));
  EXPECT_FALSE(form->ThePlayer().FirstTick);
  EXPECT_EQ(form->Picture->FramesShown(), 0);
  EXPECT_EQ(form->Params.FramePos, 0);
  EXPECT_EQ(form->Timer1->Interval(), 20);

  for (int k = 0; k < 16; ++k) {  // ticks 2..17 render frames 0..15
    Tick();
    EXPECT_TRUE(Shows(ref[k])) << "tick " << k + 2;
    EXPECT_EQ(form->Picture->FramesShown(), k + 1);
    EXPECT_EQ(form->Params.NeedsRender, k < 15) << "tick " << k + 2;
  }
  EXPECT_EQ(form->Params.FramePos, 0);
  for (int n = 0; n < 17; ++n) {  // from tick 18: 0, 1, ..., 15, 0
    Tick();
    EXPECT_TRUE(Shows(ref[n % 16])) << "tick " << n + 18;
  }
  EXPECT_EQ(form->pos(), QPoint(300, 200));
}

TEST_F(StartupFixture, FramesFifteenAndZeroAreTheSamePicture) {
  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  EXPECT_TRUE(ref[15].SamePixels(ref[0]));
  EXPECT_FALSE(ref[7].SamePixels(ref[0]));
  Tick(17);  // frame 15 rendered
  const Raster last = form->Picture->Shown();
  Tick();  // frame 0 replayed
  EXPECT_TRUE(form->Picture->Shown().SamePixels(last));
  EXPECT_TRUE(Shows(ref[0]));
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

// ---------------------------------------------------------------- stop and step

TEST_F(FormFixture, StopShowsNothingThenEachStepShowsTheNextCachedFrame) {
  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  Tick(17 + 3);  // pass complete, frames 0..2 replayed
  ASSERT_FALSE(form->Params.NeedsRender);
  ASSERT_EQ(form->Params.FramePos, 3);
  const int shown = form->Picture->FramesShown();

  form->Button2->click();  // stops
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Timer1->Running());
  EXPECT_TRUE(form->Button1->isEnabled());
  EXPECT_TRUE(form->Button2->isEnabled());
  EXPECT_EQ(form->Picture->FramesShown(), shown);
  EXPECT_TRUE(Shows(ref[2]));
  EXPECT_EQ(form->Params.FramePos, 3);

  for (int n = 0; n < 16; ++n) {  // 3..15, 0, 1, 2
    form->Button2->click();
    EXPECT_TRUE(Shows(ref[(3 + n) % 16])) << "step " << n;
  }
  EXPECT_EQ(form->Params.FramePos, 3);
  EXPECT_EQ(form->Timer1->Interval(), 20);  // a step does not touch the timer

  form->Button1->click();
  EXPECT_TRUE(form->Timer1->Enabled());
  EXPECT_FALSE(form->Button1->isEnabled());
}

TEST_F(FormFixture, APassBegunByTicksIsFinishedBySteps) {
  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  Tick(1 + 5);  // frames 0..4 rendered
  form->Button2->click();
  for (int k = 5; k < 16; ++k) {
    form->Button2->click();
    EXPECT_TRUE(Shows(ref[k])) << k;
    EXPECT_TRUE(form->ThePlayer().Frame(k).SamePixels(ref[k])) << k;
  }
  EXPECT_FALSE(form->Params.NeedsRender);
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(form->ThePlayer().Frame(k).SamePixels(ref[k])) << k;
}

// ---------------------------------------------------------------- changes

struct ChangeCase {
  const char* name;
  int ticksBefore;   // after the first tick
  bool stopFirst;
};

class ChangeFixture : public FormFixture, public ::testing::WithParamInterface<ChangeCase> {};

// A change of the amplitude restarts rendering at frame 0 with the new
// value, whether a pass was under way, the cache was being replayed, or
// play was stopped; old frames are never shown again.
TEST_P(ChangeFixture, AChangeRendersFrameZeroOfTheNewValuesNext) {
  const ChangeCase& c = GetParam();
  PastFirstTick();
  Tick(c.ticksBefore);
  if (c.stopFirst) form->Button2->click();
  const int shown = form->Picture->FramesShown();

  ClickHalf(form->SpinButton2, true);
  EXPECT_EQ(form->Label7->Caption(), QStringLiteral("55"));
  EXPECT_TRUE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, 0);
  EXPECT_EQ(form->Picture->FramesShown(), shown);  // a change draws nothing

  ReferenceFrames::Set& ref = ReferenceFor(form->Params);
  for (int k = 0; k < 16; ++k) {
    if (c.stopFirst)
      form->Button2->click();
    else
      Tick();
    EXPECT_TRUE(Shows(ref[k])) << k;
  }
  EXPECT_FALSE(form->Params.NeedsRender);
  if (!c.stopFirst) {
    Tick();
    EXPECT_TRUE(Shows(ref[0]));
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, ChangeFixture,
                         ::testing::Values(ChangeCase{"DuringPass", 5, false}, ChangeCase{"DuringReplay", 16 + 5, false},
                                           ChangeCase{"WhileStopped", 16 + 5, true},
                                           ChangeCase{"WhileStoppedMidPass", 7, true}),
                         [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

TEST_F(FormFixture, AStepThatChangesNothingRewindsOnlyAPassUnderWay) {
  PastFirstTick();
  Tick(4);  // pass at frame 4
  ClickHalf(form->SpinButton4, false);  // x nodes already 0
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("0"));
  EXPECT_EQ(form->Params.FramePos, 0);
  EXPECT_TRUE(form->Params.NeedsRender);

  Tick(16 + 3);  // replaying, at frame 3
  ASSERT_FALSE(form->Params.NeedsRender);
  ClickHalf(form->SpinButton4, false);
  EXPECT_FALSE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, 3);

  // Holding "up" on the circle: 0 -> 1 starts a pass; a repeat that leaves
  // 1 sends that pass back to frame 0.
  ClickHalf(form->SpinButton4, true);
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("1"));
  Tick(2);
  EXPECT_EQ(form->Params.FramePos, 2);
  form->Label9->SetCaption(QStringLiteral("?"));
  ClickHalf(form->SpinButton4, true);
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("1"));  // rewritten after every click
  EXPECT_EQ(form->Params.FramePos, 0);
}

TEST_F(FormFixture, SlowdownTakesEffectAtTheNextTick) {
  PastFirstTick();
  Tick(17 + 2);
  const int shown = form->Picture->FramesShown();
  const std::int32_t pos = form->Params.FramePos;
  ClickHalf(form->SpinButton1, true);
  EXPECT_EQ(form->Label6->Caption(), QStringLiteral("30"));
  EXPECT_EQ(form->Timer1->Interval(), 20);  // not yet
  EXPECT_FALSE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, pos);
  EXPECT_EQ(form->Picture->FramesShown(), shown);
  Tick();
  EXPECT_EQ(form->Timer1->Interval(), 30);

  // While stopped: the interval stays until the first tick after play resumes.
  form->Button2->click();
  ClickHalf(form->SpinButton1, false);
  ClickHalf(form->SpinButton1, false);
  EXPECT_EQ(form->Label6->Caption(), QStringLiteral("10"));
  form->Button1->click();
  EXPECT_EQ(form->Timer1->Interval(), 30);
  Tick();
  EXPECT_EQ(form->Timer1->Interval(), 10);
}

// ---------------------------------------------------------------- handlers

struct SpinCase {
  const char* name;
  std::function<TSpinButton*(TForm1&)> spin;
  bool upper;
  std::function<TLabel*(TForm1&)> label;
  std::function<std::int32_t(const WaveParameters&)> value;
  std::vector<std::int32_t> expected;  // the value after each of a run of clicks
};

// Each half of each spin button steps its parameter within its range and
// rewrites its value label after every click, changed or not.
TEST_F(FormFixture, SpinHandlersStepTheirValueAndRewriteItsCaption) {
  const std::vector<SpinCase> cases = {
      {"amplitude up", [](TForm1& f) { return f.SpinButton2; }, true, [](TForm1& f) { return f.Label7; },
       [](const WaveParameters& p) { return p.Amplitude; }, {55, 60, 65}},
      {"amplitude down", [](TForm1& f) { return f.SpinButton2; }, false, [](TForm1& f) { return f.Label7; },
       [](const WaveParameters& p) { return p.Amplitude; }, {60, 55, 50, 45}},
      {"slowdown up", [](TForm1& f) { return f.SpinButton1; }, true, [](TForm1& f) { return f.Label6; },
       [](const WaveParameters& p) { return p.Slowdown; }, {30, 40}},
      {"slowdown down", [](TForm1& f) { return f.SpinButton1; }, false, [](TForm1& f) { return f.Label6; },
       [](const WaveParameters& p) { return p.Slowdown; }, {30, 20, 10, 10}},
      {"rings up", [](TForm1& f) { return f.SpinButton3; }, true, [](TForm1& f) { return f.Label8; },
       [](const WaveParameters& p) { return p.RingNodes; }, {1, 2, 3}},
      {"rings down", [](TForm1& f) { return f.SpinButton3; }, false, [](TForm1& f) { return f.Label8; },
       [](const WaveParameters& p) { return p.RingNodes; }, {2, 1, 0, 0}},
      {"x up on the circle", [](TForm1& f) { return f.SpinButton4; }, true, [](TForm1& f) { return f.Label9; },
       [](const WaveParameters& p) { return p.XNodes; }, {1, 1}},
      {"x down", [](TForm1& f) { return f.SpinButton4; }, false, [](TForm1& f) { return f.Label9; },
       [](const WaveParameters& p) { return p.XNodes; }, {0, 0}},
      {"y up on the circle", [](TForm1& f) { return f.SpinButton5; }, true, [](TForm1& f) { return f.Label10; },
       [](const WaveParameters& p) { return p.YNodes; }, {1, 1}},
      {"y down", [](TForm1& f) { return f.SpinButton5; }, false, [](TForm1& f) { return f.Label10; },
       [](const WaveParameters& p) { return p.YNodes; }, {0, 0}},
  };
  for (const SpinCase& c : cases) {
    for (std::int32_t v : c.expected) {
      c.label(*form)->SetCaption(QStringLiteral("?"));
      ClickHalf(c.spin(*form), c.upper);
      EXPECT_EQ(c.value(form->Params), v) << c.name;
      EXPECT_EQ(c.label(*form)->Caption(), QString::number(v)) << c.name;
    }
  }
}

TEST_F(FormFixture, SpinHandlersHoldTheirLimits) {
  for (int i = 0; i < 100; ++i) ClickHalf(form->SpinButton2, true);
  EXPECT_EQ(form->Label7->Caption(), QStringLiteral("500"));
  for (int i = 0; i < 100; ++i) ClickHalf(form->SpinButton2, false);
  EXPECT_EQ(form->Label7->Caption(), QStringLiteral("1"));
  ClickHalf(form->SpinButton2, true);
  EXPECT_EQ(form->Label7->Caption(), QStringLiteral("5"));
  for (int i = 0; i < 30; ++i) ClickHalf(form->SpinButton1, true);
  EXPECT_EQ(form->Label6->Caption(), QStringLiteral("200"));
  form->RadioButton2->click();
  for (int i = 0; i < 12; ++i) ClickHalf(form->SpinButton4, true);
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("10"));
}

struct ShapeCase {
  const char* name;
  std::function<TRadioButton*(TForm1&)> radio;
  TWaveMode mode;
  const char* label4;
  bool yBand, ringBand;
  const char* formula;
};

// Captions, visibility and checked states per shape; the slowdown,
// amplitude and x bands are always shown; nothing moves or changes size
// except the labels that fit their new text.
TEST_F(FormFixture, EachShapeShowsItsBandsAndCaptions) {
  const std::vector<ShapeCase> cases = {
      {"string", [](TForm1& f) { return f.RadioButton3; }, wmString, "x csomópont", false, false, kFormulaString},
      {"rectangle", [](TForm1& f) { return f.RadioButton2; }, wmRectangle, "x csomóvonal", true, false,
       kFormulaMembrane},
      {"circle", [](TForm1& f) { return f.RadioButton1; }, wmCircle, "x csomóvonal", true, true, kFormulaMembrane},
      {"string again", [](TForm1& f) { return f.RadioButton3; }, wmString, "x csomópont", false, false,
       kFormulaString},
  };
  std::vector<std::pair<QWidget*, QRect>> fixed;
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->SpinButton1, form->SpinButton2, form->SpinButton3, form->SpinButton4, form->SpinButton5,
           form->RadioButton1, form->RadioButton2, form->RadioButton3, form->Button1, form->Button2, form->Button3,
           form->Bevel1, form->Bevel2, form->Bevel4, form->Label6, form->Label7, form->Label9, form->Label10,
           form->Label8})
    fixed.emplace_back(w, w->geometry());

  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tick(4);
    QTest::mouseClick(c.radio(*form), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(form->Params.Mode, c.mode);
    EXPECT_TRUE(form->Params.NeedsRender);
    EXPECT_EQ(form->Params.FramePos, 0);
    EXPECT_STREQ(form->Params.FormulaText, c.formula);
    EXPECT_EQ(form->RadioButton3->isChecked(), c.mode == wmString);
    EXPECT_EQ(form->RadioButton1->isChecked(), c.mode == wmCircle);
    EXPECT_EQ(form->RadioButton2->isChecked(), c.mode == wmRectangle);
    EXPECT_EQ(form->Label4->Caption(), QString::fromUtf8(c.label4));
    // Captions a shape leaves alone keep their last text.
    EXPECT_EQ(form->Label5->Caption(), QStringLiteral("y csomóvonal"));
    EXPECT_EQ(form->Label3->Caption(), QStringLiteral("Körcsomók"));
    for (QWidget* w : {static_cast<QWidget*>(form->Label5), static_cast<QWidget*>(form->Label10),
                       static_cast<QWidget*>(form->SpinButton5)})
      EXPECT_EQ(w->isVisible(), c.yBand);
    for (QWidget* w : {static_cast<QWidget*>(form->Label3), static_cast<QWidget*>(form->Label8),
                       static_cast<QWidget*>(form->SpinButton3)})
      EXPECT_EQ(w->isVisible(), c.ringBand);
    for (QWidget* w : {static_cast<QWidget*>(form->Label9), static_cast<QWidget*>(form->Label4),
                       static_cast<QWidget*>(form->SpinButton4), static_cast<QWidget*>(form->Label1),
                       static_cast<QWidget*>(form->Label2), static_cast<QWidget*>(form->Label6),
                       static_cast<QWidget*>(form->Label7)})
      EXPECT_TRUE(w->isVisible());
    for (const auto& f : fixed) EXPECT_EQ(f.first->geometry(), f.second);
    EXPECT_EQ(form->Label4->geometry().topLeft(), QPoint(48, 200));
    EXPECT_EQ(form->Label4->height(), 14);
  }
}

TEST_F(FormFixture, ChoosingTheCircleCapsTheLineCountsAtOnce) {
  form->RadioButton2->click();
  for (int i = 0; i < 7; ++i) ClickHalf(form->SpinButton4, true);
  for (int i = 0; i < 4; ++i) ClickHalf(form->SpinButton5, true);
  ClickHalf(form->SpinButton3, true);
  ASSERT_EQ(form->Label9->Caption(), QStringLiteral("7"));
  ASSERT_EQ(form->Label10->Caption(), QStringLiteral("4"));
  Tick(5);

  form->RadioButton1->click();
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("1"));
  EXPECT_EQ(form->Label10->Caption(), QStringLiteral("1"));
  EXPECT_EQ(form->Label8->Caption(), QStringLiteral("1"));  // ring value kept
  EXPECT_TRUE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, 0);

  form->RadioButton2->click();
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("1"));
  EXPECT_EQ(form->Label10->Caption(), QStringLiteral("1"));

  // The string keeps the x value; back on the circle the ring band returns.
  form->RadioButton3->click();
  EXPECT_EQ(form->Label9->Caption(), QStringLiteral("1"));
  form->RadioButton1->click();
  EXPECT_TRUE(form->Label8->isVisible());
  EXPECT_EQ(form->Label8->Caption(), QStringLiteral("1"));
}

// ---------------------------------------------------------------- radio group

TEST_F(FormFixture, ClickingTheCheckedRadioButtonRunsNothing) {
  Tick(1 + 16 + 3);  // replaying
  ASSERT_FALSE(form->Params.NeedsRender);
  QTest::mouseClick(form->RadioButton1, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_FALSE(form->Params.NeedsRender);
  EXPECT_EQ(form->Params.FramePos, 3);
  // Unchecked button: checked, and its handler runs.
  QTest::mouseClick(form->RadioButton3, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(form->RadioButton3->isChecked());
  EXPECT_FALSE(form->RadioButton1->isChecked());
  EXPECT_EQ(form->Params.Mode, wmString);
  EXPECT_TRUE(form->Params.NeedsRender);
}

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

struct CloseCase {
  const char* name;
  int ticks;  // including the first
  bool stop;
  bool byButton;  // else a close request of the window manager
};

class CloseFixture : public FormFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseFixture, ClosingReleasesTheCacheAndNoTickOrStepFollows) {
  const CloseCase& c = GetParam();
  Tick(c.ticks);
  if (c.stop) form->Button2->click();
  const int shown = form->Picture->FramesShown();
  if (c.byButton)
    form->Button3->click();
  else
    form->close();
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
  form->close();  // a second request changes nothing
  EXPECT_TRUE(form->Closed());
}

INSTANTIATE_TEST_SUITE_P(Moments, CloseFixture,
                         ::testing::Values(CloseCase{"DuringPass", 6, false, true},
                                           CloseCase{"DuringReplay", 1 + 16 + 4, false, true},
                                           CloseCase{"WhileStopped", 1 + 16 + 4, true, true},
                                           CloseCase{"ByTheWindowManagerDuringPass", 6, false, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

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

}  // namespace
}  // namespace quelmora::testing
