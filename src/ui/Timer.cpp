#include "Timer.h"

namespace quelmora {

TTimer::TTimer(QObject* parent, std::int32_t interval, bool enabled)
    : QObject(parent), enabled_(enabled), interval_(interval) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetInterval(std::int32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void TTimer::SetManual(bool manual) {
  manual_ = manual;
  Restart();
}

void TTimer::Restart() {
  if (enabled_ && interval_ > 0 && !manual_)
    timer_.start(interval_);
  else
    timer_.stop();
}

}  // namespace quelmora
