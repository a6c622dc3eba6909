/*
 * Takes in what a player's app posts about a game and decides how much of it counts. The post
 * carries the whole match, but it replaces the stored position only if it passes the current turn,
 * and a result counts only if the sender may claim it. A post that does neither is answered like
 * the others and changes nothing. Offers are kept as flags on the game, where a later post can
 * take up a draw.
 */
#include "games/updates.h"

#include "games/game_store.h"
#include "games/lifecycle.h"
#include "games/position.h"

namespace qelvar::server {
namespace {

// The whole match as one player's app sees it.
struct Update {
  Position position;
  Color toMove;
  int turn;
  int whiteClock;
  int blackClock;
  std::optional<Color> winner;
  std::optional<GameOverType> endType;
  bool timeExpired;
};

int clockIn(const Form& form, std::string_view field) {
  // Values outside the range are pulled to its ends instead of being refused.
  return std::clamp(form.integer(field), 0, kUnsetClock);
}

std::optional<Color> winnerIn(const Form& form) {
  const bool white = form.flag("whiteWins");
  const bool black = form.flag("blackWins");
  require(!(white && black), "two winners");
  if (!white && !black) return std::nullopt;
  return white ? Color::WHITE : Color::BLACK;
}

Update updateIn(const Form& form) {
  Update update{
      .position = {form.text("bitBoard"), form.text("special_properties"), form.text("turn_history")},
      .toMove = form.word<Color>("current_turn_color"),
      .turn = form.integer("current_turn_number"),
      .whiteClock = clockIn(form, "white_total_time"),
      .blackClock = clockIn(form, "black_total_time"),
      .winner = winnerIn(form),
      .timeExpired = form.flag("timeExpired")};
  // An empty endType means that the game goes on, so it is not looked up as a word.
  if (!form.text("endType").empty()) update.endType = form.word<GameOverType>("endType");
  checkShape(update.position);
  return update;
}

bool passesTurn(const Update& update, const Game& game, Color sender) {
  // On turn 7 with white to move, only white can pass it, with black to move next and number 8.
  // The same post sent again finds turn 8 and black to move, and fails.
  return sender == game.toMove && update.toMove == opposite(sender) && update.turn == game.turn + 1;
}

GameOverType wayOfLosing(const Update& update) {
  // A draw cannot be the way in which somebody lost, so it is passed over in favour of the time
  // flag, and failing that counts as resignation.
  if (update.endType && update.endType != GameOverType::DRAW) return *update.endType;
  return update.timeExpired ? GameOverType::TIME_EXPIRED : GameOverType::RESIGN;
}

// The result that the update claims, if its sender may claim it.
std::optional<Result> acceptedResult(const Update& update, const Game& game, Color sender) {
  const Color opponent = opposite(sender);
  // Conceding needs no move and no proof, so a player can lose at any time.
  if (update.winner == opponent) return Result{wayOfLosing(update), opponent};

  const bool moved = passesTurn(update, game, sender);
  // A win can be claimed only by checkmate, and only together with the move that gives it.
  const bool mates = update.winner == sender && update.endType == GameOverType::CHECKMATE && moved;
  const bool draws =
      !update.winner && update.endType == GameOverType::DRAW && (moved || game.side(opponent).offersDraw);
  if (mates || draws) return Result{*update.endType, update.winner};
  return std::nullopt;
}

void takeTurn(World& world, Game& game, Update update) {
  // Kept, because toMove is overwritten below.
  const Color mover = game.toMove;
  // Moving without taking up the opponent's offers lets them lapse. The mover's own offers stay
  // open.
  dropOffersOf(world.db, game, opposite(mover));
  withdraw(world.db, game.side(mover).user, game.id, {Event::YOUR_MOVE});
  game.position = std::move(update.position);
  game.toMove = update.toMove;
  game.turn = update.turn;
  game.white.clock = update.whiteClock;
  game.black.clock = update.blackClock;
  game.lastMoveAt = world.now();
  game.turnStartUptime = world.uptime();
  // The new turn's allowance starts only when the next player fetches the game.
  game.turnFetchUptime.reset();
}

}  // namespace

Answer submitUpdate(const Call& call) {
  auto [game, sender] = loadSeat(call.db, call.form.integer("gid"), call.user);
  Update update = updateIn(call.form);
  if (game.isOver()) return {};

  // Both answers must be had before takeTurn, which clears the opponent's draw offer, advances the
  // turn and empties the update.
  const std::optional<Result> result = acceptedResult(update, game, sender);
  const bool moved = passesTurn(update, game, sender);
  if (moved) takeTurn(call.world, game, std::move(update));
  if (result) {
    // endGame saves the game, including a move just taken, and tells both players, so neither is
    // done again here.
    endGame(call.world, game, *result);
  } else if (moved) {
    saveGame(call.world, game);
    announceMove(call.world, game);
  }
  return {};
}

Answer raiseOffer(const Call& call) {
  auto [game, sender] = loadSeat(call.db, call.form.integer("gid"), call.user);
  const bool isDraw = call.form.word<ActionRequestType>("ar") == ActionRequestType::DRAW_REQUEST;
  if (game.isOver()) return {};

  (isDraw ? game.side(sender).offersDraw : game.side(sender).asksTakeBack) = true;
  // The flag has to be stored, since acceptedResult looks for it when the opponent's answer
  // arrives in a later call.
  saveGame(call.world, game);
  tell(call.db, game, opposite(sender), isDraw ? Event::DRAW_REQUEST : Event::TAKE_BACK_MOVE_REQUEST);
  return {};
}

}  // namespace qelvar::server
