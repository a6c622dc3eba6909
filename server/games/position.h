// The JSON texts of a position: those of a new game, and the shape that posted ones must have.
#pragma once

#include "games/game.h"

namespace qelvar::server {

Position openingPosition();

// Refuses texts that the opponent's app could not open.
void checkShape(const Position& position);

}  // namespace qelvar::server
