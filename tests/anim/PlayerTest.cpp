// The frame cache and the player driven without a window: start-up, the
// first rendering pass and replay, stop and single step, changes of the
// picture at every stage, the slowdown, release, and random sequences.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Whether a test can see which pages of a block are in memory: with
// glibc's allocator, which takes large blocks straight from the system
// (a sanitizer's allocator may write them).
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define QUELMORA_SEES_RESIDENT_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "PanelControls.h"
#include "PlayerRig.h"

namespace quelmora::testing {
namespace {

// Every test here goes through this one accessor to the shared reference frames. PlayerRandom
// empties it at its start and whenever it grows past 16 sets, so other tests must not keep a Set
// reference across a Clear.
ReferenceFrames& Refs() { return SharedReferenceFrames(); }

using Tweak = std::function<void(WaveParameters&)>;

// Calls the step member n times on p and drops each result. A call made at a limit simply reports
// no change, so a longer run than needed still ends at the limit.
void Repeat(int n, bool (WaveParameters::*step)(), WaveParameters& p) {
  for (int i = 0; i < n; ++i) (p.*step)();
}

// Selecting a shape alone is not enough, so every shape change here pairs SelectShape with
// ApplyShape. The change tests expect the pair to reset FramePos to 0 and set NeedsRender, even
// when the shape is the same.
void Shape(WaveParameters& p, TWaveMode m) {
  p.SelectShape(m);
  p.ApplyShape();
}

// A recorded picture is frame k of `set`, shown at the picture origin.
::testing::AssertionResult ShowsFrame(const FakeView::Shown& s, ReferenceFrames::Set& set, int k) {
  // Every picture must be drawn at the picture origin, whatever its content.
  if (s.x != kPictureLeft || s.y != kPictureTop)
    return ::testing::AssertionFailure() << "shown at (" << s.x << ", " << s.y << ")";
  // On a digest mismatch, Find looks the shown digest up among the set's frames so the message can
  // name the frame actually shown. A negative result means the picture belongs to no frame of
  // these parameters.
  if (s.digest != set.Digest(k)) {
    const int other = set.Find(s.digest);
    return ::testing::AssertionFailure()
           << "expected frame " << k << ", got "
           << (other < 0 ? std::string("a picture that is no frame of these parameters")
                         : "frame " + std::to_string(other));
  }
  return ::testing::AssertionSuccess();
}

// True when every pixel equals clBackdrop. A raster with zero width or height counts as backdrop,
// since the loops never run.
bool IsBackdrop(const Raster& r) {
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (r.Pixel(x, y) != clBackdrop) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Creation

TEST(PlayerCreation, TakesOverTheStateOfAFreshWindow) {
  // The fields are set to values a fresh player must overwrite (Mode, NeedsRender, FramePos) or
  // leave alone (XNodes), so the checks below see exactly what construction changes.
  WaveParameters params;
  params.Mode = wmRectangle;
  params.NeedsRender = false;
  params.FramePos = 9;
  params.XNodes = 7;
  FakeTimer timer;
  FakeView view;
  Player player(params, timer, view);

  EXPECT_EQ(params.Mode, wmCircle);
  EXPECT_TRUE(params.NeedsRender);
  EXPECT_EQ(params.FramePos, 0);
  EXPECT_EQ(params.XNodes, 7) << "creation sets only the shape and the cursor";
  EXPECT_TRUE(player.FirstTick);
  // LastFrame is the top of the cursor's range. With 16 slots that is 15, which CheckInvariants
  // also uses as the upper bound for FramePos.
  EXPECT_EQ(player.LastFrame, 15);
  EXPECT_FALSE(player.Released());
  // Every slot exists from construction, at full frame size and holding the backdrop. The inner
  // loop compares addresses pairwise (120 pairs for 16 slots), so no two slots may share one
  // raster.
  for (int k = 0; k < kFrameCount; ++k) {
    const Raster& slot = player.Frame(k);
    EXPECT_EQ(slot.width(), kFrameWidth) << "slot " << k;
    EXPECT_EQ(slot.height(), kFrameHeight) << "slot " << k;
    EXPECT_TRUE(IsBackdrop(slot)) << "slot " << k;
    for (int j = 0; j < k; ++j) EXPECT_NE(&slot, &player.Frame(j)) << "slots " << j << " and " << k;
  }
  // Construction touches neither timer nor view; the first Enabled call and the first button
  // states come from Play at activation.
  EXPECT_TRUE(timer.calls.empty());
  EXPECT_TRUE(view.shown.empty());
  EXPECT_EQ(view.buttonCalls, 0);
  EXPECT_EQ(view.moves, 0);
}

#ifdef QUELMORA_SEES_RESIDENT_PAGES
// How many whole pages of `bytes` at `at` are in memory: an anonymous page
// is only once something has written it.
int ResidentPages(const void* at, std::size_t bytes) {
  // begin rounds the block start up to a page boundary and end rounds the block end down, so only
  // pages lying wholly inside the block are counted. With 4096-byte pages, at 0x1010 and 8192
  // bytes give begin 0x2000 and end 0x3000: one page.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(at) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(at) + bytes) / page * page;
  // mincore fills one byte per page in this vector.
  std::vector<unsigned char> in((end - begin) / page);
  // -1 reports a failed query, which makes the callers' comparisons against 0 or against a page
  // count fail rather than pass.
  if (mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0) return -1;
  int n = 0;
  // Only bit 0 of each byte tells whether that page is resident; the other bits are ignored.
  for (unsigned char c : in) n += c & 1;
  return n;
}
#endif

// Creating the player reserves the slots but writes none of their pages
// (a fresh page costs a fault at its first write, which start-up need not
// pay for 16 frames); storing a frame writes its slot whole.
TEST(PlayerCreation, WritesASlotOnlyWhenAFrameIsStoredInIt) {
#ifndef QUELMORA_SEES_RESIDENT_PAGES
  // Without the residency probe the test is reported as skipped, not as passed.
  GTEST_SKIP() << "needs glibc's allocator, which takes fresh pages for large blocks";
#else
  // Large blocks straight from the system, not from memory freed earlier.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The player is built after the threshold is lowered, so slot blocks above it are mapped fresh
  // and start with no resident pages.
  WaveParameters params;
  FakeTimer timer;
  FakeView view;
  Player player(params, timer, view);
  // Four bytes per pixel, the size of one slot's pixel block.
  const std::size_t bytes = kFrameWidth * kFrameHeight * 4;
  // One fewer than the pages in the block, because the block need not start on a page boundary and
  // ResidentPages counts whole pages only. 200000 bytes over 4096-byte pages gives 48 - 1 = 47.
  const int pages = static_cast<int>(bytes / static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) - 1;
  for (int k = 0; k < kFrameCount; ++k)
    EXPECT_EQ(ResidentPages(player.Frames[k]->bits(), bytes), 0) << "slot " << k;

  // The first tick only positions the window. The second renders frame 0 into slot 0 and moves
  // FramePos to 1, so only slot 0 may have been written.
  player.Play();
  player.Tick();  // positions only
  player.Tick();  // renders and stores frame 0
  ASSERT_EQ(params.FramePos, 1);
  EXPECT_GE(ResidentPages(player.Frames[0]->bits(), bytes), pages);
  for (int k = 1; k < kFrameCount; ++k)
    EXPECT_EQ(ResidentPages(player.Frames[k]->bits(), bytes), 0) << "slot " << k;
  // Read before a frame is stored, a slot holds the backdrop.
  EXPECT_TRUE(IsBackdrop(player.Frame(9)));
  // Reading slot 9 through Frame fills it with the backdrop, and the test expects that read to
  // make its pages resident as well.
  EXPECT_GE(ResidentPages(player.Frames[9]->bits(), bytes), pages);
#endif
}

// A player made for English labels renders, shows and stores the English
// frames, after a change of shape too; a default one stays Hungarian.
TEST(PlayerLanguage, FramesCarryTheLabelsOfThePlayersLanguage) {
  // Static, so the English reference frames are built once and shared by both loop cases; the
  // default-language frames come from Refs.
  static ReferenceFrames english(PictureLanguage::English);
  struct Case {
    const char* name;
    bool english;
  };
  // Both players run identical steps. Each must match its own language's references and differ
  // from the other language's, so a player that ignores its language cannot pass.
  for (const Case c : {Case{"english", true}, Case{"default", false}}) {
    SCOPED_TRACE(c.name);
    WaveParameters params;
    FakeTimer timer;
    FakeView view;
    // Built through unique_ptr because the two cases call different constructors; the default one
    // takes no language.
    std::unique_ptr<Player> made =
        c.english ? std::make_unique<Player>(params, timer, view, PictureLanguage::English)
                  : std::make_unique<Player>(params, timer, view);
    Player& player = *made;
    // Attached after construction, like the rig does, so the view can note slots and FramePos.
    view.Attach(&player, &params);
    ReferenceFrames& want = c.english ? english : Refs();
    ReferenceFrames& other = c.english ? Refs() : english;
    // Activation, the first tick, then a whole pass.
    player.Renderer().ResetHorizon();
    params.FramePos = 0;
    params.ResetParameters();
    params.ApplyShape();
    player.Play();
    // One positioning tick plus 16 rendering ticks. The positioning tick draws nothing, so exactly
    // 16 pictures are expected.
    for (int i = 0; i < 1 + kFrameCount; ++i) player.Tick();
    ASSERT_EQ(view.shown.size(), static_cast<std::size_t>(kFrameCount));
    for (int k = 0; k < kFrameCount; ++k) {
      EXPECT_TRUE(ShowsFrame(view.shown[k], want.For(params), k)) << "frame " << k;
      EXPECT_NE(view.shown[k].digest, other.For(params).Digest(k)) << "frame " << k;
      EXPECT_TRUE(player.Frame(k).SamePixels(want.For(params).Frame(k))) << "slot " << k;
    }
    // Stopped, the string chosen: the next step renders its frame 0 with
    // the string's formula in the same language.
    player.Step();
    // The preceding Step only stops. The shape change sets NeedsRender, so the following Step
    // renders frame 0 of the string instead of replaying a stored slot.
    Shape(params, wmString);
    player.Step();
    ASSERT_EQ(view.shown.size(), static_cast<std::size_t>(kFrameCount + 1));
    EXPECT_TRUE(ShowsFrame(view.shown.back(), want.For(params), 0));
    EXPECT_NE(view.shown.back().digest, other.For(params).Digest(0));
  }
}

// ---------------------------------------------------------------------------
// Start-up: activation, the first tick, the first pass and replay, for the
// defaults and for values the user sets between activation and first tick.

struct StartCase {
  const char* name;
  // Runs between activation and the first tick (through StartUp), where user actions are allowed.
  Tweak between;
};

// Defaults leaves the activated values untouched. The other cases mix shape, node, amplitude and
// slowdown steps, so the start-up checks run on several parameter sets.
const StartCase kStartCases[] = {
    {"Defaults", [](WaveParameters&) {}},
    {"StringThreeNodesSlowdown50",
     [](WaveParameters& p) {
       Shape(p, wmString);
       Repeat(3, &WaveParameters::XNodesUp, p);
       Repeat(3, &WaveParameters::SlowdownUp, p);
     }},
    {"RectangleTwoByOneAmplitude500",
     [](WaveParameters& p) {
       Shape(p, wmRectangle);
       Repeat(2, &WaveParameters::XNodesUp, p);
       p.YNodesUp();
       Repeat(100, &WaveParameters::AmplitudeUp, p);
     }},
    {"CircleOneLineTwoRingsAmplitude1Slowdown10",
     [](WaveParameters& p) {
       p.XNodesUp();
       Repeat(2, &WaveParameters::RingNodesUp, p);
       Repeat(10, &WaveParameters::AmplitudeDown, p);
       p.SlowdownDown();
     }},
};

class PlayerStartUp : public ::testing::TestWithParam<StartCase> {};

// Splits StartUp into its two halves so the state after activation can be checked before the first
// tick.
TEST_P(PlayerStartUp, ActivationStartsPlayAndFirstTickOnlyPositions) {
  PlayerRig rig;
  rig.Activate();
  // Play enables the timer and swaps the buttons: Button1 off, Button2 on.
  EXPECT_TRUE(rig.timer.Enabled());
  EXPECT_FALSE(rig.view.button1);
  EXPECT_TRUE(rig.view.button2);
  // The 10 ms checked below is the FakeTimer's initial value, which activation must leave in
  // place.
  EXPECT_EQ(rig.timer.Count(FakeTimer::Kind::Interval), 0) << "activation leaves the designed interval";
  EXPECT_EQ(rig.timer.Interval(), 10);

  // Whatever the case sets here must leave the parameters consistent before the first tick runs.
  GetParam().between(rig.params);
  ASSERT_TRUE(rig.params.InvariantsHold());
  // The first tick moves the window and assigns the slowdown as the interval exactly once; it
  // draws nothing and keeps FramePos at 0.
  rig.player.Tick();

  EXPECT_EQ(rig.view.moves, 1);
  EXPECT_TRUE(rig.view.shown.empty());
  EXPECT_FALSE(rig.player.FirstTick);
  EXPECT_EQ(rig.params.FramePos, 0);
  EXPECT_TRUE(rig.params.NeedsRender);
  ASSERT_FALSE(rig.timer.calls.empty());
  EXPECT_EQ(rig.timer.calls.back().kind, FakeTimer::Kind::Interval);
  EXPECT_EQ(rig.timer.calls.back().value, rig.params.Slowdown);
  EXPECT_EQ(rig.timer.Count(FakeTimer::Kind::Interval), 1);
  for (int k = 0; k < kFrameCount; ++k) EXPECT_TRUE(IsBackdrop(rig.player.Frame(k))) << "slot " << k;
}

TEST_P(PlayerStartUp, TicksRenderTheFirstPassThenReplayTheSlots) {
  PlayerRig rig;
  rig.StartUp(GetParam().between);
  // Reference frames for the values in force after `between`; every picture below is compared with
  // this set.
  ReferenceFrames::Set& ref = Refs().For(rig.params);
  // If frames 0 and 7 were alike, a player stuck on one picture could pass; this makes sure the
  // parameters give distinct frames.
  ASSERT_NE(ref.Digest(0), ref.Digest(7)) << "frames of one period must differ for this test to mean anything";

  // Ticks 2..17: frame k rendered, shown and stored; later slots untouched.
  for (int k = 0; k < kFrameCount; ++k) {
    // The positioning tick counts as tick 1, so frame k arrives on tick k + 2.
    SCOPED_TRACE("tick " + std::to_string(k + 2));
    rig.player.Tick();
    ASSERT_EQ(rig.view.shown.size(), static_cast<std::size_t>(k + 1));
    EXPECT_TRUE(ShowsFrame(rig.view.shown.back(), ref, k));
    EXPECT_TRUE(rig.view.last.SamePixels(ref.Frame(k)));
    EXPECT_TRUE(rig.player.Frame(k).SamePixels(ref.Frame(k)));
    // The pass fills one slot per tick, never ahead, so slots above k must still hold the
    // backdrop.
    for (int j = k + 1; j < kFrameCount; ++j) EXPECT_TRUE(IsBackdrop(rig.player.Frame(j))) << "slot " << j;
    // FramePos wraps to 0 after frame 15, and NeedsRender drops on that same tick, the last of the
    // pass.
    EXPECT_EQ(rig.params.FramePos, (k + 1) % kFrameCount);
    EXPECT_EQ(rig.params.NeedsRender, k < kFrameCount - 1);
  }

  // Tick 18 on: the slots themselves, in order 0..15, 0..15, 0.
  for (int i = 0; i <= 2 * kFrameCount; ++i) {
    // 33 replay ticks run twice round the 16 slots and then into slot 0 once more, checking the
    // wrap.
    const int k = i % kFrameCount;
    SCOPED_TRACE("tick " + std::to_string(18 + i));
    rig.player.Tick();
    const FakeView::Shown& s = rig.view.shown.back();
    EXPECT_TRUE(ShowsFrame(s, ref, k));
    EXPECT_EQ(s.slot, k) << "replay hands over the slot";
    EXPECT_FALSE(rig.params.NeedsRender);
    EXPECT_EQ(rig.params.FramePos, (k + 1) % kFrameCount);
  }
  // 16 rendered plus 33 replayed gives 49 pictures.
  EXPECT_EQ(rig.view.shown.size(), static_cast<std::size_t>(3 * kFrameCount + 1));

  // Every tick assigned the slowdown; only the activation touched Enabled;
  // only the first tick moved the window.
  const int ticks = 1 + kFrameCount + 2 * kFrameCount + 1;
  // 1 positioning + 16 rendering + 33 replay = 50 ticks, each assigning the interval once.
  EXPECT_EQ(rig.timer.Count(FakeTimer::Kind::Interval), ticks);
  for (const FakeTimer::Call& c : rig.timer.calls) {
    if (c.kind == FakeTimer::Kind::Interval) {
      EXPECT_EQ(c.value, rig.params.Slowdown);
    }
  }
  // The single Enabled call is the one Play made at activation.
  EXPECT_EQ(rig.timer.Count(FakeTimer::Kind::Enabled), 1);
  EXPECT_TRUE(rig.timer.Enabled());
  EXPECT_EQ(rig.view.moves, 1);
}

TEST_P(PlayerStartUp, FramesFifteenAndZeroAreTheSamePictureShownTwiceAtTheWrap) {
  PlayerRig rig;
  rig.StartUp(GetParam().between);
  // The 16 rendered frames, then the replay of slots 0 and 1.
  rig.Ticks(kFrameCount + 2);  // the pass, then replayed frames 0 and 1
  // Frame 15 matches frame 0 pixel for pixel, so the loop wraps onto the same picture. Frame 1
  // must differ from frame 0, or the equality check would prove nothing.
  EXPECT_TRUE(rig.player.Frame(15).SamePixels(rig.player.Frame(0)));
  EXPECT_FALSE(rig.player.Frame(1).SamePixels(rig.player.Frame(0)));
  const std::vector<FakeView::Shown>& shown = rig.view.shown;
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kFrameCount + 2));
  // shown[15] is the rendered frame 15 and shown[16] the replayed slot 0.
  EXPECT_EQ(shown[15].digest, shown[16].digest) << "frame 15 then frame 0";
  EXPECT_NE(shown[16].digest, shown[17].digest) << "frame 0 then frame 1";
}

// Test names come from each case's name, so names must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerStartUp, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Stop and single step.

struct StopCase {
  const char* name;
  int ticksAfterStartUp;  // ticks after the first one
};

// The tick counts place the stop before any frame, at FramePos 6 in the pass, and at 15 with the
// last frame of the pass still pending. They also place it in replay at FramePos 9 (16 + 9 ticks)
// and at the wrap back to FramePos 0 (16 + 16 ticks).
const StopCase kStopCases[] = {
    {"BeforeFrameZero", 0},
    {"DuringThePass", 6},
    {"LastFrameOfThePass", 15},
    {"InReplay", kFrameCount + 9},
    {"ReplayAtTheWrap", 2 * kFrameCount},
};

class PlayerStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(PlayerStop, FirstPressStopsAndDrawsNothing) {
  PlayerRig rig;
  rig.StartUp();
  rig.Ticks(GetParam().ticksAfterStartUp);
  // Snapshot taken before the press, to show that the stopping press changes only the timer's
  // Enabled flag and Button1.
  const std::size_t shown = rig.view.shown.size();
  const std::size_t calls = rig.timer.calls.size();
  const int pos = rig.params.FramePos;
  const bool needs = rig.params.NeedsRender;

