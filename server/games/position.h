// The JSON texts of a position: those of a new game, and the shape that posted ones must have.
#pragma once

#include "games/game.h"

namespace qelvar::server {

Position openingPosition();

// Refuses a wrong size, type or piece code, a square off the board and a repeated id.
void checkShape(const Position& position);

}  // namespace qelvar::server
