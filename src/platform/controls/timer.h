#pragma once

#include <QTimer>

namespace quiravo {

// Starts disabled, and counts its interval from the moment it is enabled.
class IntervalTimer : public QTimer {
  Q_OBJECT

 public:
  IntervalTimer(QObject* parent, const char* name, std::chrono::milliseconds period)
      : QTimer(parent) {
    setObjectName(name);
    setInterval(period);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &IntervalTimer::Timer);
  }

  void SetEnabled(bool enabled) { enabled ? start() : stop(); }

 signals:
  void Timer();
};

}  // namespace quiravo
