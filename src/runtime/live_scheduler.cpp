#include "runtime/live_scheduler.h"

#include <QDateTime>

namespace qelvar {

LiveScheduler::LiveScheduler() {
  elapsed_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { wake(); });
}

Duration LiveScheduler::now() const { return Duration(elapsed_.elapsed()); }

// Monotonic time stands still while the device sleeps, so the date cannot be derived from it.
Duration LiveScheduler::wallTime() const { return Duration(QDateTime::currentMSecsSinceEpoch()); }

void LiveScheduler::wakeAt(Duration time) {
  if (timer_.isActive() && alarm_ <= time) return;
  alarm_ = time;
  timer_.start(std::max(time - now(), 0ms));
}

void LiveScheduler::wake() {
  advanceTo(now());
  if (const auto due = nextDue()) wakeAt(*due);
}

}  // namespace qelvar
