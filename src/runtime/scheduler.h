// The one clock: every timer, delayed call, tween and completion of the app runs from here.
#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qelvar {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
using Action = std::function<void()>;

inline constexpr Duration kFrameTime = 16ms;

// A handle on something scheduled. Dropping the handle does not cancel the work.
class Task {
 public:
  Task() = default;

  bool isPending() const;
  void cancel();

 private:
  friend class Scheduler;
  struct Entry;
  explicit Task(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

  std::weak_ptr<Entry> entry_;
};

// Everything scheduled names an owner and dies with it. Work that is due at the same moment runs in the
// order in which it was scheduled.
class Scheduler {
 public:
  // Becomes the ambient scheduler. Its time stands still until it is advanced.
  Scheduler();
  virtual ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The millisecond clock, from the start of the run.
  virtual Duration now() const { return time_; }
  // The same clock, from the Unix epoch.
  virtual Duration wallTime() const { return epoch_ + now(); }

  Task after(QObject* owner, Duration delay, Action action);
  // Ticks that a stall has missed are made up for, so that a game clock loses no second.
  Task every(QObject* owner, Duration period, Action action);
  // Frames that a stall has missed are skipped.
  Task eachFrame(QObject* owner, Action action);

  // Deletes the object once the running handler has returned, and before anything else is run.
  void retire(QObject* object);
  void deleteRetired();

  // Runs all that is due until then, each at its own time.
  void advanceTo(Duration time);

  // When the running work was due. Delays count from here, so a chain of them does not drift.
  Duration logicalTime() const { return advancing_ ? time_ : now(); }

 protected:
  // Reports that `advanceTo` has work to do at that time.
  virtual void wakeAt(Duration /*time*/) {}
  std::optional<Duration> nextDue();

 private:
  Task schedule(Duration delay, Task::Entry entry);
  void enqueue(Duration due, std::shared_ptr<Task::Entry> entry);
  void run(const std::shared_ptr<Task::Entry>& entry);

  std::multimap<Duration, std::shared_ptr<Task::Entry>> queue_;
  std::vector<QPointer<QObject>> retired_;
  Duration epoch_;
  Duration time_{};
  bool advancing_ = false;
};

Scheduler& scheduler();

}  // namespace qelvar