  rig.player.Step();

  EXPECT_FALSE(rig.timer.Enabled());
  // Exactly one timer call, the one that disables it; the interval is not reassigned.
  ASSERT_EQ(rig.timer.calls.size(), calls + 1);
  EXPECT_EQ(rig.timer.calls.back().kind, FakeTimer::Kind::Enabled);
  EXPECT_EQ(rig.timer.calls.back().value, 0);
  EXPECT_TRUE(rig.view.button1);
  EXPECT_TRUE(rig.view.button2) << "Button2 stays enabled";
  EXPECT_EQ(rig.view.shown.size(), shown);
  EXPECT_EQ(rig.params.FramePos, pos);
  EXPECT_EQ(rig.params.NeedsRender, needs);
}

TEST_P(PlayerStop, NextPressShowsWhatTheNextTickWouldHave) {
  // Two identical rigs, one stopped and then stepped, the other ticked once; a stop followed by a
  // step must land where a single tick would.
  PlayerRig stepped, played;
  for (PlayerRig* r : {&stepped, &played}) {
    r->StartUp();
    r->Ticks(GetParam().ticksAfterStartUp);
  }
  // The first press stops and the second shows a frame.
  stepped.Presses(2);
  played.Ticks(1);

  ASSERT_EQ(stepped.view.shown.size(), played.view.shown.size());
  EXPECT_EQ(stepped.view.shown.back().digest, played.view.shown.back().digest);
  EXPECT_EQ(stepped.view.shown.back().x, kPictureLeft);
  EXPECT_EQ(stepped.view.shown.back().y, kPictureTop);
  EXPECT_EQ(stepped.params.FramePos, played.params.FramePos);
  EXPECT_EQ(stepped.params.NeedsRender, played.params.NeedsRender);
  // The caches must match too, so a step stores exactly what a tick would have stored.
  for (int k = 0; k < kFrameCount; ++k)
    EXPECT_TRUE(stepped.player.Frame(k).SamePixels(played.player.Frame(k))) << "slot " << k;
}

TEST_P(PlayerStop, StepsNeverTouchTheTimerAndPlayResumesOnButton1) {
  PlayerRig rig;
  rig.StartUp();
  rig.Ticks(GetParam().ticksAfterStartUp);
  rig.player.Step();
  // Counts are taken after the stop, so only the 20 presses are measured.
  const std::size_t calls = rig.timer.calls.size();
  const std::size_t shown = rig.view.shown.size();

  rig.Presses(20);
  EXPECT_EQ(rig.timer.calls.size(), calls);
  EXPECT_FALSE(rig.timer.Enabled());
  EXPECT_EQ(rig.view.shown.size(), shown + 20) << "each press while stopped shows one frame";
  EXPECT_TRUE(rig.view.button1);
  EXPECT_TRUE(rig.view.button2);

  // Play re-enables the timer with one Enabled call and draws nothing; the interval waits for the
  // next tick.
  rig.player.Play();
  EXPECT_TRUE(rig.timer.Enabled());
  ASSERT_EQ(rig.timer.calls.size(), calls + 1);
  EXPECT_EQ(rig.timer.calls.back().kind, FakeTimer::Kind::Enabled);
  EXPECT_EQ(rig.timer.calls.back().value, 1);
  EXPECT_FALSE(rig.view.button1);
  EXPECT_TRUE(rig.view.button2);
  EXPECT_EQ(rig.view.shown.size(), shown + 20);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerStop, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// The tick shows the freshly drawn picture and then stores it; a press
// stores it first and shows the slot.
struct OrderCase {
  const char* name;
  bool byPress;
  int expectedSource;  // slot handed to the window, -1: another raster
  bool slotHeldIt;     // the slot already held the picture when it was shown
};

// After three ticks frame 3 comes next. A tick shows some raster other than slot 3, which does not
// yet hold the picture. A press shows slot 3 itself, already filled.
const OrderCase kOrderCases[] = {
    {"Tick", false, -1, false},
    {"Press", true, 3, true},
};

class PlayerRenderOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PlayerRenderOrder, DuringTheFirstPass) {
  PlayerRig rig;
  rig.StartUp();
  // Frames 0 to 2 are rendered, so frame 3 is next in the pass.
  rig.Ticks(3);
  // The press path needs a stop first; otherwise the Step below would only stop and show nothing.
  if (GetParam().byPress) rig.player.Step();  // stop
  const std::size_t before = rig.view.shown.size();

