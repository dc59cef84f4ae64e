// The window's message-loop timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "Player.h"

namespace quelmora {

// A message-loop timer with an interval in milliseconds and an enabled
// flag. The clock restarts only when one of them really changes: assigning
// the interval it already has leaves the rhythm alone, a different interval
// restarts the countdown, enabling starts a fresh countdown, and an interval
// of 0 gives no ticks. Late ticks are not made up.
class TTimer : public QObject, public ITimer {
  Q_OBJECT
 public:
  TTimer(QObject* parent, std::int32_t interval, bool enabled);

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t ms) override;

  // With manual ticks the timer keeps its settings but never runs its clock:
  // whoever holds it delivers the ticks.
  void SetManual(bool manual);
  bool Running() const { return timer_.isActive(); }
  // Milliseconds until the next tick, or -1 when the clock is not running.
  int RemainingTime() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

 signals:
  void OnTimer();

 private:
  void Restart();

  QTimer timer_;
  bool enabled_;
  std::int32_t interval_;
  bool manual_ = false;
};

}  // namespace quelmora
