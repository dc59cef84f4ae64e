// The window's clock and its message-loop timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "Player.h"

namespace quelmora {

// One wake-up on a clock: StartAt arms it for a moment of that clock (a
// moment already past wakes it at once), and it calls back once, unless
// stopped or armed again first.
class IAlarm {
 public:
  virtual ~IAlarm() = default;
  virtual void StartAt(std::int64_t ns) = 0;
  virtual void Stop() = 0;
  virtual bool Active() const = 0;
  // The moment it is armed for (meaningful while active).
  virtual std::int64_t DueNs() const = 0;
};

// Where the window's timing comes from: the player's timer and the spin
// buttons' repeats read the time and set their wake-ups here. The program
// runs on the system's monotonic clock and the message loop; tests put in a
// clock they advance themselves, so that every timing is exact.
class IClock {
 public:
  virtual ~IClock() = default;
  // Nanoseconds from an arbitrary start; never goes back.
  virtual std::int64_t NowNs() const = 0;
  virtual std::unique_ptr<IAlarm> NewAlarm(std::function<void()> due) = 0;
};

// The system's monotonic clock, its wake-ups precise timers of the message
// loop.
IClock& SystemClock();
// The clock that timers and spin buttons made from now on read: the
// system's, unless another was set. Set nullptr to return to the system's.
IClock& WindowClock();
void SetWindowClock(IClock* clock);

// A message-loop timer with an interval in milliseconds and an enabled
// flag. The clock restarts only when one of them really changes: assigning
// the interval it already has leaves the rhythm alone, a different interval
// restarts the countdown, enabling starts a fresh countdown, and an interval
// of 0 gives no ticks. Tick k comes k intervals after the start; ticks the
// loop was too late for are not made up: the next comes at the next
// multiple still ahead.
class TTimer : public QObject, public ITimer {
  Q_OBJECT
 public:
  TTimer(QObject* parent, std::int32_t interval, bool enabled, IClock& clock = WindowClock());

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return interval_; }
  void SetInterval(std::int32_t ms) override;

  // With manual ticks the timer keeps its settings but never runs its clock:
  // whoever holds it delivers the ticks.
  void SetManual(bool manual);
  bool Running() const { return alarm_->Active(); }
  // Milliseconds until the next tick (rounded up), or -1 when the clock is
  // not running.
  int RemainingTime() const;

 signals:
  void OnTimer();

 private:
  void Restart();
  void Due();
  std::int64_t TickNs(std::int64_t k) const { return startNs_ + k * interval_ * 1000000; }

  IClock& clock_;
  std::unique_ptr<IAlarm> alarm_;
  bool enabled_;
  std::int32_t interval_;
  bool manual_ = false;
  std::int64_t startNs_ = 0;
  std::int64_t nextTick_ = 1;
};

}  // namespace quelmora
