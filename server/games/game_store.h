// Reads and writes games.
#pragma once

#include "games/game.h"

namespace qelvar::server {

// A game, and the colour that one of its players has in it.
struct Seat {
  Game game;
  Color color;
};

Game loadGame(Database& db, GameId id);

// These refuse a game that is not the user's, just as one that does not exist.
Color colorIn(Database& db, GameId game, UserId user);
Seat loadSeat(Database& db, GameId game, UserId user);

// Gives the game its id.
void insertGame(World& world, Game& game);
void saveGame(World& world, const Game& game);

// The latest first.
std::vector<GameId> runningGamesOf(Database& db, UserId user);
std::vector<GameId> endedGamesOf(Database& db, UserId user);

// The running games whose deadline, as it stood when they were saved, has come.
std::vector<GameId> gamesDue(World& world);

}  // namespace qelvar::server
