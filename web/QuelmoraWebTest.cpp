// The page's session under Node: the start-up sequence and the frames it
// shows (as the RGBA bytes the canvas gets), the timer's restarts that the
// page's script follows, the presets of the address, the panel's state as
// recorded for the page, and the file name of a saved frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Frame.h"
#include "QuelmoraWeb.h"

namespace quelmora::web {
namespace {

constexpr std::int64_t kNsPerMs = 1000000;

// Frame k of the picture values of p, drawn by a renderer of its own, as
// the canvas bytes.
std::vector<std::uint8_t> ExpectedRgba(const WaveParameters& p, int k,
                                       PictureLanguage language = PictureLanguage::Hungarian) {
  WaveParameters copy = p;
  FrameRenderer r(copy, language);
  r.RenderFrame(k);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4);
  RasterToRgba(r.WorkBitmap, out.data());
  return out;
}

bool ShowsBytes(const RecordingView& v, const std::vector<std::uint8_t>& expected) {
  return std::equal(expected.begin(), expected.end(), v.Rgba());
}

TEST(RasterToRgba, TakesRedGreenBlueFromTheWordsAndMakesThemOpaque) {
  Raster r(3, 1);
  r.bits()[0] = 0xFF123456u;
  r.bits()[1] = 0xFF00FF00u;
  r.bits()[2] = 0xFFB0E0E0u;
  std::uint8_t out[12] = {};
  RasterToRgba(r, out);
  const std::uint8_t expected[12] = {0x12, 0x34, 0x56, 255, 0, 0xFF, 0, 255, 0xB0, 0xE0, 0xE0, 255};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], expected[i]) << "byte " << i;
}

TEST(Session, StartsAsTheWindowDoesAndShowsTheRenderedFramesByteForByte) {
  Session s;
  RecordingView& v = s.View();
  EXPECT_FALSE(s.Controller().Enabled(Control::StepButton)) << "disabled as designed until play starts";
  s.Activate();
  EXPECT_FALSE(s.Controller().Enabled(Control::PlayButton));
  EXPECT_TRUE(s.Controller().Enabled(Control::StepButton));
  EXPECT_EQ(s.Controller().State().caption[static_cast<int>(Control::RingNodesCaption)], "Körcsomók");
  EXPECT_EQ(s.Controller().State().checked, wmCircle);
  EXPECT_TRUE(v.TakeChanges() & kDescriptionChanged);

  EXPECT_TRUE(s.Timer().Sync(0));  // the page's first look starts the countdown
  EXPECT_EQ(s.Timer().DueNs(), 10 * kNsPerMs);
  s.Controller().Tick();  // the first tick draws nothing
  EXPECT_EQ(v.FramesShown(), 0u);
  EXPECT_EQ(s.Timer().Interval(), 20);
  EXPECT_TRUE(s.Timer().Sync(10 * kNsPerMs)) << "the slowdown restarts the countdown";

  for (int k = 0; k < kFrameCount; ++k) {
    s.Controller().Tick();
    ASSERT_EQ(v.FramesShown(), static_cast<std::uint32_t>(k + 1));
    EXPECT_EQ(s.Controller().Shown().Frame, k);
    EXPECT_TRUE(ShowsBytes(v, ExpectedRgba(s.Params(), k))) << "frame " << k;
    EXPECT_EQ(v.FrameSlot(), k);
    EXPECT_TRUE(v.TakeChanges() & kFrameRendered) << "frame " << k;
    EXPECT_EQ(v.FrameX(), 194);
    EXPECT_EQ(v.FrameY(), 36);
  }
  EXPECT_FALSE(s.Params().NeedsRender);
  v.TakeChanges();
  s.Controller().Tick();  // replay: frame 0, named by its slot, not converted again
  EXPECT_EQ(v.FrameSlot(), 0);
  EXPECT_TRUE(ShowsBytes(v, ExpectedRgba(s.Params(), 15))) << "the bytes stay the last rendered frame's";
  const std::uint32_t c = v.TakeChanges();
  EXPECT_TRUE(c & kFrameChanged);
  EXPECT_FALSE(c & kFrameRendered);
  EXPECT_FALSE(c & kDescriptionChanged) << "replay ticks are not announced";
  EXPECT_FALSE(s.Timer().Sync(50 * kNsPerMs)) << "same interval, same rhythm";
}