  if (GetParam().byPress)
    rig.player.Step();
  else
    rig.player.Tick();

  ASSERT_EQ(rig.view.shown.size(), before + 1);
  const FakeView::Shown& s = rig.view.shown.back();
  // The view records FramePos while showing, so 3 means the picture is shown before the cursor
  // advances.
  EXPECT_EQ(s.framePos, 3);
  EXPECT_EQ(s.slot, GetParam().expectedSource);
  EXPECT_EQ(s.slotHeldIt, GetParam().slotHeldIt);
  ReferenceFrames::Set& ref = Refs().For(rig.params);
  EXPECT_TRUE(ShowsFrame(s, ref, 3));
  EXPECT_TRUE(rig.player.Frame(3).SamePixels(ref.Frame(3)));
  // Slot 4 must still be backdrop: rendering frame 3 must not touch the next slot.
  EXPECT_TRUE(IsBackdrop(rig.player.Frame(4)));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerRenderOrder, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

struct ReplayPressCase {
  const char* name;
  int replayTicks;  // replay ticks before the stop
};

// Replay ticks before the stop choose the starting slot: 0, 5 and 15.
const ReplayPressCase kReplayPressCases[] = {
    {"FromFrameZero", 0},
    {"FromFrameFive", 5},
    {"FromFrameFifteen", 15},
};

class PlayerReplayPresses : public ::testing::TestWithParam<ReplayPressCase> {};

TEST_P(PlayerReplayPresses, SixteenPressesShowEachSlotOnceAndComeBackToTheStart) {
  PlayerRig rig;
  rig.StartUp();
  // 16 rendering ticks plus replayTicks replay ticks, then the stop.
  rig.Ticks(kFrameCount + GetParam().replayTicks);
  rig.player.Step();
  const int start = rig.params.FramePos;
  // replayTicks stays below 16, so the cursor sits at replayTicks itself.
  ASSERT_EQ(start, GetParam().replayTicks % kFrameCount);
  ReferenceFrames::Set& ref = Refs().For(rig.params);
  const std::size_t before = rig.view.shown.size();

  // Sixteen presses go once round the slots, back to the starting cursor.
  rig.Presses(kFrameCount);

  ASSERT_EQ(rig.view.shown.size(), before + kFrameCount);
  for (int i = 0; i < kFrameCount; ++i) {
    // Starting at 5, the presses show slots 5 to 15 and then 0 to 4.
    const int k = (start + i) % kFrameCount;
    const FakeView::Shown& s = rig.view.shown[before + static_cast<std::size_t>(i)];
    EXPECT_TRUE(ShowsFrame(s, ref, k)) << "press " << i + 1;
    EXPECT_EQ(s.slot, k) << "press " << i + 1;
  }
  EXPECT_EQ(rig.params.FramePos, start);
  EXPECT_FALSE(rig.params.NeedsRender);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerReplayPresses, ::testing::ValuesIn(kReplayPressCases),
                         [](const ::testing::TestParamInfo<ReplayPressCase>& i) {
                           return std::string(i.param.name);
                         });

// A pass advanced by both ticks and presses.
struct MixedCase {
  const char* name;
  bool ticksFirst;
  int firstPart;  // frames rendered before switching
};

// The 16 frames of one pass are split between ticks and presses at 1, 8 and 15, in both orders.
const MixedCase kMixedCases[] = {
    {"OneTickThenPresses", true, 1},   {"EightTicksThenPresses", true, 8},
    {"FifteenTicksThenPress", true, 15}, {"OnePressThenTicks", false, 1},
    {"EightPressesThenTicks", false, 8}, {"FifteenPressesThenTick", false, 15},
};

class PlayerMixedPass : public ::testing::TestWithParam<MixedCase> {};

TEST_P(PlayerMixedPass, RendersEverySlotOnceAndEndsTheRebuild) {
  const MixedCase& c = GetParam();
  PlayerRig rig;
  rig.StartUp();
  if (c.ticksFirst) {
    rig.Ticks(c.firstPart);
    // This Step only stops; the presses then render the remaining 16 - firstPart frames.
    rig.player.Step();  // stop
    rig.Presses(kFrameCount - c.firstPart);
  } else {
    // Stopping before any frame, so the presses begin at frame 0.
    rig.player.Step();  // stop before frame 0
    rig.Presses(c.firstPart);
    // Play draws nothing; the ticks after it finish the pass.
    rig.player.Play();
    rig.Ticks(kFrameCount - c.firstPart);
  }

  ReferenceFrames::Set& ref = Refs().For(rig.params);
  // Neither the stopping Step nor Play draws, so exactly 16 pictures prove one per render step.
  ASSERT_EQ(rig.view.shown.size(), static_cast<std::size_t>(kFrameCount)) << "one picture per step";
  for (int k = 0; k < kFrameCount; ++k) {
    EXPECT_EQ(rig.view.shown[static_cast<std::size_t>(k)].framePos, k) << "step " << k;
    EXPECT_TRUE(ShowsFrame(rig.view.shown[static_cast<std::size_t>(k)], ref, k));
    EXPECT_TRUE(rig.player.Frame(k).SamePixels(ref.Frame(k))) << "slot " << k;
  }
  EXPECT_FALSE(rig.params.NeedsRender);
  EXPECT_EQ(rig.params.FramePos, 0);

  // The next step replays slot 0, whichever kind it is.
  if (c.ticksFirst)
    rig.player.Step();
  else
    rig.player.Tick();
  // Slot 0 being handed over shows that the replay reuses the cache built by the mixed pass.
  EXPECT_EQ(rig.view.shown.back().slot, 0);
  EXPECT_TRUE(ShowsFrame(rig.view.shown.back(), ref, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerMixedPass, ::testing::ValuesIn(kMixedCases),
                         [](const ::testing::TestParamInfo<MixedCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Changes of the picture at each stage of play.

struct ChangeCase {
  const char* name;
  Tweak change;
};

// SameShapeAgain is left out of the sanity check below because it need not alter the picture, yet
// it must still restart the pass.
const ChangeCase kChangeCases[] = {
    {"XNodesUp", [](WaveParameters& p) { EXPECT_TRUE(p.XNodesUp()); }},
    {"RingNodesUp", [](WaveParameters& p) { EXPECT_TRUE(p.RingNodesUp()); }},
    {"AmplitudeDown", [](WaveParameters& p) { EXPECT_TRUE(p.AmplitudeDown()); }},
    {"ShapeRectangle", [](WaveParameters& p) { Shape(p, wmRectangle); }},
    {"ShapeString", [](WaveParameters& p) { Shape(p, wmString); }},
    {"SameShapeAgain", [](WaveParameters& p) { Shape(p, wmCircle); }},
};

enum class Stage { Pass, Replay, StoppedInPass, StoppedInReplay };

struct StageCase {
  const char* name;
  Stage stage;
  int ticks;  // ticks after the first one
};

// Pass stages change at FramePos 6 of the first pass; replay stages change at FramePos 9 after 16
// + 9 ticks.
const StageCase kStages[] = {
    {"DuringPass", Stage::Pass, 6},
    {"DuringReplay", Stage::Replay, kFrameCount + 9},
    {"StoppedInPass", Stage::StoppedInPass, 6},
    {"StoppedInReplay", Stage::StoppedInReplay, kFrameCount + 9},
};

// Every change is combined with every stage: 6 × 4 = 24 tests.
class PlayerChange : public ::testing::TestWithParam<std::tuple<ChangeCase, StageCase>> {};

TEST_P(PlayerChange, RestartsAtFrameZeroAndNeverShowsAnOldFrame) {
  const ChangeCase& change = std::get<0>(GetParam());
  const StageCase& stage = std::get<1>(GetParam());
  const bool stopped = stage.stage == Stage::StoppedInPass || stage.stage == Stage::StoppedInReplay;
  PlayerRig rig;
  rig.StartUp();
  rig.Ticks(stage.ticks);
  // Stopped stages press once to stop, so the steps below are presses.
  if (stopped) rig.player.Step();
  // The set for the values before the change, used only to name an old frame should one appear.
  ReferenceFrames::Set& old = Refs().For(rig.params);
  const std::size_t before = rig.view.shown.size();

  change.change(rig.params);
  EXPECT_EQ(rig.params.FramePos, 0);
  EXPECT_TRUE(rig.params.NeedsRender);
  EXPECT_EQ(rig.view.shown.size(), before) << "a change alone draws nothing";

  ReferenceFrames::Set& now = Refs().For(rig.params);
  // Advances the way the stage allows: presses while stopped, ticks while playing.
  auto step = [&] {
    if (stopped)
      rig.player.Step();
    else
      rig.player.Tick();
  };
  // A whole new pass, then a whole replay: frame k of the new values each time.
  for (int i = 0; i < 2 * kFrameCount; ++i) {
    const int k = i % kFrameCount;
    step();
    ASSERT_EQ(rig.view.shown.size(), before + static_cast<std::size_t>(i) + 1);
    const FakeView::Shown& s = rig.view.shown.back();
    EXPECT_TRUE(ShowsFrame(s, now, k)) << "step " << i + 1 << " after the change";
    // A picture outside the new set is also looked up in the old one, so a stale slot is reported
    // as an old frame; ShowsFrame above fails in either case.
    if (now.Find(s.digest) < 0) {
      const int o = old.Find(s.digest);
      EXPECT_LT(o, 0) << "old frame " << o << " shown after the change";
    }
    // The rebuild pass ends on its 16th step with frame 15; the replay steps after it keep
    // NeedsRender false.
    EXPECT_EQ(rig.params.NeedsRender, i < kFrameCount - 1);
  }
  for (int k = 0; k < kFrameCount; ++k)
    EXPECT_TRUE(rig.player.Frame(k).SamePixels(now.Frame(k))) << "slot " << k;
  // A change leaves the timer as it was: still disabled when stopped, still running when playing.
  EXPECT_EQ(rig.timer.Enabled(), !stopped);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerChange,
                         ::testing::Combine(::testing::ValuesIn(kChangeCases), ::testing::ValuesIn(kStages)),
                         [](const ::testing::TestParamInfo<std::tuple<ChangeCase, StageCase>>& i) {
                           // Names join change and stage, for example XNodesUp_DuringReplay.
                           return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

TEST(PlayerChangeSanity, ChangedValuesGiveOtherPictures) {
  // The change table is only meaningful if its changes alter the picture.
  WaveParameters p;
  // The same start as activation, without a player: defaults, then the shape applied.
  p.ResetParameters();
  p.ApplyShape();
  const std::uint64_t base = Refs().For(p).Digest(0);
  for (const ChangeCase& c : kChangeCases) {
    if (std::string(c.name) == "SameShapeAgain") continue;
    // Each change works on a copy, so every case starts from the same base picture.
    WaveParameters q = p;
    c.change(q);
    EXPECT_NE(Refs().For(q).Digest(0), base) << c.name;
  }
}

// A step that changes nothing: the replay goes on, a pass restarts.
struct UnchangedCase {
  const char* name;
  Tweak prepare;  // between activation and the first tick
  bool (WaveParameters::*step)();
};

// Each step here is one the tests expect to return false from the state its prepare leaves. The
// node steps are taken at zero from the defaults, the others after the prepare has already taken
// the value to its limit.
const UnchangedCase kUnchangedCases[] = {
    {"XNodesDownAtZero", [](WaveParameters&) {}, &WaveParameters::XNodesDown},
    {"YNodesDownAtZero", [](WaveParameters&) {}, &WaveParameters::YNodesDown},
    {"RingNodesDownAtZero", [](WaveParameters&) {}, &WaveParameters::RingNodesDown},
    {"XNodesUpAtTheCircleCap", [](WaveParameters& p) { p.XNodesUp(); }, &WaveParameters::XNodesUp},
    {"YNodesUpAtTheCircleCap", [](WaveParameters& p) { p.YNodesUp(); }, &WaveParameters::YNodesUp},
    {"AmplitudeUpAt500", [](WaveParameters& p) { Repeat(100, &WaveParameters::AmplitudeUp, p); },
     &WaveParameters::AmplitudeUp},
    {"AmplitudeDownAt1", [](WaveParameters& p) { Repeat(10, &WaveParameters::AmplitudeDown, p); },
     &WaveParameters::AmplitudeDown},
};

class PlayerUnchangedStep : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(PlayerUnchangedStep, DuringReplayTheReplayGoesOn) {
  PlayerRig rig;
  rig.StartUp(GetParam().prepare);
  // 16 rendering ticks plus 9 replay ticks leave the cache complete and the cursor at 9.
  rig.Ticks(kFrameCount + 9);
  ASSERT_FALSE(rig.params.NeedsRender);
  ASSERT_EQ(rig.params.FramePos, 9);
  ReferenceFrames::Set& ref = Refs().For(rig.params);

  // A step that changes nothing must not restart the replay or ask for a rebuild.
  EXPECT_FALSE((rig.params.*GetParam().step)());
  EXPECT_EQ(rig.params.FramePos, 9);
  EXPECT_FALSE(rig.params.NeedsRender);

  // The next tick replays slot 9, proving the cache survived.
  rig.Ticks(1);
  EXPECT_EQ(rig.view.shown.back().slot, 9);
  EXPECT_TRUE(ShowsFrame(rig.view.shown.back(), ref, 9));
}

TEST_P(PlayerUnchangedStep, DuringAPassThePassStartsAgain) {
  PlayerRig rig;
  rig.StartUp(GetParam().prepare);
  // Nine ticks into the pass: frames 0 to 8 are rendered and 9 is next.
  rig.Ticks(9);
  ASSERT_TRUE(rig.params.NeedsRender);
  ASSERT_EQ(rig.params.FramePos, 9);
  ReferenceFrames::Set& ref = Refs().For(rig.params);
  const std::size_t before = rig.view.shown.size();

  // Even an unchanged step restarts a pass under way, rewinding the cursor to 0 while NeedsRender
  // stays set.
  EXPECT_FALSE((rig.params.*GetParam().step)());
  EXPECT_EQ(rig.params.FramePos, 0);
  EXPECT_TRUE(rig.params.NeedsRender);

  // A full new pass re-renders all 16 frames from frame 0.
  rig.Ticks(kFrameCount);
  ASSERT_EQ(rig.view.shown.size(), before + kFrameCount);
  for (int k = 0; k < kFrameCount; ++k) {
    const FakeView::Shown& s = rig.view.shown[before + static_cast<std::size_t>(k)];
    EXPECT_EQ(s.framePos, k);
    EXPECT_TRUE(ShowsFrame(s, ref, k));
  }
  EXPECT_FALSE(rig.params.NeedsRender);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerUnchangedStep, ::testing::ValuesIn(kUnchangedCases),
                         [](const ::testing::TestParamInfo<UnchangedCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Slowdown: the tick takes it over; a step never does.

struct SlowdownCase {
  const char* name;
  bool (WaveParameters::*step)();
  int ticks;  // ticks after the first one before the change
  std::int32_t expected;
};

// The earlier ticks have already assigned the default slowdown, which the tests expect to be 20.
// One Up step must then give 30 and one Down step 10.
const SlowdownCase kSlowdownCases[] = {
    {"UpDuringPass", &WaveParameters::SlowdownUp, 5, 30},
    {"DownDuringPass", &WaveParameters::SlowdownDown, 5, 10},
    {"UpDuringReplay", &WaveParameters::SlowdownUp, kFrameCount + 3, 30},
    {"DownDuringReplay", &WaveParameters::SlowdownDown, kFrameCount + 3, 10},
};

class PlayerSlowdown : public ::testing::TestWithParam<SlowdownCase> {};

TEST_P(PlayerSlowdown, WhilePlayingTheNextTickAssignsIt) {
  PlayerRig rig;
  rig.StartUp();
  rig.Ticks(GetParam().ticks);
  const std::size_t calls = rig.timer.calls.size();
  const int pos = rig.params.FramePos;
  const bool needs = rig.params.NeedsRender;

  // The step changes Slowdown alone; the timer is not touched until the next tick.
  EXPECT_TRUE((rig.params.*GetParam().step)());
  EXPECT_EQ(rig.timer.calls.size(), calls);
  EXPECT_EQ(rig.timer.Interval(), 20);
  EXPECT_EQ(rig.params.FramePos, pos);
  EXPECT_EQ(rig.params.NeedsRender, needs);

  // Each of three ticks assigns the new value once.
  for (int i = 1; i <= 3; ++i) {
    rig.Ticks(1);
    ASSERT_EQ(rig.timer.calls.size(), calls + static_cast<std::size_t>(i));
    EXPECT_EQ(rig.timer.calls.back().kind, FakeTimer::Kind::Interval);
    EXPECT_EQ(rig.timer.calls.back().value, GetParam().expected);
  }
  EXPECT_EQ(rig.params.FramePos, (pos + 3) % kFrameCount) << "the slowdown leaves the frames alone";
}

TEST_P(PlayerSlowdown, WhileStoppedStepsNeverAssignIt) {
  PlayerRig rig;
  rig.StartUp();
  rig.Ticks(GetParam().ticks);
  // Stop first, so the slowdown change and the presses below happen while stopped.
  rig.player.Step();
  const std::size_t calls = rig.timer.calls.size();

  EXPECT_TRUE((rig.params.*GetParam().step)());
  // Presses never assign the interval, whatever Slowdown holds.
  rig.Presses(5);
  EXPECT_EQ(rig.timer.calls.size(), calls);
  EXPECT_EQ(rig.timer.Interval(), 20);

  rig.player.Play();
  EXPECT_EQ(rig.timer.Interval(), 20) << "Button1 only enables";
  rig.Ticks(1);
  EXPECT_EQ(rig.timer.Interval(), GetParam().expected);
  // One positioning tick, `ticks` ticks before the stop, and the one tick after Play: 1 + 5 + 1 =
  // 7 for the pass cases.
  EXPECT_EQ(rig.timer.Count(FakeTimer::Kind::Interval), 1 + GetParam().ticks + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerSlowdown, ::testing::ValuesIn(kSlowdownCases),
                         [](const ::testing::TestParamInfo<SlowdownCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Release: nothing runs afterwards.

struct ReleaseCase {
  const char* name;
  bool firstTick;
  int ticks;
  bool stop;
};

// BeforeTheFirstTick releases right after activation, with FirstTick still set; the others release
// after positioning, with or without a stop.
const ReleaseCase kReleaseCases[] = {
    {"BeforeTheFirstTick", false, 0, false},
    {"DuringPass", true, 6, false},
    {"DuringReplay", true, kFrameCount + 5, false},
    {"StoppedInPass", true, 6, true},
    {"StoppedInReplay", true, kFrameCount + 5, true},
};

class PlayerRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(PlayerRelease, TicksAndStepsAfterItDoNothing) {
  const ReleaseCase& c = GetParam();
  PlayerRig rig;
  // Activate alone leaves FirstTick set, which the first case needs.
  if (c.firstTick)
    rig.StartUp();
  else
    rig.Activate();
  rig.Ticks(c.ticks);
  if (c.stop) rig.player.Step();
  // Snapshot of everything a tick, press or Play could change, compared after the release.
  const bool firstTick = rig.player.FirstTick;
  const int pos = rig.params.FramePos;
  const bool needs = rig.params.NeedsRender;
  const bool enabled = rig.timer.Enabled();
  const std::size_t calls = rig.timer.calls.size();
  const std::size_t shown = rig.view.shown.size();
  const int buttons = rig.view.buttonCalls;
  const int moves = rig.view.moves;

  // After Release every entry point must do nothing. Ticks, presses and Play are mixed over three
  // rounds, and none may touch the timer, the view, the buttons or the cursor.
  rig.player.Release();
  EXPECT_TRUE(rig.player.Released());
  for (int i = 0; i < 3; ++i) {
    rig.player.Tick();
    rig.player.Step();
    rig.player.Play();
    rig.player.Step();
  }
  rig.player.Release();  // a second release is harmless

  EXPECT_EQ(rig.view.shown.size(), shown);
  EXPECT_EQ(rig.timer.calls.size(), calls);
  EXPECT_EQ(rig.timer.Enabled(), enabled);
  EXPECT_EQ(rig.view.buttonCalls, buttons);
  EXPECT_EQ(rig.view.moves, moves);
  EXPECT_EQ(rig.player.FirstTick, firstTick);
  EXPECT_EQ(rig.params.FramePos, pos);
  EXPECT_EQ(rig.params.NeedsRender, needs);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerRelease, ::testing::ValuesIn(kReleaseCases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Random sequences of everything a user and the timer can do.

class PlayerRandom : public ::testing::TestWithParam<unsigned> {
 protected:
  // Between two events: the cursor in range, every complete slot a frame of
  // the current values, and every picture shown since the last check frame
  // FramePos of the values in force when it was shown.
  void CheckInvariants(PlayerRig& rig, std::size_t shownBefore) {
    const WaveParameters& p = rig.params;
    // Emptied once it holds more than 16 sets, so a long walk through many parameter states does
    // not keep all their frames.
    if (Refs().size() > 16) Refs().Clear();  // keeps the run's memory small
    ASSERT_GE(p.FramePos, 0);
    // LastFrame is the highest valid cursor.
    ASSERT_LE(p.FramePos, rig.player.LastFrame);
    ASSERT_TRUE(p.InvariantsHold());
    ReferenceFrames::Set& ref = Refs().For(p);
    // During a pass only slots below FramePos are complete: NeedsRender with FramePos 5 checks
    // slots 0 to 4; otherwise all 16 are checked.
    const int complete = p.NeedsRender ? p.FramePos : kFrameCount;
    for (int k = 0; k < complete; ++k)
      ASSERT_TRUE(rig.player.Frame(k).SamePixels(ref.Frame(k)))
          << "slot " << k << (p.NeedsRender ? " (pass under way)" : " (cache complete)");
    // One event draws at most one picture.
    ASSERT_LE(rig.view.shown.size(), shownBefore + 1);
    if (rig.view.shown.size() == shownBefore + 1) {
      const FakeView::Shown& s = rig.view.shown.back();
      // The picture must be frame framePos of the current values, where framePos is the cursor
      // recorded when it was shown; the view's copy must match that frame too.
      ASSERT_TRUE(ShowsFrame(s, ref, s.framePos));
      ASSERT_TRUE(rig.view.last.SamePixels(ref.Frame(s.framePos)));
    }
  }
};

TEST_P(PlayerRandom, InvariantsHoldAfterEveryEvent) {
  const unsigned seed = GetParam();
  SCOPED_TRACE("seed " + std::to_string(seed));
  // Emptied at the start, so every seed begins from the same cache state whatever ran before.
  Refs().Clear();
  // The whole walk is fixed by the seed, so a failure can be replayed by rerunning that seed.
  std::mt19937 rng(seed);
  PlayerRig rig;
  rig.StartUp();

  using Step = bool (WaveParameters::*)();
  const Step steps[] = {&WaveParameters::XNodesUp,      &WaveParameters::XNodesDown,
                        &WaveParameters::YNodesUp,      &WaveParameters::YNodesDown,
                        &WaveParameters::RingNodesUp,   &WaveParameters::RingNodesDown,
                        &WaveParameters::AmplitudeUp,   &WaveParameters::AmplitudeDown,
                        &WaveParameters::SlowdownUp,    &WaveParameters::SlowdownDown};
  constexpr int kEvents = 2000;
  int renderSteps = 0, replaySteps = 0, restartsFromReplay = 0;
  // Events come in runs of one kind: a stretch of ticks, a few presses of
  // one button, a burst of one spin half, a shape choice.
  int e = 0;
  while (e < kEvents) {
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    // s and m are drawn for every run, used or not.
    const Step s = steps[std::uniform_int_distribution<int>(0, 9)(rng)];
    const TWaveMode m = static_cast<TWaveMode>(std::uniform_int_distribution<int>(0, 2)(rng));
    int run = 1;
    // kind splits the roll: below 45 ticks (runs of 1 to 40), 45 to 64 presses (1 to 20), 65 to 69
    // Play and 70 to 92 a parameter step (both 1 to 4), 93 to 99 a single shape choice.
    if (kind < 45)
      run = std::uniform_int_distribution<int>(1, 40)(rng);
    else if (kind < 65)
      run = std::uniform_int_distribution<int>(1, 20)(rng);
    else if (kind < 93)
      run = std::uniform_int_distribution<int>(1, 4)(rng);
    // e counts events across runs, so the last run is cut short at 2000.
    for (int i = 0; i < run && e < kEvents; ++i, ++e) {
      SCOPED_TRACE("event " + std::to_string(e));
      const std::size_t shown = rig.view.shown.size();
      // Recorded before the event, so a drawn picture counts as a render step (pass under way) or
      // a replay step.
      const bool rendering = rig.params.NeedsRender;
      // Ticks are dropped while the timer is disabled, the way the event loop would drop them.
      if (kind < 45) {
        // The loop delivers ticks only while the timer runs.
        if (rig.timer.Enabled()) rig.player.Tick();
      } else if (kind < 65) {
        rig.player.Step();
      } else if (kind < 70) {
        rig.player.Play();
      } else if (kind < 93) {
        (rig.params.*s)();
      } else {
        Shape(rig.params, m);
      }
      if (rig.view.shown.size() > shown) ++(rendering ? renderSteps : replaySteps);
      // The cache was complete and the event asked for a rebuild, as a parameter or shape change
      // can.
      if (!rendering && rig.params.NeedsRender) ++restartsFromReplay;
      CheckInvariants(rig, shown);
      // Stops at the first fatal failure, since later events would only check a broken state.
      if (HasFatalFailure()) return;
      // Button2 stays enabled throughout, and Button1 is enabled exactly when the timer is
      // stopped.
      EXPECT_TRUE(rig.view.button2);
      EXPECT_EQ(rig.view.button1, !rig.timer.Enabled());
    }
  }
  // The counts go into the test report, to show how the walk split between kinds of step.
  RecordProperty("render_steps", renderSteps);
  RecordProperty("replay_steps", replaySteps);
  RecordProperty("restarts_from_replay", restartsFromReplay);
  // The walk must have exercised both kinds of step.
  EXPECT_GT(renderSteps, 0);
  EXPECT_GT(replaySteps, 0);
  // A walk with no restart from replay would leave the cache-invalidation path untested.
  EXPECT_GT(restartsFromReplay, 0);
}

// Four fixed seeds, each named in the test name, so every run takes the same walks.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayerRandom, ::testing::Values(1u, 7u, 20u, 4242u),
                         [](const ::testing::TestParamInfo<unsigned>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
}  // namespace quelmora::testing
