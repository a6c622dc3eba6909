// How a game starts, changes hands and ends, and whom each of these tells.
#pragma once

#include "accounts/notifications.h"
#include "games/game.h"
#include "games/scoring.h"

namespace qelvar::server {

// The one mode that `mClassic`, `mBlitz` and `m24` choose.
GameMode modeIn(const Form& form);

// Draws the colours and tells the players. `informed` is one who learns of the game from the answer.
GameId startGame(World& world, GameMode mode, UserId one, UserId other, std::optional<UserId> informed = {});

// Sends one player an event that names the game and the opponent.
void tell(Database& db, const Game& game, Color addressee, Event event);

// Tells the side to move that the other side has moved.
void announceMove(World& world, const Game& game);

// Clears the offers that one side has made, and the events that were still to bring them.
void dropOffersOf(Database& db, Game& game, Color color);

// From here on, another search by this player is a search for another game.
void closeSearch(Database& db, const Game& game, Color color);

// Scores and saves the game.
void endGame(World& world, Game& game, Result result, Rated rated = Rated::YES);

void resignOverdueGames(World& world);

}  // namespace qelvar::server