// The page keeps the bytes of each rendered frame by its slot and paints a
// replayed frame from there: whatever is done, every frame shown must be,
// by those kept bytes, the frame the controller says is on screen.
TEST(Session, KeptFramesByTheirSlotsAreTheFramesShownThroughChanges) {
  Session s;
  s.Activate();
  RecordingView& v = s.View();
  PanelController& c = s.Controller();
  const std::size_t kFrameBytes = static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4;
  std::vector<std::vector<std::uint8_t>> kept(kFrameCount);
  const auto tick = [&] { c.Tick(); };
  struct Step {
    const char* what;
    std::function<void()> run;
    int times;
  };
  const Step steps[] = {
      {"the first tick and a pass", tick, 1 + kFrameCount},
      {"replay", tick, 3},
      {"a new amplitude during replay, its pass and replay", [&] { c.Handle(Control::AmplitudeSpin, ControlEvent::Up); }, 1},
      {"", tick, kFrameCount + 2},
      {"a new shape half way through the pass, and replay", [&] { c.Handle(Control::ShapeRectangle, ControlEvent::Click); }, 1},
      {"", tick, 6},
      {"", [&] { c.Handle(Control::XNodesSpin, ControlEvent::Up); }, 1},
      {"", tick, kFrameCount + 3},
      {"stopped in replay, steps", [&] { c.Handle(Control::StepButton, ControlEvent::Click); }, 4},
      {"a new shape while stopped, steps through its pass into replay", [&] { c.Handle(Control::ShapeString, ControlEvent::Click); }, 1},
      {"", [&] { c.Handle(Control::StepButton, ControlEvent::Click); }, kFrameCount + 2},
      {"play again", [&] { c.Handle(Control::PlayButton, ControlEvent::Click); }, 1},
      {"", tick, 3},
  };
  const char* what = "";
  for (const Step& step : steps) {
    if (*step.what) what = step.what;
    for (int i = 0; i < step.times; ++i) {
      step.run();
      const std::uint32_t changes = v.TakeChanges();
      if (!(changes & kFrameChanged)) continue;
      const int slot = v.FrameSlot();
      ASSERT_GE(slot, 0);
      ASSERT_LT(slot, kFrameCount);
      EXPECT_EQ(slot, c.Shown().Frame) << what;
      std::vector<std::uint8_t>& bytes = kept[static_cast<std::size_t>(slot)];
      if (changes & kFrameRendered) bytes.assign(v.Rgba(), v.Rgba() + kFrameBytes);
      EXPECT_TRUE(bytes == ExpectedRgba(s.Params(), slot))
          << what << ": frame " << slot << (changes & kFrameRendered ? " (rendered)" : " (replayed)");
    }
  }
}

TEST(Session, ShapeChangeUpdatesTheRecordedPanelAndStopReleasesEverything) {
  Session s;
  s.Activate();
  RecordingView& v = s.View();
  s.Controller().Handle(Control::ShapeString, ControlEvent::Click);
  EXPECT_EQ(s.Controller().State().checked, wmString);
  EXPECT_EQ(s.Controller().State().caption[static_cast<int>(Control::XNodesCaption)], "x csomópont");
  EXPECT_FALSE(s.Controller().Visible(Control::YNodesSpin));
  EXPECT_FALSE(s.Controller().Visible(Control::YNodesValue));
  EXPECT_FALSE(s.Controller().Visible(Control::RingNodesSpin));
  v.TakeChanges();
  s.Controller().Handle(Control::XNodesSpin, ControlEvent::Up);
  EXPECT_EQ(s.Controller().State().caption[static_cast<int>(Control::XNodesValue)], "1");
  EXPECT_TRUE(v.TakeChanges() & kDescriptionChanged);

  s.Controller().Handle(Control::QuitButton, ControlEvent::Click);
  EXPECT_TRUE(v.TakeChanges() & kClosed);
  EXPECT_TRUE(s.Controller().ThePlayer().Released());
  EXPECT_FALSE(s.Timer().Enabled());
  const std::uint32_t shown = v.FramesShown();
  s.Controller().Tick();
  s.Controller().Handle(Control::StepButton, ControlEvent::Click);
  EXPECT_EQ(v.FramesShown(), shown) << "nothing is drawn after Kilépés";
}

