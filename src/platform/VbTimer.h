#pragma once
// A window timer as the exercise windows expect it: it ticks every Interval ms
// while Enabled; an interval of 0 gives no ticks; setting the interval starts
// the wait anew.
#include <QObject>
#include <QTimer>

class VbTimer : public QObject {
  Q_OBJECT
 public:
  explicit VbTimer(QObject* parent = nullptr, int interval = 0, bool enabled = false);

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, with the wait started anew (also when it was already running).
  void restart();
  // True while the timer would tick (enabled and a non-zero interval).
  bool isRunning() const { return timer_.isActive(); }
  // Ms until the next tick; -1 while not running.
  int remainingTime() const { return timer_.remainingTime(); }
  Qt::TimerType timerType() const { return timer_.timerType(); }

  // Runs the handler as a real tick would; for tests.
  void tick() { Q_EMIT Timer(); }

 Q_SIGNALS:
  void Timer();

 private:
  void apply(bool anew);
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = false;
};
