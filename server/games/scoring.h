// What an ended game does to its players' ratings, tallies and experience, and to their clubs.
#pragma once

#include "games/game.h"

namespace qelvar::server {

enum class Rated : bool { NO, YES };

// Also notes the new ratings in the game.
void scoreGame(Database& db, Game& game, Rated rated);

// The `power_ranking_info` that goes with the game's record.
json::object rankingInfoOf(const Game& game);

}  // namespace qelvar::server
