/*
 * Builds a tree of display clips on top of Qt's graphics items. Clips enter and leave the tree
 * through adopt() and remove(), which also tell whole subtrees when they come onto the stage or go
 * off it. A clip may have frames, which are child clips of which one shows at a time. Tints and
 * bounds are worked out by walking the tree, and touches are matched to clips by hitTest() rather
 * than by Qt's mouse events.
 */
#include "runtime/clip.h"

#include <cmath>

#include "runtime/stage.h"

namespace qelvar {
namespace {

constexpr qreal kFingertip = 44;

QRectF widenedToFingertip(const QRectF& area) {
  // An area 20 wide and 60 high grows by 12 on the left and right, to 44 by 60; a side that is
  // long enough stays as it is.
  const qreal dx = std::max(kFingertip - area.width(), 0.0) / 2;
  const qreal dy = std::max(kFingertip - area.height(), 0.0) / 2;
  return area.adjusted(-dx, -dy, dx, dy);
}

QColor mixed(const QColor& color, const Tint& tint) {
  const auto mix = [&](float from, float to) { return std::lerp(from, to, static_cast<float>(tint.amount)); };
  return QColor::fromRgbF(mix(color.redF(), tint.color.redF()), mix(color.greenF(), tint.color.greenF()),
                          mix(color.blueF(), tint.color.blueF()), color.alphaF());
}

}  // namespace

Clip::Clip() {
  setFlag(ItemHasNoContents);
  setAcceptedMouseButtons(Qt::NoButton);
}

void Clip::adopt(Clip* child) {
  const bool wasOnStage = child->isOnStage();
  child->setParentItem(this);
  child->raise();
  // A clip that only changes parents on the stage is not notified again.
  if (isOnStage() && !wasOnStage) child->forSubtree(&Clip::addedToStage);
}

void Clip::remove() {
  const bool wasOnStage = isOnStage();
  if (wasOnStage) {
    scene()->removeItem(this);
  } else {
    setParentItem(nullptr);
  }
  // The clip is still used below, so retiring must not destroy it on the spot.
  if (!kept_) scheduler().retire(this);
  if (wasOnStage) forSubtree(&Clip::removedFromStage);
}

void Clip::removeChildren() {
  // Frames are children too, so their pointers are dropped before the clips are removed.
  frames_.clear();
  for (Clip* child : childClips()) child->remove();
}

void Clip::yieldTo(Clip* replacement) {
  replacement->setName(name());
  replacement->setPos(pos());
  parentClip()->adopt(replacement);
  // Must follow adopt(), which raises the newcomer to the top. remove() comes last, because the
  // parent is needed until then.
  replacement->setZValue(zValue());
  remove();
}

void Clip::raise() {
  if (Clip* parent = parentClip()) setZValue(++parent->topZ_);
}

void Clip::setKept(bool kept) {
  kept_ = kept;
  if (!kept && !parentItem()) scheduler().retire(this);
}

Clip* Clip::parentClip() const { return qgraphicsitem_cast<Clip*>(parentItem()); }

std::vector<Clip*> Clip::childClips() const {
  std::vector<Clip*> clips;
  for (QGraphicsItem* item : childItems()) {
    if (auto* clip = qgraphicsitem_cast<Clip*>(item)) clips.push_back(clip);
  }
  return clips;
}

Clip* Clip::findClip(const QString& name) const {
  std::vector<Clip*> queue = childClips();
  // The queue grows while it is read, hence an index and not an iterator. Nearer levels come
  // first, so the shallowest match wins.
  for (size_t next = 0; next < queue.size(); ++next) {
    if (queue[next]->name() == name) return queue[next];
    std::ranges::copy(queue[next]->childClips(), std::back_inserter(queue));
  }
  return nullptr;
}

void Clip::forSubtree(void (Clip::*notify)()) {
  for (Clip* child : childClips()) child->forSubtree(notify);
  (this->*notify)();
}

Stage* Clip::stage() const { return static_cast<Stage*>(scene()); }

Clip* Clip::addFrame(const QString& label) {
  Clip* frame = frames_.emplace_back(add());
  frame->setName(label);
  // Frames count from 1, and the size already includes the new one, so it equals this frame's
  // number.
  frame->setVisible(std::ssize(frames_) == currentFrame_);
  return frame;
}

void Clip::gotoFrame(int number) {
  if (frames_.empty()) return;
  currentFrame_ = std::clamp(number, 1, static_cast<int>(frames_.size()));
  for (int at = 1; Clip * frame : frames_) frame->setVisible(at++ == currentFrame_);
}

void Clip::gotoLabel(const QString& label) {
  const auto frame = std::ranges::find(frames_, label, &Clip::name);
  if (frame != frames_.end()) gotoFrame(static_cast<int>(frame - frames_.begin()) + 1);
}

QString Clip::currentLabel() const {
  return frames_.empty() ? QString() : frames_[currentFrame_ - 1]->name();
}

void Clip::setRect(const QRectF& rect) {
  // Qt has to hear of the change before the rectangle differs, or its scene index goes stale.
  prepareGeometryChange();
  rect_ = rect;
}

QRectF Clip::bounds() const {
  QRectF all = rect_;
  // Clipped children cannot show outside the rectangle, so they add nothing.
  if (flags().testFlag(ItemClipsChildrenToShape)) return all;
  for (const Clip* child : childClips()) {
    if (child->isVisibleTo(this)) all |= child->mapRectToParent(child->bounds());
  }
  return all;
}

void Clip::setTint(const Tint& tint) {
  tint_ = tint;
  // Children take on this tint through tinted(), so they need repainting as well.
  forSubtree(&Clip::repaint);
}

QColor Clip::tinted(QColor color) const {
  for (const Clip* clip = this; clip; clip = clip->parentClip()) {
    if (clip->tint_.amount > 0) color = mixed(color, clip->tint_);
  }
  return color;
}

Clip* Clip::hitTest(QPointF stagePos) {
  if (!isVisible() || !touchable_) return nullptr;
  if (flags().testFlag(ItemClipsChildrenToShape) && !rect_.contains(mapFromScene(stagePos))) return nullptr;
  const std::vector<Clip*> children = childClips();
  // Children come in stacking order, so the reverse order asks the topmost first. The clip itself
  // answers only if no child does.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Clip* hit = (*child)->hitTest(stagePos)) return hit;
  }
  return answersAt(stagePos) ? this : nullptr;
}

