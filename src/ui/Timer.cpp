#include "Timer.h"

#include <QElapsedTimer>
#include <QTimer>

namespace quelmora {

namespace {

class SystemAlarm : public IAlarm {
 public:
  SystemAlarm(const IClock& clock, std::function<void()> due) : clock_(clock) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [due = std::move(due)] { due(); });
  }
  void StartAt(std::int64_t ns) override {
    dueNs_ = ns;
    const std::int64_t wait = ns - clock_.NowNs();
    // Rounded up: the wake-up never comes before its moment.
    timer_.start(wait <= 0 ? 0 : static_cast<int>((wait + 999999) / 1000000));
  }
  void Stop() override { timer_.stop(); }
  bool Active() const override { return timer_.isActive(); }
  std::int64_t DueNs() const override { return dueNs_; }

 private:
  const IClock& clock_;
  QTimer timer_;
  std::int64_t dueNs_ = 0;
};

class MonotonicClock : public IClock {
 public:
  MonotonicClock() { start_.start(); }
  std::int64_t NowNs() const override { return start_.nsecsElapsed(); }
  std::unique_ptr<IAlarm> NewAlarm(std::function<void()> due) override {
    return std::make_unique<SystemAlarm>(*this, std::move(due));
  }

 private:
  QElapsedTimer start_;
};

IClock* windowClock = nullptr;

}  // namespace

IClock& SystemClock() {
  static MonotonicClock clock;
  return clock;
}

IClock& WindowClock() { return windowClock ? *windowClock : SystemClock(); }

void SetWindowClock(IClock* clock) { windowClock = clock; }

TTimer::TTimer(QObject* parent, std::int32_t interval, bool enabled, IClock& clock)
    : QObject(parent), clock_(clock), alarm_(clock.NewAlarm([this] { Due(); })), rhythm_(interval, enabled) {
  Follow();
}

void TTimer::SetEnabled(bool enabled) {
  rhythm_.SetEnabled(enabled);
  Follow();
}

void TTimer::SetInterval(std::int32_t ms) {
  rhythm_.SetInterval(ms);
  Follow();
}

void TTimer::SetManual(bool manual) {
  rhythm_.SetHeld(manual);
  Follow();
}

int TTimer::RemainingTime() const {
  if (!alarm_->Active()) return -1;
  const std::int64_t left = alarm_->DueNs() - clock_.NowNs();
  return left <= 0 ? 0 : static_cast<int>((left + 999999) / 1000000);
}

void TTimer::Follow() {
  if (!rhythm_.Sync(clock_.NowNs())) return;  // nothing changed: the rhythm goes on
  const std::int64_t due = rhythm_.DueNs();
  if (due == TimerRhythm::kNoTick)
    alarm_->Stop();
  else
    alarm_->StartAt(due);
}

void TTimer::Due() {
  const bool tick = rhythm_.Due(clock_.NowNs());
  const std::int64_t due = rhythm_.DueNs();
  if (due != TimerRhythm::kNoTick) alarm_->StartAt(due);
  if (tick) emit OnTimer();
}

}  // namespace quelmora
