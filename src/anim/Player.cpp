#include "Player.h"

#include "ModeFrequency.h"
#include "PanelControls.h"

namespace quelmora {

Player::Player(WaveParameters& params, ITimer& timer, IPlayerView& view, PictureLanguage language)
    : params_(params), timer_(timer), view_(view), renderer_(new FrameRenderer(params, language)) {
  FirstTick = true;
  params_.Mode = wmCircle;
  params_.NeedsRender = true;
  params_.FramePos = 0;
  for (auto& slot : Frames) slot.reset(new Raster(kFrameWidth, kFrameHeight, Raster::Unwritten{}));
  written_.reset();
  LastFrame = kLastFrame;
}

const Raster& Player::Frame(int k) const {
  Raster& slot = *Frames[static_cast<std::size_t>(k)];
  if (!written_.test(static_cast<std::size_t>(k))) {
    slot.BrushColor = clBackdrop;
    slot.Clear();
    written_.set(static_cast<std::size_t>(k));
  }
  return slot;
}

Raster& Player::Frame(int k) { return const_cast<Raster&>(static_cast<const Player&>(*this).Frame(k)); }

Player::~Player() { Release(); }

void Player::Release() {
  if (!renderer_) return;
  for (auto& slot : Frames) slot.reset();
  renderer_.reset();  // the work bitmap, then the sample buffer
}

void Player::Advance() {
  ++params_.FramePos;
  if (params_.FramePos > LastFrame) {
    params_.FramePos = 0;
    params_.NeedsRender = false;
  }
}

void Player::RenderStep(bool fromTick) {
  const std::int32_t k = params_.FramePos;
  renderer_->RenderFrame(k);
  // The whole slot is replaced: what it held before is not needed.
  Raster& slot = *Frames[static_cast<std::size_t>(k)];
  written_.set(static_cast<std::size_t>(k));
  if (fromTick) {
    view_.ShowFrame(renderer_->WorkBitmap, kPictureLeft, kPictureTop);
    slot.Draw(0, 0, renderer_->WorkBitmap);
  } else {
    slot.Draw(0, 0, renderer_->WorkBitmap);
    view_.ShowFrame(slot, kPictureLeft, kPictureTop);
  }
  Advance();
}

void Player::ReplayStep() {
  view_.ShowFrame(Frame(params_.FramePos), kPictureLeft, kPictureTop);
  ++params_.FramePos;
  if (params_.FramePos > LastFrame) params_.FramePos = 0;
}

void Player::Tick() {
  if (Released()) return;
  if (FirstTick) {
    FirstTick = false;
    view_.MoveToStartupPosition();
    timer_.SetInterval(NextInterval());
    return;
  }
  timer_.SetInterval(NextInterval());
  if (params_.NeedsRender)
    RenderStep(true);
  else
    ReplayStep();
}

std::int32_t Player::NextInterval() {
  if (params_.Modes != ModeModel::Exact) return params_.Slowdown;
  const double T = TrueFrameInterval(params_);
  if (T != timingInterval_) {
    timingInterval_ = T;
    timingTick_ = 0;
  }
  return TickIntervalAt(params_, timingTick_++);
}

void Player::Play() {
  if (Released()) return;
  timer_.SetEnabled(true);
  view_.SetPlayEnabled(false);
  view_.SetStepEnabled(true);
}

void Player::Step() {
  if (Released()) return;
  if (timer_.Enabled()) {
    timer_.SetEnabled(false);
    view_.SetPlayEnabled(true);
    return;
  }
  if (params_.NeedsRender)
    RenderStep(false);
  else
    ReplayStep();
}

}  // namespace quelmora