using R = Session::PresetResult;

struct PresetCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> query;
  TWaveMode shape;
  std::int32_t x, y, ring, amplitude, slowdown;
  std::vector<R> results;             // one per parameter, in order
  std::vector<PictureOption> capped;  // the counts the circle's cap sent back
};

class Presets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Presets, ApplyWhatIsValidAndNameWhatIsNot) {
  const PresetCase& c = GetParam();
  Session s;
  std::vector<R> results;
  for (const auto& [name, value] : c.query) results.push_back(s.AddPreset(name, value));
  EXPECT_EQ(results, c.results);
  EXPECT_EQ(s.FinishPresets(), c.capped);
  s.Activate();
  const WaveParameters& p = s.Params();
  EXPECT_EQ(p.Mode, c.shape);
  EXPECT_EQ(p.XNodes, c.x);
  EXPECT_EQ(p.YNodes, c.y);
  EXPECT_EQ(p.RingNodes, c.ring);
  EXPECT_EQ(p.Amplitude, c.amplitude);
  EXPECT_EQ(p.Slowdown, c.slowdown);
  EXPECT_EQ(s.Controller().State().caption[static_cast<int>(Control::SlowdownValue)], std::to_string(c.slowdown));
  EXPECT_EQ(s.Controller().State().caption[static_cast<int>(Control::AmplitudeValue)], std::to_string(c.amplitude));
}

