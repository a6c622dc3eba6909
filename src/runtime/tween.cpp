/*
 * Moves a clip's properties from their present values to given ones. The constructor puts the
 * targets into six tracks, which must stay in the order of `kProperties`; `start` reads the start
 * values, then has `step` run each frame and `finish` at the end. Tweens of one clip find each
 * other as its QObject children, which is how a newer one takes tracks from an older.
 */
#include "runtime/tween.h"

#include <cmath>

#include "runtime/clip.h"

namespace qelvar {
namespace {

struct Property {
  qreal (*get)(const Clip&);
  void (*set)(Clip&, qreal);
};

// In the order of a tween's tracks.
constexpr Property kProperties[] = {
    {[](const Clip& c) { return c.x(); }, [](Clip& c, qreal v) { c.setX(v); }},
    {[](const Clip& c) { return c.y(); }, [](Clip& c, qreal v) { c.setY(v); }},
    {[](const Clip& c) { return c.scale(); }, [](Clip& c, qreal v) { c.setScale(v); }},
    {[](const Clip& c) { return c.rotation(); }, [](Clip& c, qreal v) { c.setRotation(v); }},
    {[](const Clip& c) { return c.opacity(); }, [](Clip& c, qreal v) { c.setOpacity(v); }},
    {[](const Clip& c) { return c.tint().amount; },
     [](Clip& c, qreal v) {
       c.setTint({c.tint().color, v});
     }},
};

}  // namespace

Tween::Tween(Clip& clip, Duration duration, TweenTo to)
    : QObject(&clip),
      clip_(clip),
      duration_(duration),
      ease_(to.ease),
      onComplete_(std::move(to.onComplete)) {
  // `pos` wins over `x` and `y` when both are given.
  if (to.pos) {
    to.x = to.pos->x();
    to.y = to.pos->y();
  }
  std::optional<qreal> tintAmount;
  if (to.tint) {
    tintAmount = to.tint->amount;
    // An invalid colour, as in `Tint{}`, leaves the clip's own colour and moves only the amount.
    if (to.tint->color.isValid()) tintColor_ = to.tint->color;
  }
  tracks_ = {{{0, to.x}, {0, to.y}, {0, to.scale}, {0, to.rotation}, {0, to.alpha}, {0, tintAmount}}};

  if (to.delay > 0ms) {
    scheduler().after(this, to.delay, [this] { start(); });
  } else {
    start();
  }
}

void Tween::killAll(const Clip& clip) { qDeleteAll(tweensOf(clip)); }

std::vector<Tween*> Tween::tweensOf(const Clip& clip) {
  // A separate list, because deleting a tween takes it out of the clip's children while `killAll`
  // is still going through them.
  std::vector<Tween*> tweens;
  for (QObject* child : clip.QObject::children()) {
    if (auto* tween = dynamic_cast<Tween*>(child)) tweens.push_back(tween);
  }
  return tweens;
}

void Tween::start() {
  for (Tween* earlier : tweensOf(clip_)) {
    // Passes over this tween itself and those still in their delay, which take their tracks when
    // they start.
    if (!earlier->startedAt_) continue;
    // Brings the clip up to the present time, so that the start values read below are not those of
    // the last frame.
    earlier->step();
    for (size_t i = 0; i < tracks_.size(); ++i) {
      if (tracks_[i].to) earlier->tracks_[i].to.reset();
    }
  }
  for (size_t i = 0; i < tracks_.size(); ++i) tracks_[i].from = kProperties[i].get(clip_);
  if (tintColor_) clip_.setTint({*tintColor_, clip_.tint().amount});

  startedAt_ = scheduler().logicalTime();
  scheduler().eachFrame(this, [this] { step(); });
  scheduler().after(this, duration_, [this] { finish(); });
}

void Tween::step() {
  const Duration elapsed = scheduler().logicalTime() - *startedAt_;
  // The factor 1.0 makes the quotient a fraction: 100ms of 250ms is 0.4. A duration of zero takes
  // the first branch and never divides.
  const qreal progress = elapsed >= duration_ ? 1 : ease_.valueForProgress(elapsed / (duration_ * 1.0));
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (const Track& track = tracks_[i]; track.to) {
      kProperties[i].set(clip_, std::lerp(track.from, *track.to, progress));
    }
  }
}

void Tween::finish() {
  step();
  // The handler may start or kill tweens, so this one goes first.
  const Action onComplete = std::move(onComplete_);
  // No member may be used from here on, which is why the handler was moved into a local.
  delete this;
  if (onComplete) onComplete();
}

}  // namespace qelvar
