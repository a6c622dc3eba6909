// Animates the properties of a clip.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <array>
#include <optional>

#include "runtime/scheduler.h"

namespace qelvar {

class Clip;

// A colour mixed into all that a clip and its children draw.
struct Tint {
  QColor color;
  qreal amount = 0;
};

// The values to reach; what is left out is not touched.
struct TweenTo {
  std::optional<QPointF> pos;
  std::optional<qreal> x;
  std::optional<qreal> y;
  std::optional<qreal> scale;
  std::optional<qreal> rotation;
  std::optional<qreal> alpha;
  std::optional<Tint> tint;
  Duration delay{};
  QEasingCurve::Type ease = QEasingCurve::OutQuad;
  Action onComplete;
};

// Made by `Clip::tween`, and owned by its clip. It reads its start values when its delay has passed, and
// from then on takes its properties away from the clip's earlier tweens.
class Tween : public QObject {
 public:
  Tween(Clip& clip, Duration duration, TweenTo to);

  static void killAll(const Clip& clip);

 private:
  struct Track {
    qreal from = 0;
    std::optional<qreal> to;
  };

  static std::vector<Tween*> tweensOf(const Clip& clip);
  void start();
  void step();
  void finish();

  Clip& clip_;
  Duration duration_;
  QEasingCurve ease_;
  std::optional<QColor> tintColor_;
  Action onComplete_;
  std::array<Track, 6> tracks_;
  std::optional<Duration> startedAt_;
};

}  // namespace qelvar