bool Clip::answersAt(QPointF stagePos) const {
  if (!blocksTouches_ && !pressed.isConnected()) return false;
  // An explicit hit area is taken exactly, without widening to a fingertip.
  if (hitArea_) return hitArea_->contains(mapFromScene(stagePos));
  const QRectF area = stageBounds();
  // Without the test for empty, a clip that shows nothing would be widened into a target of 44 by
  // 44.
  return !area.isEmpty() && widenedToFingertip(area).contains(stagePos);
}

void Clip::startDrag(const Touch& touch, const QRectF& limits) {
  // The offset keeps the grabbed point under the finger: a clip at x 100 touched at 110 in its
  // parent's coordinates gets -10, so a touch at 150 puts it at 140.
  drag_ = Drag{touch.id, pos() - parentItem()->mapFromScene(touch.pos), limits};
}

void Clip::followDrag(const Touch& touch) {
  if (!drag_ || drag_->touchId != touch.id) return;
  const QPointF to = parentItem()->mapFromScene(touch.pos) + drag_->offset;
  const QRectF& limits = drag_->limits;
  // The limits hold for the clip's position, not its outline, and must not have a negative width
  // or height, which std::clamp does not allow.
  setPos(std::clamp(to.x(), limits.left(), limits.right()),
         std::clamp(to.y(), limits.top(), limits.bottom()));
}

}  // namespace qelvar
