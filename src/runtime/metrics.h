// The platform of this run, and the measures of its look.
#pragma once

#include <QRectF>

#include "enums/settings.h"

namespace qelvar {

// Set once by the entry, before anything is built.
inline Platform CURRENT_PLATFORM = Platform::ANDROID;

template <typename T>
T perPlatform(T android, T ios) {
  return CURRENT_PLATFORM == Platform::ANDROID ? android : ios;
}

// Layouts are described once, on a page that is this wide on every platform.
inline constexpr qreal kPageWidth = 480;

// Where the root controller stands on the stage.
inline constexpr QPointF kRootOrigin{24, 0};

struct Metrics {
  QSizeF stage;
  qreal barScale;

  // Stage units to one unit of the page.
  constexpr qreal unit() const { return stage.width() / kPageWidth; }
  // The whole stage, in page units.
  constexpr QRectF page() const { return {0, 0, kPageWidth, stage.height() / unit()}; }
};

constexpr Metrics metrics(Platform platform) {
  return platform == Platform::ANDROID ? Metrics{{480, 800}, 0.79} : Metrics{{640, 1136}, 1.05};
}

inline Metrics metrics() { return metrics(CURRENT_PLATFORM); }

}  // namespace qelvar
