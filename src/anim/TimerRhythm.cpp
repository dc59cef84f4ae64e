#include "TimerRhythm.h"

namespace quelmora {

void TimerRhythm::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  pending_ = true;
}

void TimerRhythm::SetInterval(std::int32_t ms) {
  if (ms == interval_) return;  // the rhythm goes on undisturbed
  interval_ = ms;
  pending_ = true;
}

void TimerRhythm::SetHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  pending_ = true;
}

bool TimerRhythm::Sync(std::int64_t nowNs) {
  if (!pending_) return false;
  Restart(nowNs);
  return true;
}

void TimerRhythm::Restart(std::int64_t nowNs) {
  pending_ = false;
  startNs_ = nowNs;
  nextTick_ = 1;
}

// A countdown not started since its settings changed has no ticks yet.
std::int64_t TimerRhythm::DueNs() const { return Runs() && !pending_ ? TickNs(nextTick_) : kNoTick; }

bool TimerRhythm::Due(std::int64_t nowNs) {
  if (DueNs() == kNoTick || nowNs < TickNs(nextTick_)) return false;
  // The tick that is due now, then the next one still ahead.
  do ++nextTick_;
  while (TickNs(nextTick_) <= nowNs);
  return true;
}

}  // namespace quelmora
