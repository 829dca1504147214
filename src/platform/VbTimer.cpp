#include "platform/VbTimer.h"

VbTimer::VbTimer(QObject* parent, int interval, bool enabled)
    : QObject(parent), interval_(interval), enabled_(enabled) {
  // The flash, the picture time and the countdown are times a child sees; a
  // coarse timer may fire 5 % early or late. These timers tick a few times a
  // second at most, so precision costs nothing.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Q_EMIT Timer(); });
  apply(true);
}

void VbTimer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  apply(true);
}

void VbTimer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  apply(true);
}

void VbTimer::restart() {
  enabled_ = true;
  apply(true);
}

void VbTimer::apply(bool anew) {
  if (!enabled_ || interval_ == 0) {
    timer_.stop();
    return;
  }
  if (anew || !timer_.isActive()) timer_.start(interval_);
}
