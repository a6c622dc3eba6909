// A clip: one node of the display tree, with its children, frames, touches and deferred work.
#pragma once

#include <QGraphicsObject>

#include "runtime/signal.h"
#include "runtime/tween.h"

namespace qelvar {

class Clip;
class Stage;

struct Touch {
  int id = 0;
  QPointF pos;             // on the stage
  Clip* target = nullptr;  // the clip that was pressed; none once that is gone
};

// A clip is owned by its parent. Position, scale, rotation, opacity and visibility are QGraphicsItem's.
class Clip : public QGraphicsObject {
 public:
  Clip();

  // --- The tree ---

  QString name() const { return objectName(); }
  void setName(const QString& name) { setObjectName(name); }

  // Adds a child above the others.
  template <std::derived_from<Clip> T = Clip, typename... Args>
  T* add(Args&&... args) {
    return addChild(new T(std::forward<Args>(args)...));
  }
  template <std::derived_from<Clip> T>
  T* addChild(T* child) {
    adopt(child);
    return child;
  }

  // Takes the clip off the display for good. It is deleted after the running handler, unless a `Kept` holds
  // it. Harmless when it was removed before.
  void remove();
  void removeChildren();
  // Puts `replacement` in this clip's place, with its name, position and stacking order.
  template <std::derived_from<Clip> T>
  T* replaceWith(T* replacement) {
    yieldTo(replacement);
    return replacement;
  }
  void raise();

  Clip* parentClip() const;
  // From the bottom up.
  std::vector<Clip*> childClips() const;
  // The descendant of that name that is nearest to this clip, if it is a T.
  template <std::derived_from<Clip> T = Clip>
  T* find(const QString& name) const {
    return dynamic_cast<T*>(findClip(name));
  }

  Stage* stage() const;
  bool isOnStage() const { return scene() != nullptr; }

  // --- Frames: child groups of which one shows at a time, numbered from 1 ---

  Clip* addFrame(const QString& label = {});
  // A number beyond the frames shows the nearest one.
  virtual void gotoFrame(int number);
  // An unknown label changes nothing.
  void gotoLabel(const QString& label);
  virtual int currentFrame() const { return currentFrame_; }
  QString currentLabel() const;

  // --- Geometry and colour ---

  // The clip's own area, apart from its children's.
  QRectF rect() const { return rect_; }
  void setRect(const QRectF& rect);
  // Its own area and that of its visible children, in its own coordinates.
  QRectF bounds() const;
  QRectF stageBounds() const { return mapRectToScene(bounds()); }
  bool overlaps(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }

  Tint tint() const { return tint_; }
  void setTint(const Tint& tint);

  // --- Touches ---
  //
  // A clip takes a touch when someone listens to `pressed` or it blocks touches; every other clip lets it
  // through. The touch then goes to that clip and its ancestors, and stays with them until it ends.

  Signal<const Touch&> pressed;
  Signal<const Touch&> moved;
  Signal<const Touch&> released;

  template <typename Handler>
  void onPress(QObject* owner, Handler handler) {
    pressed.connect(owner, std::move(handler));
  }
  void offPress(const QObject* owner) { pressed.disconnect(owner); }

  void setBlocksTouches(bool blocks) { blocksTouches_ = blocks; }
  // While false, neither the clip nor its children take touches.
  void setTouchable(bool touchable) { touchable_ = touchable; }
  bool isTouchable() const { return touchable_; }
  // Without this a clip answers over its bounds, widened to the size of a fingertip.
  void setHitArea(const QRectF& area) { hitArea_ = area; }
  // The topmost clip, of this one and its descendants, that takes a touch there.
  Clip* hitTest(QPointF stagePos);

  // Follows that touch, keeping its distance from the finger, within `limits` of the parent's coordinates.
  void startDrag(const Touch& touch, const QRectF& limits);
  void stopDrag() { drag_.reset(); }

  // --- Deferred work, which dies with the clip ---

  Task after(Duration delay, Action action) { return scheduler().after(this, delay, std::move(action)); }
  template <std::derived_from<Clip> T>
  Task after(Duration delay, void (T::*method)()) {
    return after(delay, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  Task every(Duration period, Action action) { return scheduler().every(this, period, std::move(action)); }
  Task eachFrame(Action action) { return scheduler().eachFrame(this, std::move(action)); }
  void tween(Duration duration, TweenTo to) { new Tween(*this, duration, std::move(to)); }
  void killTweens() { Tween::killAll(*this); }

  enum { Type = UserType + 1 };
  int type() const override { return Type; }
  QRectF boundingRect() const override { return rect_; }
  void paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
             QWidget* /*widget*/) override {}

 protected:
  // Called on a clip and all its descendants, after the change.
  virtual void addedToStage() {}
  virtual void removedFromStage() {}
  // Returns whether the clip used the turn of the wheel; `distance` is downwards, in stage units.
  virtual bool scrollByWheel(qreal /*distance*/) { return false; }

  // A clip that overrides `paint` says so; the rest cost nothing to draw.
  void enablePainting() { setFlag(ItemHasNoContents, false); }
  // The colour under the tints of this clip and its ancestors.
  QColor tinted(QColor color) const;

 private:
  friend class Stage;
  template <typename T>
  friend class Kept;

  struct Drag {
    int touchId;
    QPointF offset;
    QRectF limits;
  };

  void adopt(Clip* child);
  void yieldTo(Clip* replacement);
  Clip* findClip(const QString& name) const;
  void forSubtree(void (Clip::*notify)());
  void repaint() { update(); }
  bool answersAt(QPointF stagePos) const;
  void followDrag(const Touch& touch);
  void setKept(bool kept);

  QRectF rect_;
  Tint tint_;
  std::vector<Clip*> frames_;
  int currentFrame_ = 1;
  qreal topZ_ = 0;
  std::optional<QRectF> hitArea_;
  std::optional<Drag> drag_;
  bool blocksTouches_ = false;
  bool touchable_ = true;
  bool kept_ = false;
};

}  // namespace qelvar
