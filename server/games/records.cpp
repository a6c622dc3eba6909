/*
 * Turns stored games into the records that the app reads, either one game in full or a player's
 * whole list. Opening a game or fetching its update goes through fetch, which also has effects: it
 * withdraws events, closes the search that led to the game and may start the turn's allowance.
 * Listing only reads, so a game seen in the list does not start its clock.
 */
#include "games/records.h"

#include "accounts/progress.h"
#include "games/game_store.h"
#include "games/lifecycle.h"
#include "games/turn_clock.h"

namespace qelvar::server {
namespace {

// Rounds down, so 1999 ms becomes 1.
std::int64_t unixSeconds(Millis time) { return std::chrono::floor<std::chrono::seconds>(time).count(); }

// Loads both users afresh, so names, tags and levels are the current ones, not those at the start
// of the game. Flags go out as 0 or 1. With no winner, both whiteWins and blackWins are 0, because
// an empty optional equals neither colour.
json::object recordOf(World& world, const Game& game) {
  const User white = loadUser(world.db, game.white.user);
  const User black = loadUser(world.db, game.black.user);
  return {{"game_id", game.id},
          {"white_user_id", white.id},
          {"white_username", white.name},
          {"white_tag", white.clubTag},
          {"white_level", white.level},
          {"black_user_id", black.id},
          {"black_username", black.name},
          {"black_tag", black.clubTag},
          {"black_level", black.level},
          {"match_start_time", unixSeconds(game.startedAt)},
          {"match_last_move_time", std::to_string(unixSeconds(game.lastMoveAt))},
          {"game_mode", toText(game.mode)},
          {"bitboard_full_piece_placement", game.position.placement},
          {"current_turn_color", toText(game.toMove)},
          {"current_turn_number", game.turn},
          {"current_game_time", 1},
          {"white_offer_draw_requested", int{game.white.offersDraw}},
          {"black_offer_draw_requested", int{game.black.offersDraw}},
          {"white_take_back_requested", int{game.white.asksTakeBack}},
          {"black_take_back_requested", int{game.black.asksTakeBack}},
          {"white_total_time", clockToShow(world, game, Color::WHITE)},
          {"black_total_time", clockToShow(world, game, Color::BLACK)},
          {"whiteWins", int{game.winner == Color::WHITE}},
          {"blackWins", int{game.winner == Color::BLACK}},
          {"timeExpired", int{game.endType == GameOverType::TIME_EXPIRED}},
          {"special_properties", game.position.specialProperties},
          {"turn_history", game.position.turnHistory},
          {"game_over", int{game.isOver()}},
          {"game_over_type", game.endType ? toText(*game.endType) : ""},
          {"long_auto_resign_time", hoursToDeadline(world, game)}};
}

json::array recordsOf(World& world, const std::vector<GameId>& games) {
  json::array records;
  for (const GameId id : games) records.push_back(recordOf(world, loadGame(world.db, id)));
  return records;
}

// Hands the caller the game, which settles the given events and starts the allowance of a new turn.
json::object fetch(const Call& call, std::initializer_list<Event> settled) {
  // loadSeat refuses a game that is not the caller's, so nothing below touches another player's
  // game.
  auto [game, color] = loadSeat(call.db, call.form.integer("gid"), call.user);
  withdraw(call.db, call.user, game.id, settled);
  closeSearch(call.db, game, color);
  // Only the first fetch by the side to move sets the time. Later ones leave it alone, or each
  // refresh would renew the allowance; takeTurn clears it for the next turn.
  if (!game.isOver() && color == game.toMove && !game.turnFetchUptime) {
    game.turnFetchUptime = call.world.uptime();
    // Saved at once, because the deadline that gamesDue goes by is the one stored with the game.
    saveGame(call.world, game);
  }
  return {{"gameInfo", recordOf(call.world, game)}, {"power_ranking_info", rankingInfoOf(game)}};
}

}  // namespace

Answer openGame(const Call& call) {
  // Opening the game also settles the summons to a new live game, which fetching an update leaves
  // pending.
  return {ResponseCommand::LOAD_GAME,
          fetch(call, {Event::GAME_UPDATE, Event::NEW_BLITZ_GAME, Event::NEW_24_GAME})};
}

Answer fetchUpdate(const Call& call) {
  return {ResponseCommand::GAME_INFO, fetch(call, {Event::GAME_UPDATE})};
}

Answer listGames(const Call& call) {
  return {ResponseCommand::ACTIVE_GAMES,
          {{"my_stats", statsOf(call.db, call.user)},
           {"game_list", recordsOf(call.world, runningGamesOf(call.db, call.user))},
           {"game_history", recordsOf(call.world, endedGamesOf(call.db, call.user))}}};
}

}  // namespace qelvar::server
