// The frame cache and the player: a rendering pass draws each of the 16
// frames of a period when its turn comes, shows it and stores it; once the
// cache is complete the stored frames are replayed in a loop.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

#include "Frame.h"
#include "Raster.h"
#include "WaveParameters.h"

namespace quelmora {

// A message-loop timer. Assigning the interval it already has must not
// disturb its rhythm; a different interval restarts the countdown;
// enabling starts a fresh countdown; an interval of 0 gives no ticks.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual std::int32_t Interval() const = 0;
  virtual void SetInterval(std::int32_t ms) = 0;
};

// Where the player's pictures go: the window, and the two play buttons.
class IPlayerView {
 public:
  virtual ~IPlayerView() = default;
  // Copies the whole frame to the window with its top-left corner at (x, y).
  virtual void ShowFrame(const Raster& frame, int x, int y) = 0;
  virtual void SetPlayEnabled(bool enabled) = 0;
  virtual void SetStepEnabled(bool enabled) = 0;
  virtual bool PlayEnabled() const = 0;
  virtual bool StepEnabled() const = 0;
  // Moves the window to the position its launcher asked for.
  virtual void MoveToStartupPosition() = 0;
};

class Player {
 public:
  // As the window's creation: allocates the renderer (sample buffer,
  // horizons, work bitmap) and the kFrameCount frame slots, each holding
  // the backdrop colour; sets the circle, a rendering pass due at frame 0,
  // FirstTick and LastFrame. The frames' labels are in `language`.
  // A slot's pixels are first written when a frame is stored in it, or
  // with the backdrop when it is read before that (which the player itself
  // never does: it shows a slot only once it has stored it). So creating
  // the player does not write the 16 slots' pages, which on a fresh page
  // costs a fault each.
  Player(WaveParameters& params, ITimer& timer, IPlayerView& view,
         PictureLanguage language = PictureLanguage::Hungarian);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // One tick of the timer.
  void Tick();
  // "Folyamatos": continuous play.
  void Play();
  // "Egy lépés": stops play, or when stopped performs one step.
  void Step();

  // Frees every slot, then the work bitmap and the sample buffer. Ticks and
  // steps after this do nothing.
  void Release();
  bool Released() const { return renderer_ == nullptr; }

  bool FirstTick = true;
  std::int32_t LastFrame = kLastFrame;

  // The slot of frame k (0..LastFrame); valid until Release.
  const Raster& Frame(int k) const;
  Raster& Frame(int k);
  FrameRenderer& Renderer() { return *renderer_; }

  // The slots' cells; their pixels are read and written through Frame(k).
  std::array<std::unique_ptr<Raster>, kFrameCount> Frames;

 private:
  void RenderStep(bool fromTick);
  void ReplayStep();
  void Advance();
  // The interval the timer gets on this tick: the slowdown in the designed
  // model; in the exact modes the mode's ticks (TickIntervalAt), counted
  // afresh whenever its true frame interval changes.
  std::int32_t NextInterval();
  double timingInterval_ = -1.0;
  std::int64_t timingTick_ = 0;

  // The slots whose pixels have been written (a frame stored, or the
  // backdrop on a read before that).
  mutable std::bitset<kFrameCount> written_;
  WaveParameters& params_;
  ITimer& timer_;
  IPlayerView& view_;
  std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace quelmora
