// The scheduler of the running app: the event loop drives it from monotonic time.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "runtime/scheduler.h"

namespace qelvar {

// Sleeps until something is due, so an idle app does not wake up.
class LiveScheduler final : public Scheduler {
 public:
  LiveScheduler();

  Duration now() const override;
  Duration wallTime() const override;

 private:
  void wakeAt(Duration time) override;
  void wake();

  QElapsedTimer elapsed_;
  QTimer timer_;
  Duration alarm_{};
};

}  // namespace qelvar
