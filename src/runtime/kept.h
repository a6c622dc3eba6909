// A field that keeps the last screen alive off the display, so that answers still reach it.
#pragma once

#include "runtime/clip.h"

namespace qelvar {

// T may be incomplete where the field is only declared.
template <typename T>
class Kept {
 public:
  Kept() = default;
  ~Kept() { reset(); }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

  // Lets go of the earlier screen, which stays on display if it was not removed.
  T* keep(T* screen) {
    reset();
    clip_ = screen;
    clip_->setKept(true);
    return screen;
  }

  // Keeps the screen, and adds it to `parent` above the other children.
  T* show(Clip& parent, T* screen, QPointF pos = {}) {
    keep(screen)->setPos(pos);
    return parent.addChild(screen);
  }

  void hide() const {
    if (isShown()) clip_->remove();
  }

  void reset() {
    if (clip_) clip_->setKept(false);
    clip_ = nullptr;
  }

  // Removes the screen and lets go of it.
  void drop() {
    hide();
    reset();
  }

  bool isShown() const { return clip_ && clip_->parentItem(); }
  T* get() const { return static_cast<T*>(clip_.data()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !clip_.isNull(); }

 private:
  QPointer<Clip> clip_;
};

}  // namespace qelvar
