// Test doubles for the player's timer and window, a rig that brings a
// player up the way the window does, and reference frames rendered by a
// FrameRenderer of their own.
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
#include "WaveParameters.h"

namespace quelmora::testing {

// FNV-1a over the pixel words.
inline std::uint64_t PixelHash(const Raster& r) {
  std::uint64_t h = 1469598103934665603ull;
  const std::uint32_t* p = r.bits();
  const std::size_t n = static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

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
    std::uint64_t hash;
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
    Shown s{PixelHash(frame), x, y, -1, -1, false};
    if (params_) s.framePos = params_->FramePos;
    if (player_ && !player_->Released()) {
      for (int k = 0; k < kFrameCount; ++k)
        if (&player_->Frame(k) == &frame) s.slot = k;
      if (s.framePos >= 0 && s.framePos < kFrameCount)
        s.slotHeldIt = player_->Frame(s.framePos).SamePixels(frame);
    }
    shown.push_back(s);
    last = frame;
  }
  void SetButton1Enabled(bool enabled) override {
    button1 = enabled;
    ++buttonCalls;
  }
  void SetButton2Enabled(bool enabled) override {
    button2 = enabled;
    ++buttonCalls;
  }
  bool Button1Enabled() const override { return button1; }
  bool Button2Enabled() const override { return button2; }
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
    player.Button1Click();
  }
  // Activation followed by the first tick, which only positions the window.
  // `between` runs after the activation, before the tick (user actions are
  // allowed there once the window has been activated).
  template <class F>
  void StartUp(F&& between) {
    Activate();
    between(params);
    player.Timer1Timer();
  }
  void StartUp() {
    StartUp([](WaveParameters&) {});
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) player.Timer1Timer();
  }
  void Presses(int n) {
    for (int i = 0; i < n; ++i) player.Button2Click();
  }
};

// The 16 frames of one parameter set, drawn on demand by a renderer that
// shares nothing with any player. Sets are kept until Clear.
class ReferenceFrames {
 public:
  class Set {
   public:
    // Frame k of these values, rendered on first use.
    const Raster& Frame(int k) {
      Fill(k);
      return *frame_[static_cast<std::size_t>(k)];
    }
    std::uint64_t Hash(int k) {
      Fill(k);
      return hash_[static_cast<std::size_t>(k)];
    }
    // The first frame with this hash, -1 when none has it.
    int Find(std::uint64_t h) {
      for (int k = 0; k < kFrameCount; ++k)
        if (Hash(k) == h) return k;
      return -1;
    }

   private:
    friend class ReferenceFrames;
    Set(ReferenceFrames& owner, const WaveParameters& p) : owner_(owner), params_(p) {}
    void Fill(int k) {
      auto& slot = frame_[static_cast<std::size_t>(k)];
      if (slot) return;
      owner_.params_ = params_;
      owner_.renderer_.RenderFrame(k, kFrameCount - 1);
      slot = std::make_unique<Raster>(owner_.renderer_.WorkBitmap);
      hash_[static_cast<std::size_t>(k)] = PixelHash(*slot);
    }
    ReferenceFrames& owner_;
    WaveParameters params_;
    std::unique_ptr<Raster> frame_[kFrameCount];
    std::uint64_t hash_[kFrameCount] = {};
  };

  ReferenceFrames() : renderer_(params_) {}

  // The frames of the picture values of p.
  Set& For(const WaveParameters& p) {
    const Key key{p.Mode, p.XNodes, p.YNodes, p.RingNodes, p.Amplitude, std::string(p.FormulaText)};
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it->second;
    std::unique_ptr<Set> set(new Set(*this, p));
    return *cache_.emplace(key, std::move(set)).first->second;
  }

  std::size_t size() const { return cache_.size(); }
  // Drops every set; references from For become invalid.
  void Clear() { cache_.clear(); }

 private:
  using Key = std::tuple<int, int, int, int, int, std::string>;
  WaveParameters params_;
  FrameRenderer renderer_;
  std::map<Key, std::unique_ptr<Set>> cache_;
};

}  // namespace quelmora::testing