// A NUL byte is part of the name or value it is in: nothing is cut there.
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Web, Presets,
    ::testing::Values(
        PresetCase{"None", {}, wmCircle, 0, 0, 0, 50, 20, {}, {}},
        PresetCase{"Rectangle",
                   {{"shape", "rectangle"}, {"x-nodes", "1"}, {"y-nodes", "2"}, {"amplitude", "100"}, {"slowdown", "50"}},
                   wmRectangle, 1, 2, 0, 100, 50, {R::Taken, R::Taken, R::Taken, R::Taken, R::Taken}, {}},
        PresetCase{"BadAmplitudeKeepsItsDefault",
                   {{"shape", "string"}, {"x-nodes", "3"}, {"amplitude", "7"}},
                   wmString, 3, 0, 0, 50, 20, {R::Taken, R::Taken, R::BadValue}, {}},
        PresetCase{"UnknownName", {{"colour", "red"}, {"ring-nodes", "2"}, {"--shape", "string"}}, wmCircle, 0, 0, 2,
                   50, 20, {R::UnknownName, R::Taken, R::UnknownName}, {}},
        PresetCase{"CircleCapAsTheExporterJudgesIt",
                   {{"x-nodes", "2"}, {"y-nodes", "1"}, {"ring-nodes", "1"}},
                   wmCircle, 0, 1, 1, 50, 20, {R::Taken, R::Taken, R::Taken}, {PictureOption::XNodes}},
        PresetCase{"BothCountsOverTheCircleCap",
                   {{"shape", "circle"}, {"x-nodes", "5"}, {"y-nodes", "9"}},
                   wmCircle, 0, 0, 0, 50, 20, {R::Taken, R::Taken, R::Taken},
                   {PictureOption::XNodes, PictureOption::YNodes}},
        PresetCase{"MalformedNumbers",
                   {{"x-nodes", "+1"}, {"slowdown", "15"}, {"shape", "square"}},
                   wmCircle, 0, 0, 0, 50, 20, {R::BadValue, R::BadValue, R::BadValue}, {}},
        PresetCase{"NulInAValueIsRefused",
                   {{"shape", "string" + kNul + "<junk>"}, {"x-nodes", "3" + kNul + "abc"},
                    {"amplitude", "100" + kNul + "-evil"}, {"slowdown", kNul}},
                   wmCircle, 0, 0, 0, 50, 20, {R::BadValue, R::BadValue, R::BadValue, R::BadValue}, {}},
        PresetCase{"NulInANameIsUnknown", {{"shape" + kNul + "xyz", "rectangle"}, {"amplitude" + kNul, "100"}},
                   wmCircle, 0, 0, 0, 50, 20, {R::UnknownName, R::UnknownName}, {}}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST(Session, NamesTheOptionOfEachPreset) {
  Session s;
  EXPECT_EQ(s.AddPreset("amplitude", "x"), R::BadValue);
  EXPECT_EQ(s.LastOption(), PictureOption::Amplitude);
  EXPECT_EQ(s.AddPreset("y-nodes", "1"), R::Taken);
  EXPECT_EQ(s.LastOption(), PictureOption::YNodes);
}

TEST(Session, DrawsThePictureLabelsInItsLanguage) {
  Session en(PictureLanguage::English), hu;
  for (Session* s : {&en, &hu}) {
    s->Activate();
    s->Controller().Tick();
    s->Controller().Tick();
  }
  EXPECT_TRUE(ShowsBytes(en.View(), ExpectedRgba(en.Params(), 0, PictureLanguage::English)));
  EXPECT_FALSE(ShowsBytes(en.View(), ExpectedRgba(en.Params(), 0, PictureLanguage::Hungarian)))
      << "the English frame must differ from the Hungarian one in its labels";
  EXPECT_TRUE(ShowsBytes(hu.View(), ExpectedRgba(hu.Params(), 0, PictureLanguage::Hungarian)));
}

TEST(Session, NamesTheSavedFrameAfterWhatTheFrameShows) {
  Session s;
  ASSERT_EQ(s.AddPreset("ring-nodes", "2"), R::Taken);
  ASSERT_EQ(s.AddPreset("x-nodes", "1"), R::Taken);
  EXPECT_TRUE(s.FinishPresets().empty());
  s.Activate();
  for (int i = 0; i < 9; ++i) s.Controller().Tick();  // first tick, then frames 0..7
  EXPECT_EQ(s.PictureFileName(), "quelmora-kor-x1-y0-r2-a50-f07.png");
  s.Controller().Handle(Control::AmplitudeSpin, ControlEvent::Up);  // the value changes; the frame on screen does not
  EXPECT_EQ(s.PictureFileName(), "quelmora-kor-x1-y0-r2-a50-f07.png");
  s.Controller().Tick();
  EXPECT_EQ(s.PictureFileName(), "quelmora-kor-x1-y0-r2-a55-f00.png");
}

TEST(Session, DescribesThePictureInTheWordsItIsGiven) {
  Session s;
  s.Activate();
  s.Controller().Tick();
  s.Controller().Tick();
  EXPECT_EQ(s.Description(),
            "Állóhullám, kör alakú membrán; x csomóvonal: 0, y csomóvonal: 0, körcsomók: 0; amplitudó: 50; 0. kép "
            "(0–15); folyamatos lejátszás");
  DescriptionWords en = HungarianDescriptionWords();
  en.circleShape = "circular membrane";
  en.format = "Standing wave, %1; amplitude %3; frame %4 of %5; %6";
  en.playing = "playing";
  s.SetWords(en);
  EXPECT_EQ(s.Description(), "Standing wave, circular membrane; amplitude 50; frame 1 of 16; playing");
}

}  // namespace
}  // namespace quelmora::web
