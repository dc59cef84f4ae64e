// The window's clock and its message-loop timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "Player.h"
#include "TimerRhythm.h"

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
// flag, whose rhythm is the core's TimerRhythm: the timer keeps one wake-up
// of its clock armed where the rhythm says the next tick is due.
class TTimer : public QObject, public ITimer {
  Q_OBJECT
 public:
  TTimer(QObject* parent, std::int32_t interval, bool enabled, IClock& clock = WindowClock());

  bool Enabled() const override { return rhythm_.Enabled(); }
  void SetEnabled(bool enabled) override;
  std::int32_t Interval() const override { return rhythm_.Interval(); }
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
  // Starts a countdown the settings asked for and arms the wake-up.
  void Follow();
  void Due();

  IClock& clock_;
  std::unique_ptr<IAlarm> alarm_;
  TimerRhythm rhythm_;
};

}  // namespace quelmora
