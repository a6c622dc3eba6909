/*
 * Starts games, asks for moves and ends games, while keeping the players' events, pushes and
 * searches in step with the game. A new game is inserted before anyone is told, because events,
 * pushes and searches refer to it by its id. Claimed results and missed deadlines both end in
 * endGame, which fills in the result, scores it, clears what is pending, tells both sides and
 * saves.
 */
#include "games/lifecycle.h"

#include "accounts/users.h"
#include "core/numbers.h"
#include "games/game_store.h"
#include "games/position.h"
#include "games/turn_clock.h"

namespace qelvar::server {
namespace {

std::string opponentName(Database& db, const Game& game, Color color) {
  return loadUser(db, game.side(opposite(color)).user).name;
}

// The event goes out in any case, but a push is queued only if the user has a device token. Both
// name the opponent of the side to move.
void askForMove(World& world, const Game& game) {
  tell(world.db, game, game.toMove, Event::YOUR_MOVE);
  const UserId user = game.side(game.toMove).user;
  const auto token = world.db.value<std::string>(
      "SELECT device_token FROM users WHERE id = ? AND device_token IS NOT NULL", {user});
  if (token) world.pushes.push_back({user, *token, game.id, opponentName(world.db, game, game.toMove)});
}

void summon(World& world, const Game& game, UserId player, Millis dueUptime) {
  const Event event = game.mode == GameMode::BLITZ ? Event::NEW_BLITZ_GAME : Event::NEW_24_GAME;
  notifyOfGame(world.db, player, event, game.id, {}, dueUptime);
  // A second live game would open over this one and lose it.
  world.db.run("DELETE FROM searches WHERE user_id = ? AND mode != ? AND game_id IS NULL",
               {player, GameMode::CLASSIC});
}

Event resultEvent(const Game& game, Color color) {
  if (!game.winner) return Event::DRAW;
  return game.winner == color ? Event::YOU_WON : Event::YOU_LOST;
}

}  // namespace

GameMode modeIn(const Form& form) {
  const bool classic = form.flag("mClassic");
  const bool blitz = form.flag("mBlitz");
  // The flags add up as integers, so none at all is refused just as two at once are. The last line
  // can therefore take "24" for granted once the other two are ruled out.
  require(classic + blitz + form.flag("m24") == 1, "choose one mode");
  if (classic) return GameMode::CLASSIC;
  return blitz ? GameMode::BLITZ : GameMode::_24;
}

GameId startGame(World& world, GameMode mode, UserId one, UserId other, std::optional<UserId> informed) {
  // A fair coin, since the distribution defaults to one half. From here on `one` is white.
  if (std::bernoulli_distribution()(world.random)) std::swap(one, other);
  Game game{.mode = mode,
            .white = {.user = one},
            .black = {.user = other},
            .position = openingPosition(),
            .startedAt = world.now(),
            .lastMoveAt = world.now(),
            .turnStartUptime = world.uptime()};
  insertGame(world, game);
  if (isLive(mode)) {
    // The answer can get lost, so even the informed player is summoned in the end.
    const Millis reminder = world.uptime() + kFoundGameReminder;
    // The other player's event is due at uptime 0, which has already passed. Without an `informed`
    // player, that holds for both.
    for (const UserId player : {one, other}) summon(world, game, player, player == informed ? reminder : 0ms);
  } else if (game.white.user != informed) {
    // In a classic game only the side to move is told, and not when white already learns of it
    // from the answer.
    askForMove(world, game);
  }
  return game.id;
}

void tell(Database& db, const Game& game, Color addressee, Event event) {
  json::object details{{"username", opponentName(db, game, addressee)}};
  if (event == Event::YOU_WON || event == Event::YOU_LOST) details["gamemode"] = toText(game.mode);
  notifyOfGame(db, game.side(addressee).user, event, game.id, std::move(details));
}

void announceMove(World& world, const Game& game) {
  notifyOfGame(world.db, game.side(game.toMove).user, Event::GAME_UPDATE, game.id);
  askForMove(world, game);
}

void dropOffersOf(Database& db, Game& game, Color color) {
  game.side(color).offersDraw = false;
  game.side(color).asksTakeBack = false;
  // The flags sit on the side that made the offer, but the events were addressed to its opponent.
  // The game changes only in memory here, so the caller has to save it.
  withdraw(db, game.side(opposite(color)).user, game.id,
           {Event::DRAW_REQUEST, Event::TAKE_BACK_MOVE_REQUEST});
}

void closeSearch(Database& db, const Game& game, Color color) {
  db.run("DELETE FROM searches WHERE user_id = ? AND game_id = ?", {game.side(color).user, game.id});
}

void endGame(World& world, Game& game, Result result, Rated rated) {
  // The winner must be set before scoreGame and resultEvent read it. Saving comes last so that the
  // new ratings and the cleared offers are stored too.
  game.endedAt = world.now();
  game.endType = result.type;
  game.winner = result.winner;
  scoreGame(world.db, game, rated);
  for (const Color color : kColors) {
    const UserId player = game.side(color).user;
    dropOffersOf(world.db, game, color);
    closeSearch(world.db, game, color);
    withdraw(world.db, player, game.id, {Event::YOUR_MOVE, Event::NEW_BLITZ_GAME, Event::NEW_24_GAME});
    notifyOfGame(world.db, player, Event::GAME_UPDATE, game.id);
    tell(world.db, game, color, resultEvent(game, color));
  }
  saveGame(world, game);
}

void resignOverdueGames(World& world) {
  for (const GameId id : gamesDue(world)) {
    Game game = loadGame(world.db, id);
    if (deadlineOf(world, game) > world.uptime()) {
      saveGame(world, game);  // Its player has been heard from since, which moved the deadline.
      continue;
    }
    // Each passed turn adds one to the number, so a game abandoned on turn 2 leaves the ratings
    // alone, and one abandoned on turn 3 changes them.
    const bool bothHaveMoved = game.turn > 2;
    endGame(world, game, {GameOverType::RESIGN, opposite(game.toMove)}, Rated{bothHaveMoved});
  }
}

}  // namespace qelvar::server
