// Test doubles for the player's timer and window, and a rig that brings a
// player up the way the window does. Reference frames come from the tests'
// support layer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Frame.h"
#include "Player.h"
#include "Raster.h"
#include "ReferenceFrames.h"
#include "WaveParameters.h"

namespace quelmora::testing {

// Records every call; enforces nothing. Starts as the layout builds Timer1:
// enabled, 10 ms.
class FakeTimer : public ITimer {
 public:
  enum class Kind { Interval, Enabled };
  struct Call {
    Kind kind;
    std::int32_t value;  // the interval, or 0/1 for the enabled flag
  };

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override {
    calls.push_back({Kind::Enabled, enabled ? 1 : 0});
    enabled_ = enabled;
  }
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t ms) override {
    calls.push_back({Kind::Interval, ms});
    interval_ = ms;
  }

  int Count(Kind kind) const {
    int n = 0;
    for (const Call& c : calls) n += c.kind == kind ? 1 : 0;
    return n;
  }

  std::vector<Call> calls;

 private:
  bool enabled_ = true;
  std::int32_t interval_ = 10;
};

// Records every picture the player shows, the button states it sets and
// the window moves it asks for. Once attached to a player it also notes,
// for each picture, which slot it was handed (if any) and whether slot
// FramePos already held that picture at the moment it was shown.
class FakeView : public IPlayerView {
 public:
  struct Shown {
    std::uint64_t digest;  // FrameDigest of the picture
    int x, y;
    int framePos;       // FramePos when the picture was shown
    int slot;           // index of the slot handed over, -1 for any other raster
    bool slotHeldIt;    // slot FramePos equalled the picture when it was shown
  };

  void Attach(const Player* player, const WaveParameters* params) {
    player_ = player;
    params_ = params;
  }

  void ShowFrame(const Raster& frame, int x, int y) override {
    Shown s{FrameDigest(frame), x, y, -1, -1, false};
    if (params_) s.framePos = params_->FramePos;
    if (player_ && !player_->Released()) {
      for (int k = 0; k < kFrameCount; ++k)
        if (player_->Frames[static_cast<std::size_t>(k)].get() == &frame) s.slot = k;
      if (s.framePos >= 0 && s.framePos < kFrameCount)
        s.slotHeldIt = player_->Frame(s.framePos).SamePixels(frame);
    }
    shown.push_back(s);
    last = frame;
  }
  void SetPlayEnabled(bool enabled) override {
    button1 = enabled;
    ++buttonCalls;
  }
  void SetStepEnabled(bool enabled) override {
    button2 = enabled;
    ++buttonCalls;
  }
  bool PlayEnabled() const override { return button1; }
  bool StepEnabled() const override { return button2; }
  void MoveToStartupPosition() override { ++moves; }

  std::vector<Shown> shown;
  Raster last;           // copy of the picture shown last
  bool button1 = true;   // as built from the layout
  bool button2 = false;
  int buttonCalls = 0;
  int moves = 0;

 private:
  const Player* player_ = nullptr;
  const WaveParameters* params_ = nullptr;
};

// A player with its fakes, in the order the window creates them.
struct PlayerRig {
  WaveParameters params;
  FakeTimer timer;
  FakeView view;
  Player player{params, timer, view};

  PlayerRig() { view.Attach(&player, &params); }

  // The window's first activation: horizons reset, cursor to 0, defaults,
  // the shape applied, Button1 clicked.
  void Activate() {
    player.Renderer().ResetHorizon();
    params.FramePos = 0;
    params.ResetParameters();
    params.ApplyShape();
    player.Play();
  }
  // Activation followed by the first tick, which only positions the window.
  // `between` runs after the activation, before the tick (user actions are
  // allowed there once the window has been activated).
  template <class F>
  void StartUp(F&& between) {
    Activate();
    between(params);
    player.Tick();
  }
  void StartUp() {
    StartUp([](WaveParameters&) {});
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) player.Tick();
  }
  void Presses(int n) {
    for (int i = 0; i < n; ++i) player.Step();
  }
};

}  // namespace quelmora::testing
