// How long the side to move may take.
#pragma once

#include "games/game.h"

namespace qelvar::server {

// The uptime at which the side to move resigns automatically, unless it is heard from before then.
Millis deadlineOf(const World& world, const Game& game);

// Whole hours to that deadline, rounded up. 0 unless the game is a running classic one.
int hoursToDeadline(const World& world, const Game& game);

// The seconds to show on a side's clock. In blitz the turn in progress has already used some.
int clockToShow(const World& world, const Game& game, Color color);

}  // namespace qelvar::server
