// How much time each game mode gives, and how a time reads.
#pragma once

#include <QString>

#include "enums/match.h"

namespace qelvar {

// Stands for a clock that has not been set yet.
inline constexpr int kTimeNotSet = 9999;

// In seconds, for the match or, in "24", for each turn. None for a mode without clocks.
constexpr std::optional<int> fullTimeOf(std::optional<GameMode> mode) {
  if (mode == GameMode::CLASSIC) return 1200;
  if (mode == GameMode::BLITZ) return 420;
  if (mode == GameMode::_24) return 24;
  return std::nullopt;
}

inline QString translateSecondsToTimeClock(int total_seconds) {
  return QString::asprintf("%d:%02d", total_seconds / 60, total_seconds % 60);
}

}  // namespace qelvar
