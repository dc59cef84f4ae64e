// The exact modes in the window: --modes exact and the key M, the
// exporter's exact frames, the ticks on the window's clock at each mode's
// true speed, and the description a screen reader hears.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "ExportOptions.h"
#include "Form1.h"
#include "Frame.h"
#include "ManualClock.h"
#include "ModeFrequency.h"
#include "UiRig.h"
#include "WindowCommandLine.h"

namespace quelmora::testing {
namespace {

// The exporter's exact frame k for the window's arguments (--slowdown goes
// with --png in the exact modes).
Raster ExporterExactFrame(std::vector<std::string> args, int k) {
  args.insert(args.end(), {"--frame", std::to_string(k), "--png", "x.png"});
  const ParseResult parsed = ParseExportOptions(args);
  EXPECT_EQ(parsed.Outcome, ParseOutcome::Run) << parsed.Message;
  WaveParameters params;
  ApplyExportOptions(parsed.Options, params);
  FrameRenderer renderer(params);
  renderer.RenderFrame(k);
  return renderer.WorkBitmap;
}

// --modes goes through the shared parser: both programs take the same
// values and refuse the rest with the same one-line message.
TEST(ExactModesOption, BothProgramsTakeAndRefuseTheSameValues) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
    ModeModel modes;
  };
  const Case cases[] = {
      {{}, true, ModeModel::Designed},
      {{"--modes", "exact"}, true, ModeModel::Exact},
      {{"--modes=designed"}, true, ModeModel::Designed},
      {{"--modes", "exact", "--shape", "string", "--x-nodes", "4"}, true, ModeModel::Exact},
      {{"--modes", "Exact"}, false, ModeModel::Designed},
      {{"--modes", ""}, false, ModeModel::Designed},
      {{"--modes", "bessel"}, false, ModeModel::Designed},
      {{"--modes"}, false, ModeModel::Designed},
      {{"--modes", "exact", "--modes", "exact"}, false, ModeModel::Designed},
      {{"-modes", "exact"}, false, ModeModel::Designed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const CommandLine window = ParseWindow(c.args);
    std::vector<std::string> gif = c.args;
    gif.insert(gif.end(), {"--gif", "x.gif"});
    const ParseResult exporter = ParseExportOptions(gif);
    EXPECT_EQ(window.action == CommandLine::Action::Run, c.accepted) << window.error;
    EXPECT_EQ(exporter.Outcome == ParseOutcome::Run, c.accepted) << exporter.Message;
    if (c.accepted) {
      EXPECT_EQ(window.modes, c.modes);
      EXPECT_EQ(exporter.Options.Modes, c.modes);
    } else {
      EXPECT_EQ(window.error, exporter.Message);
      EXPECT_NE(window.error.find("modes"), std::string::npos) << window.error;
    }
  }
  // A PNG takes --slowdown in the exact modes only (it decides the note).
  EXPECT_EQ(ParseExportOptions({"--modes", "exact", "--slowdown", "50", "--frame", "1", "--png", "x.png"}).Outcome,
            ParseOutcome::Run);
  EXPECT_EQ(ParseExportOptions({"--slowdown", "50", "--frame", "1", "--png", "x.png"}).Outcome, ParseOutcome::Error);
}

class ExactWindow : public FormFixture {
 protected:
  void SetUp() override {}
  // The window as main() opens it for these arguments; manual ticks unless
  // the window's clock runs it.
  void OpenWith(const std::vector<std::string>& args, bool manual = true) {
    const CommandLine cl = ParseWindow(args);
    ASSERT_EQ(cl.action, CommandLine::Action::Run) << cl.error;
    form = std::make_unique<TForm1>(cl.position);
    Form1 = form.get();
    if (manual) form->Timer1->SetManual(true);
    if (cl.HasPreset) form->SetPreset(cl.preset);
    form->SetStartModes(cl.modes);
    form->show();
  }
};

const std::vector<std::vector<std::string>> kExactArgs = {
    {"--modes", "exact"},
    {"--modes", "exact", "--ring-nodes", "1"},
    {"--modes", "exact", "--x-nodes", "1", "--y-nodes", "1", "--ring-nodes", "2", "--slowdown", "200"},
    {"--modes", "exact", "--shape", "string", "--x-nodes", "2", "--amplitude", "80"},
    {"--modes", "exact", "--shape", "rectangle", "--x-nodes", "1", "--slowdown", "50"},
};

// Every frame of a pass and of the replay after it is the exporter's exact
// frame, and each tick leaves the timer at that mode's next interval.
TEST_F(ExactWindow, ShowsTheExportersExactFramesAtEachModesTicks) {
  for (const auto& args : kExactArgs) {
    SCOPED_TRACE(args.back());
    OpenWith(args);
    ASSERT_EQ(form->Params.Modes, ModeModel::Exact);
    std::vector<Raster> want;
    for (int k = 0; k < kFrameCount; ++k) want.push_back(ExporterExactFrame(args, k));
    Tick();  // the first tick draws nothing
    std::int64_t tick = 0;
    EXPECT_EQ(form->Timer1->Interval(), TickIntervalAt(form->Params, tick++));
    for (int n = 0; n < 2 * kFrameCount; ++n) {
      Tick();
      ASSERT_TRUE(Shows(want[static_cast<std::size_t>(n % kFrameCount)])) << "frame " << n;
      EXPECT_EQ(form->Timer1->Interval(), TickIntervalAt(form->Params, tick++)) << "tick " << n;
    }
  }
}

// On the window's clock: the frames come at the moments the mode's ratio
// gives (the first tick at 10 ms draws nothing), and never faster than the
// shortest tick.
TEST_F(ExactWindow, FramesComeAtTheTrueSpeedOnTheWindowsClock) {
  struct Case {
    std::vector<std::string> args;
    double frameMs;  // the interval the frames keep to
  };
  const Case cases[] = {
      {{"--modes", "exact", "--shape", "string", "--x-nodes", "2", "--slowdown", "200"}, 200.0 / 3},
      {{"--modes", "exact", "--ring-nodes", "1", "--slowdown", "100"}, 100 / ModeFrequencyRatio(wmCircle, 0, 0, 1)},
      {{"--modes", "exact", "--ring-nodes", "1"}, 10},  // 8.71 ms: held at the shortest tick
      {{"--modes", "designed", "--ring-nodes", "1", "--slowdown", "30"}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    ManualClock clock;
    {
      UseWindowClock use(clock);
      OpenWith(c.args, false);
      std::vector<std::int64_t> shownAt;
      int shown = form->Picture->FramesShown();
      for (int ms = 0; ms < 4000 && shownAt.size() < 40; ++ms) {
        clock.Advance(1);
        if (form->Picture->FramesShown() != shown) {
          shown = form->Picture->FramesShown();
          shownAt.push_back(clock.NowMs());
        }
      }
      form.reset();  // its timer before the clock
      Form1 = nullptr;
      ASSERT_EQ(shownAt.size(), 40u);
      const double first = static_cast<double>(shownAt.front());
      for (std::size_t i = 1; i < shownAt.size(); ++i) {
        EXPECT_GE(shownAt[i] - shownAt[i - 1], kMinSlowdown);
        // No drift: frame i within a millisecond of its ideal moment.
        EXPECT_NEAR(static_cast<double>(shownAt[i]), first + static_cast<double>(i) * c.frameMs, 1.0) << "frame " << i;
      }
    }
  }
}

// M switches the model from the keyboard: the next pass draws the other
// model's frames, and the description says which and names the mode.
TEST_F(ExactWindow, TheKeyMSwitchesAndTheDescriptionNamesTheMode) {
  const std::vector<std::string> args = {"--ring-nodes", "1"};
  OpenWith(args);
  Tick(3);
  EXPECT_EQ(form->Params.Modes, ModeModel::Designed);
  EXPECT_EQ(form->PictureDescription().toStdString().find("pontos"), std::string::npos);
  QTest::keyClick(form.get(), Qt::Key_M);
  ASSERT_EQ(form->Params.Modes, ModeModel::Exact);
  EXPECT_TRUE(form->Params.NeedsRender);
  const std::string description = form->PictureDescription().toStdString();
  EXPECT_NE(description.find("; pontos módusok: (0, 2) módus — f = 2,295 f₁, nem valós idejű"), std::string::npos)
      << description;
  Tick();
  std::vector<std::string> exact = args;
  exact.insert(exact.end(), {"--modes", "exact"});
  EXPECT_TRUE(Shows(ExporterExactFrame(exact, 0)));
  QTest::keyClick(form.get(), Qt::Key_M);
  EXPECT_EQ(form->Params.Modes, ModeModel::Designed);
  EXPECT_EQ(form->PictureDescription().toStdString().find("pontos"), std::string::npos);
}

}  // namespace
}  // namespace quelmora::testing
