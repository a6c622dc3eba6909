/*
 * Keeps one row in `searches` for a player's search in a mode and turns waiting rows into games,
 * two at a time. A row without a game_id is still waiting; one with a game_id holds the found game
 * until closeSearch deletes it. Pairing runs both when a player polls and from tendSearches, so
 * findGame reads its answer back from the table.
 */
#include "games/pairing.h"

#include "core/numbers.h"
#include "games/lifecycle.h"

namespace qelvar::server {
namespace {

// Those who wait for a game of the mode and can start it now, the longest waiting first.
std::vector<UserId> readySearchers(World& world, GameMode mode) {
  std::vector<UserId> ready;
  std::vector<UserId> gone;
  Rows rows = world.db.query(
      "SELECT user_id, session_id FROM searches WHERE mode = ? AND game_id IS NULL ORDER BY id", {mode});
  UserId user = 0;
  for (SessionId session = 0; rows.next(user, session);) {
    if (isLive(mode) && world.uptime() - world.polls.silentSince(session) >= kSearchSilence) {
      // Deleted only after the loop, so that the table does not change while its rows are being
      // read.
      gone.push_back(user);
    } else if (!isLive(mode) || world.polls.wasHeard(session)) {
      // A live search that is neither heard nor silent for long enough falls through both
      // branches: it keeps its place but is not paired yet.
      ready.push_back(user);
    }
  }
  for (const UserId id : gone) {
    world.db.run("DELETE FROM searches WHERE user_id = ? AND mode = ?", {id, mode});
  }
  return ready;
}

void pairSearchers(World& world, GameMode mode, std::optional<UserId> caller) {
  const std::vector<UserId> ready = readySearchers(world, mode);
  // Five ready players give the pairs 0-1 and 2-3, and the fifth waits. With none or one, the loop
  // does not run.
  for (std::size_t second = 1; second < ready.size(); second += 2) {
    const std::array players{ready[second - 1], ready[second]};
    const GameId game = startGame(world, mode, players[0], players[1], caller);
    // Kept, so that a search that crosses the news does not start a second game.
    for (const UserId player : players) {
      world.db.run("REPLACE INTO searches (user_id, mode, session_id, game_id) VALUES (?, ?, 0, ?)",
                   {player, mode, game});
    }
  }
}

}  // namespace

Answer findGame(const Call& call) {
  const GameMode mode = modeIn(call.form);
  // Noted before pairing, since readySearchers passes over a live searcher whose session was not
  // heard.
  call.world.polls.note(call.session, call.world.uptime());
  call.db.run(
      "INSERT INTO searches (user_id, mode, session_id) VALUES (?1, ?2, ?3) "
      "ON CONFLICT DO UPDATE SET session_id = ?3 WHERE game_id IS NULL",
      {call.user, mode, call.session});
  pairSearchers(call.world, mode, call.user);

  const auto game = call.db.value<GameId>(
      "SELECT game_id FROM searches WHERE user_id = ? AND mode = ? AND game_id IS NOT NULL",
      {call.user, mode});
  return {ResponseCommand::FIND_GAME,
          {{"status", game ? "game found" : "searching"}, {"game_id", game.value_or(0)}}};
}

Answer cancelSearch(const Call& call) {
  const std::string& request = call.form.text("ar");
  require(request == "cancel_blitz" || request == "cancel_24", "malformed ar");
  call.db.run("DELETE FROM searches WHERE user_id = ? AND mode = ? AND game_id IS NULL",
              {call.user, request == "cancel_24" ? GameMode::_24 : GameMode::BLITZ});
  return {};
}

void tendSearches(World& world) {
  for (const GameMode mode : {GameMode::BLITZ, GameMode::_24}) pairSearchers(world, mode, std::nullopt);
}

}  // namespace qelvar::server
