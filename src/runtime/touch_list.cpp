/*
 * Stacks rows in a content clip and scrolls them by setting its y to minus the offset, which
 * moveContent does together with placing the scroll bar. One finger at a time holds the grip: grab
 * stops the list, pull moves it and measures the speed, and letGo hands that speed to a repeating
 * tick that coasts and springs back from beyond the ends. The speed is a distance per tick,
 * positive towards the end of the list. A pressed row is unselected once scrolling starts.
 */
#include "runtime/touch_list.h"

#include <cmath>
#include <numeric>

namespace qelvar {
namespace {

constexpr Duration kTick = 10ms;
constexpr qreal kScrollSlop = 10;
constexpr Duration kFlickWindow = 80ms;  // a finger that rested longer throws nothing
constexpr qreal kFastestSpeed = 60;
constexpr qreal kFriction = 0.96;
// A speed that shrinks to 0.96 of itself at each tick covers 1 / 0.04 = 25 times its first value,
// so a distance of 100 needs a speed of about 4.
constexpr qreal kSpeedPerDistance = 1 - kFriction;  // the speed that coasts a distance of one
constexpr qreal kOverscrollDrag = 0.4;
constexpr qreal kSpring = 0.18;
constexpr qreal kRestingSpeed = 0.2;
constexpr qreal kSpeedThatStopsATap = 1.5;

constexpr qreal kBarWidth = 3;
constexpr qreal kBarInset = 4;
constexpr qreal kShortestBar = 24;
const QColor kBarColor(154, 165, 192, 110);

}  // namespace

TouchList::TouchList(QSizeF size, const QColor& background, qreal backgroundAlpha) {
  setRect({{}, size});
  setFlag(ItemClipsChildrenToShape);
  if (backgroundAlpha > 0) add<Box>(rect(), background)->setOpacity(backgroundAlpha);
  content_ = add();
  scrollBar_ = add<Box>(QRectF(), kBarColor, kBarWidth / 2);

  onPress(this, [this](const Touch& touch) { grab(touch); });
  moved.connect(this, [this](const Touch& touch) { pull(touch); });
  released.connect(this, [this](const Touch& touch) { letGo(touch); });
}

void TouchList::addListItem(ListRow* row) {
  // The width is set before the bounds are read, so that they are those of the row at its final
  // width.
  row->setItemWidth(rect().width());
  row->setY(contentHeight_);
  contentHeight_ += row->bounds().bottom();
  row->itemPressed.connect(this, [this, row] { onRowPressed(row); });
  row->itemSelected.connect(this, [this, row] { onRowSelected(row); });
  rows_.push_back(content_->addChild(row));
  // The offset stays the same; the call brings the scroll bar up to date with the new height.
  moveContent(scrollOffset());
}

void TouchList::removeListItem(int position) {
  if (position >= 0 && position < std::ssize(rows_)) removeListItem(rows_[position]);
}

void TouchList::removeListItem(ListRow* row) {
  if (std::erase(rows_, row) > 0) row->remove();
}

void TouchList::removeListItems(bool stop) {
  rows_.clear();
  content_->removeChildren();
  contentHeight_ = 0;
  restsAtEnd_ = false;
  // Once set, this stays set: rows are no longer selected by a press and the list no longer
  // coasts, though a finger can still drag it.
  stopped_ |= stop;
  scrollTo(0);
}

void TouchList::removedFromStage() { removeListItems(); }

void TouchList::scrollToEnd() {
  restsAtEnd_ = true;
  scrollTo(contentHeight_);
}

void TouchList::scrollTo(qreal offset) {
  halt();
  moveContent(nearestRestingOffset(offset));
}

// There is no hold to wait for: a trackpad's tap ends in the instant in which it begins.
void TouchList::onRowPressed(ListRow* row) {
  if (grip_) return;  // a second finger
  unselectRow();
  // The stage delivers a touch from the pressed clip upwards, so a row can report before grab has
  // reset the speed. A press that catches a fast list therefore selects nothing.
  if (stopped_ || std::abs(speed_) > kSpeedThatStopsATap) return;
  pressedRow_ = row;
  row->selectItem();
}

void TouchList::onRowSelected(ListRow* row) {
  unselectRow();
  itemSelected(row);
}

void TouchList::unselectRow() {
  if (const auto row = std::exchange(pressedRow_, nullptr)) row->unselectItem();
}

void TouchList::grab(const Touch& touch) {
  if (grip_) return;
  halt();
  grip_ = Grip{touch.id, mapFromScene(touch.pos).y(), scheduler().now()};
}

void TouchList::pull(const Touch& touch) {
  if (!grip_ || grip_->touchId != touch.id) return;
  const qreal y = mapFromScene(touch.pos).y();
  const qreal distance = grip_->lastY - y;
  // Until the slop is passed the grip keeps its first place and time, so small moves add up
  // instead of being lost.
  if (!grip_->scrolling && std::abs(distance) < kScrollSlop) return;
  unselectRow();

  const Duration now = scheduler().now();
  // At least half a tick is counted, so two events at one instant do not divide by zero. A
  // distance of 12 in 20 ms is 6 per tick, and averaged with an earlier speed of 2 it gives 4.
  const qreal ticks = std::max(now - grip_->lastTime, kTick / 2) / (kTick * 1.0);
  speed_ = std::clamp(std::midpoint(speed_, distance / ticks), -kFastestSpeed, kFastestSpeed);
  grip_ = Grip{touch.id, y, now, true};

  const qreal free = scrollOffset() + distance;
  // Within the range the content follows the finger exactly; beyond it, a pull of 10 moves it by
  // 4.
  moveContent(free == nearestRestingOffset(free) ? free : scrollOffset() + distance * kOverscrollDrag);
}

void TouchList::letGo(const Touch& touch) {
  if (!grip_ || grip_->touchId != touch.id) return;
  if (scheduler().now() - grip_->lastTime > kFlickWindow) speed_ = 0;
  grip_.reset();
  unselectRow();
  // Needed even at speed zero, to bring back a list that was let go beyond its end.
  coast();
}

bool TouchList::scrollByWheel(qreal distance) {
  // On false the stage offers the wheel to the parent clip.
  if (grip_ || contentHeight_ <= rect().height()) return false;
  // A turn against the motion drops the old speed, so the list reverses at once.
  if (speed_ * distance < 0) speed_ = 0;
  speed_ = std::clamp(speed_ + distance * kSpeedPerDistance, -kFastestSpeed, kFastestSpeed);
  coast();
  return true;
}

void TouchList::coast() {
  if (stopped_) return halt();
  if (!coasting_.isPending()) coasting_ = every(kTick, [this] { coastOneTick(); });
}

void TouchList::coastOneTick() {
  qreal offset = scrollOffset() + speed_;
  // With the end at 100, an offset of 110 and a speed of 5, the offset becomes 115 and the
  // overscroll 15; the speed falls to 2 and the spring pulls the offset back by 2.7 to 112.3.
  const qreal overscroll = offset - nearestRestingOffset(offset);
  speed_ *= overscroll == 0 ? kFriction : kOverscrollDrag;
  offset -= overscroll * kSpring;
  if (std::abs(speed_) < kRestingSpeed && std::abs(overscroll) < 1) return scrollTo(offset);
  moveContent(offset);
}

void TouchList::halt() {
  speed_ = 0;
  coasting_.cancel();
}

qreal TouchList::nearestRestingOffset(qreal offset) const {
  const qreal end = contentHeight_ - rect().height();
  // Content shorter than the list has a single resting place. At height 300 and content 100 the
  // end is -200, which puts the content 200 down, against the bottom.
  if (end < 0) return restsAtEnd_ ? end : 0;
  return std::clamp(offset, 0.0, end);
}

void TouchList::moveContent(qreal offset) {
  content_->setY(-offset);

  const qreal height = rect().height();
  scrollBar_->setVisible(contentHeight_ > height);
  if (contentHeight_ <= height) return;
  // The bar takes the share of the height that the list shows of its content: 300 of 900 gives a
  // length of 100, and an offset of 300 out of 600 puts its top at 100. Using the resting offset
  // keeps the bar inside during overscroll.
  const qreal length = std::max(height * height / contentHeight_, kShortestBar);
  const qreal top = (height - length) * nearestRestingOffset(offset) / (contentHeight_ - height);
  // Screens give their lists the stage's whole width, a little way in from its left edge.
  scrollBar_->setRect({rect().width() - kBarInset - kBarWidth, top, kBarWidth, length});
}

}  // namespace qelvar
