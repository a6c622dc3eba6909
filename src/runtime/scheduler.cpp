/*
 * Runs deferred work in order of due time from one queue, and deletes retired objects between two
 * pieces of work. A Task and the queue refer to the same entry, and clearing its owner is what
 * cancels it; a cancelled entry stays queued until its turn comes or it reaches the front in
 * nextDue.
 */
#include "runtime/scheduler.h"

#include <QDateTime>
#include <QScopedValueRollback>

namespace qelvar {
namespace {

Scheduler* ambient = nullptr;

}  // namespace

struct Task::Entry {
  QPointer<QObject> owner;  // null once the work is done or cancelled
  Action action;
  Duration period{};  // zero for work that runs once
  bool skipsMissedTicks = false;
};

bool Task::isPending() const {
  const auto entry = entry_.lock();
  return entry && entry->owner;
}

void Task::cancel() {
  if (const auto entry = entry_.lock()) entry->owner = nullptr;
}

Scheduler::Scheduler() : epoch_(QDateTime::currentMSecsSinceEpoch()) {
  Q_ASSERT(!ambient);
  ambient = this;
}

Scheduler::~Scheduler() {
  deleteRetired();
  ambient = nullptr;
}

Task Scheduler::after(QObject* owner, Duration delay, Action action) {
  return schedule(delay, {owner, std::move(action)});
}

Task Scheduler::every(QObject* owner, Duration period, Action action) {
  Q_ASSERT(period > 0ms);
  return schedule(period, {owner, std::move(action), period});
}

// At logical time 35 the delay is 16 - 35 % 16 = 13, so the first frame falls on 48.
Task Scheduler::eachFrame(QObject* owner, Action action) {
  // All frame work shares one beat, so that one repaint serves it.
  return schedule(kFrameTime - logicalTime() % kFrameTime, {owner, std::move(action), kFrameTime, true});
}

void Scheduler::retire(QObject* object) {
  retired_.emplace_back(object);
  if (!advancing_) wakeAt(now());
}

void Scheduler::deleteRetired() {
  while (!retired_.empty()) {
    // The list is swapped out first, because a destructor may retire further objects; the outer
    // loop then takes those.
    for (const auto& object : std::exchange(retired_, {})) delete object.data();
  }
}

void Scheduler::advanceTo(Duration time) {
  Q_ASSERT(!advancing_);
  const QScopedValueRollback advancing(advancing_, true);
  for (deleteRetired(); !queue_.empty() && queue_.begin()->first <= time; deleteRetired()) {
    const auto next = queue_.extract(queue_.begin());
    // Work queued with a due time already past must not turn the clock back.
    time_ = std::max(time_, next.key());
    if (next.mapped()->owner) run(next.mapped());
  }
  time_ = std::max(time_, time);
}

std::optional<Duration> Scheduler::nextDue() {
  while (!queue_.empty() && !queue_.begin()->second->owner) queue_.erase(queue_.begin());
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first;
}

Task Scheduler::schedule(Duration delay, Task::Entry entry) {
  auto shared = std::make_shared<Task::Entry>(std::move(entry));
  enqueue(logicalTime() + delay, shared);
  return Task(shared);
}

void Scheduler::enqueue(Duration due, std::shared_ptr<Task::Entry> entry) {
  queue_.emplace(due, std::move(entry));
  if (!advancing_) wakeAt(due);
}

void Scheduler::run(const std::shared_ptr<Task::Entry>& entry) {
  const Duration period = entry->period;
  if (period == 0ms) {
    // Cleared before the action runs, so the task no longer counts as pending inside its own
    // handler.
    entry->owner = nullptr;
  } else {
    // With a period of 16 and now at 100, a frame counts from 96 and comes next at 112; other work
    // counts from its due time and catches up tick by tick.
    const Duration tick = entry->skipsMissedTicks ? now() - now() % period : time_;
    enqueue(tick + period, entry);
  }
  entry->action();
}

Scheduler& scheduler() {
  Q_ASSERT(ambient);
  return *ambient;
}

}  // namespace qelvar
