// Once the window is up, the animation allocates nothing: every operator
// new and delete of this process is counted while a flag is set on the
// testing thread, around rendering passes, replay, parameter steps and
// single steps.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "PlayerRig.h"

namespace quelmora::testing {
namespace {

using Counting = CountAllocations;

TEST(PlayerAllocation, TheCounterSeesAllocations) {
  // Guards the test below against a counter that is not in place.
  std::size_t news = 0, deletes = 0;
  {
    Counting c;
    void* p = ::operator new(64);
    ::operator delete(p);
    news = c.News();
    deletes = c.Deletes();
  }
  EXPECT_EQ(news, 1u);
  EXPECT_EQ(deletes, 1u);
}

TEST(PlayerAllocation, NothingAfterStartUp) {
  PlayerRig rig;
  // The fakes record into storage reserved here, so that only the player,
  // the renderer and the parameters are left to allocate.
  constexpr std::size_t kRoom = 8192;
  rig.view.shown.reserve(kRoom);
  rig.timer.calls.reserve(kRoom);
  rig.StartUp();

  using Step = bool (WaveParameters::*)();
  const Step steps[] = {&WaveParameters::XNodesUp,    &WaveParameters::YNodesUp,
                        &WaveParameters::RingNodesUp, &WaveParameters::AmplitudeDown,
                        &WaveParameters::SlowdownUp,  &WaveParameters::XNodesDown,
                        &WaveParameters::YNodesDown,  &WaveParameters::RingNodesDown,
                        &WaveParameters::AmplitudeUp, &WaveParameters::SlowdownDown};
  const TWaveMode shapes[] = {wmRectangle, wmString, wmCircle};

  std::size_t news = 0, deletes = 0;
  {
    Counting c;
    rig.Ticks(kFrameCount);  // the first pass
    rig.Ticks(1000);         // replay
    rig.player.Step();  // stop
    for (int i = 0; i < 1000; ++i) {
      if (i % 50 == 49) {
        rig.params.SelectShape(shapes[(i / 50) % 3]);
        rig.params.ApplyShape();
      } else {
        (rig.params.*steps[i % 10])();
      }
      rig.player.Step();
    }
    rig.player.Play();
    for (int i = 0; i < 200; ++i) {
      (rig.params.*steps[(i * 3) % 10])();
      rig.player.Tick();
    }
    news = c.News();
    deletes = c.Deletes();
  }
  EXPECT_EQ(news, 0u);
  EXPECT_EQ(deletes, 0u);

  // The steps really ran: one picture per tick after the first and per step
  // press, and the storage reserved for the fakes was enough.
  EXPECT_EQ(rig.view.shown.size(), static_cast<std::size_t>(kFrameCount + 1000 + 1000 + 200));
  EXPECT_LE(rig.view.shown.size(), kRoom);
  EXPECT_LE(rig.timer.calls.size(), kRoom);
  EXPECT_TRUE(rig.params.InvariantsHold());
}

}  // namespace
}  // namespace quelmora::testing
