/*
 * Checks the timing of deferred work: timers, frames, tweens and queued answers, and what becomes
 * of them when their owner goes away. Most tests move a simulated clock with wait(), so seconds
 * pass at once and times can be compared exactly. The last one runs the live scheduler in an event
 * loop against real time.
 */
#include <QEventLoop>
#include <QThread>

#include "runtime/kept.h"
#include "runtime/live_scheduler.h"
#include "support/device.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using Time = DeviceTest;

// At 1s the work runs in the order it was registered. The nested delay counts from the moment its
// parent was due, giving 1.5s even though wait(10s) crosses the whole span in one call. The repeat
// is cancelled at 2.5s, before its third tick.
TEST_F(Time, WorkRunsInOrderEachAtItsOwnTime) {
  std::vector<std::pair<char, Duration>> log;
  const auto note = [&](char what) { return [&, what] { log.emplace_back(what, scheduler().now()); }; };
  Task ticks = root().every(1s, note('t'));
  root().after(1s, [&] { root().after(500ms, note('c')); });
  root().after(1s, note('b'));
  root().after(1200ms, note('x')).cancel();
  root().after(2500ms, [&] { ticks.cancel(); });
  wait(10s);
  EXPECT_THAT(
      log, ElementsAre(std::pair('t', 1s), std::pair('b', 1s), std::pair('c', 1500ms), std::pair('t', 2s)));
}

// Removing the screen must silence its child as well. An answer already sent is delivered later
// rather than on the spot, so it has to check its owner again on arrival.
TEST_F(Time, DeferredWorkDiesWithItsOwner) {
  Clip* screen = root().add();
  Clip* child = screen->add();
  const auto never = [] { ADD_FAILURE() << "ran without its owner"; };
  child->after(0ms, never);
  child->every(10ms, never);
  child->eachFrame(never);
  child->tween(100ms, {.x = 5, .onComplete = never});
  child->tween(100ms, {.y = 5, .delay = 50ms, .onComplete = never});
  const Completion<int> answer(child, never);
  Signal<> signal;
  signal.connect(child, never);

  answer(1);  // already on its way
  screen->remove();
  wait(1s);
  answer(2);
  signal();
  wait(1s);
}

TEST_F(Time, KeptScreenIsReachedOffTheDisplayUntilItIsReplaced) {
  Kept<Clip> field;
  const QPointer<Clip> first = field.show(root(), new Clip);
  bool answered = false;
  first->after(1s, [&] { answered = true; });
  field.hide();
  field.hide();
  wait(1s);
  EXPECT_TRUE(answered);

  // Showing a new clip deletes the hidden one it replaces. A clip still on the stage stays there,
  // but is no longer kept, so its own removal then deletes it.
  const QPointer<Clip> second = field.show(root(), new Clip);
  field.show(root(), new Clip);
  wait(0ms);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second && second->isOnStage());
  second->remove();
  wait(0ms);
  EXPECT_FALSE(second);
}

TEST_F(Time, LaterTweenTakesOverOnlyTheSharedProperties) {
  Clip* clip = root().add();
  clip->tween(1s, {.pos = QPointF(100, 100), .ease = QEasingCurve::Linear});
  clip->tween(200ms, {.x = 0, .delay = 400ms});
  wait(400ms);
  // The first tween has brought x and y to 40 when the second takes over x and leads it back to 0;
  // y carries on to 100.
  EXPECT_DOUBLE_EQ(clip->x(), 40);
  wait(600ms);
  EXPECT_EQ(clip->pos(), QPointF(0, 100));

  // The scale tween is still waiting when the fade ends and kills it, so the scale stays 1.
  clip->tween(100ms, {.alpha = 0, .onComplete = [clip] { clip->killTweens(); }});
  clip->tween(1s, {.scale = 3, .delay = 1s});
  wait(5s);
  EXPECT_EQ(clip->opacity(), 0);
  EXPECT_EQ(clip->scale(), 1);
}

TEST(LiveTime, AStallLosesNoTickAndPilesUpNoFrames) {
  LiveScheduler time;
  QEventLoop loop;
  int ticks = 0;
  int frames = 0;
  time.every(&loop, 10ms, [&] { ++ticks; });
  time.eachFrame(&loop, [&] { ++frames; });
  std::pair<int, int> seen;
  time.after(&loop, 105ms, [&] {
    seen = {ticks, frames};
    loop.quit();
  });
  // All work is overdue when the loop starts. It still runs by due time: the ticks from 10 to
  // 100ms make ten before the 105ms callback, while the missed frames collapse into one.
  QThread::msleep(120);
  loop.exec();
  EXPECT_EQ(seen, std::pair(10, 1));
}

}  // namespace
}  // namespace qelvar::test
