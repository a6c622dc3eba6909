/*
 * Moves games between the database and the Game struct, and finds the games of a user or those
 * whose deadline has passed. A game is inserted once, then loaded, changed and saved as a whole.
 * Each save also works out the deadline that gamesDue later searches by, so a change to a running
 * game should go through saveGame.
 */
#include "games/game_store.h"

#include "core/numbers.h"
#include "games/turn_clock.h"
#include "wire/refusal.h"

namespace qelvar::server {

Game loadGame(Database& db, GameId id) {
  Game game{.id = id};
  Side& white = game.white;
  Side& black = game.black;
  // Columns are matched to the variables below by position alone. A column added or moved here
  // needs the same change in the call to next().
  Rows rows = db.query(
      "SELECT mode, started_at, last_move_at, ended_at, end_type, winner, "
      "to_move, turn, turn_start_uptime, turn_fetch_uptime, "
      "white_id, white_clock, white_offers_draw, white_asks_take_back, white_rating_change, "
      "white_new_rating, "
      "black_id, black_clock, black_offers_draw, black_asks_take_back, black_rating_change, "
      "black_new_rating, "
      "placement, special_properties, turn_history FROM games WHERE id = ?",
      {id});
  const bool found = rows.next(
      game.mode, game.startedAt, game.lastMoveAt, game.endedAt, game.endType, game.winner,                 //
      game.toMove, game.turn, game.turnStartUptime, game.turnFetchUptime,                                  //
      white.user, white.clock, white.offersDraw, white.asksTakeBack, white.ratingChange, white.newRating,  //
      black.user, black.clock, black.offersDraw, black.asksTakeBack, black.ratingChange, black.newRating,  //
      game.position.placement, game.position.specialProperties, game.position.turnHistory);
  require(found, "no such game");
  return game;
}

// The query has a row only if the user holds one of the two seats. An unknown game therefore gets
// the same refusal as a game between others.
Color colorIn(Database& db, GameId game, UserId user) {
  const auto isWhite = db.value<bool>(
      "SELECT white_id = ?2 FROM games WHERE id = ?1 AND ?2 IN (white_id, black_id)", {game, user});
  require(isWhite.has_value(), "not your game");
  return *isWhite ? Color::WHITE : Color::BLACK;
}

Seat loadSeat(Database& db, GameId game, UserId user) {
  // Comes first, so a stranger is refused before the game is loaded.
  const Color color = colorIn(db, game, user);
  return {loadGame(db, game), color};
}

// The insert sets only what stays fixed for the whole game; saveGame fills in the rest. It finds
// the row by game.id, so the id must be assigned first, and the caller's game keeps it.
void insertGame(World& world, Game& game) {
  game.id = world.db.insert("INSERT INTO games (mode, white_id, black_id, started_at) VALUES (?, ?, ?, ?)",
                            {game.mode, game.white.user, game.black.user, game.startedAt});
  saveGame(world, game);
  // Must follow the insert, because saveUptime writes nothing unless the table has a running game.
  world.saveUptime();  // It is not kept up while no game runs.
}

// Mode, players and start time are not written, so changing them in a loaded game has no lasting
// effect.
void saveGame(World& world, const Game& game) {
  const Side& white = game.white;
  const Side& black = game.black;
  world.db.run(
      "UPDATE games SET last_move_at = ?, to_move = ?, turn = ?, "
      "turn_start_uptime = ?, turn_fetch_uptime = ?, deadline_uptime = ?, "
      "white_clock = ?, white_offers_draw = ?, white_asks_take_back = ?, "
      "black_clock = ?, black_offers_draw = ?, black_asks_take_back = ?, "
      "placement = ?, special_properties = ?, turn_history = ? WHERE id = ?",
      {game.lastMoveAt, game.toMove, game.turn,                              //
       game.turnStartUptime, game.turnFetchUptime, deadlineOf(world, game),  //
       white.clock, white.offersDraw, white.asksTakeBack,                    //
       black.clock, black.offersDraw, black.asksTakeBack,                    //
       game.position.placement, game.position.specialProperties, game.position.turnHistory, game.id});
  // Apart, so that a move leaves the indexes of the players' games alone.
  if (!game.isOver()) return;
  // Writing ended_at takes the game out of runningGamesOf and gamesDue and into endedGamesOf.
  world.db.run(
      "UPDATE games SET ended_at = ?, end_type = ?, winner = ?, white_rating_change = ?, white_new_rating = "
      "?, "
      "black_rating_change = ?, black_new_rating = ? WHERE id = ?",
      {game.endedAt, game.endType, game.winner, white.ratingChange, white.newRating, black.ratingChange,
       black.newRating, game.id});
}

// The order and the limit apply to both halves together, so the newest games stay, whichever side
// the user plays. UNION ALL removes no duplicates: a game with one user on both sides would be
// listed twice.
std::vector<GameId> runningGamesOf(Database& db, UserId user) {
  return db.values<GameId>(
      "SELECT id FROM games WHERE white_id = ?1 AND ended_at IS NULL UNION ALL "
      "SELECT id FROM games WHERE black_id = ?1 AND ended_at IS NULL ORDER BY id DESC LIMIT ?2",
      {user, kActiveGameRows});
}

std::vector<GameId> endedGamesOf(Database& db, UserId user) {
  // SQLite sorts a union only by columns it selects, which is why ended_at is there beside the id.
  // Games that ended in the same millisecond are ordered by id.
  return db.values<GameId>(
      "SELECT id, ended_at FROM games WHERE white_id = ?1 AND ended_at IS NOT NULL UNION ALL "
      "SELECT id, ended_at FROM games WHERE black_id = ?1 AND ended_at IS NOT NULL "
      "ORDER BY ended_at DESC, id DESC LIMIT ?2",
      {user, kHistoryRows});
}

// Deadlines are uptimes, so they are compared with uptime() and not with the wall clock. A
// deadline of 60000 is due at an uptime of 60000 but not at 59999, and a NULL deadline never is.
std::vector<GameId> gamesDue(World& world) {
  return world.db.values<GameId>("SELECT id FROM games WHERE ended_at IS NULL AND deadline_uptime <= ?",
                                 {world.uptime()});
}

}  // namespace qelvar::server
