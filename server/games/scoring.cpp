/*
 * Works out what each side gains from a finished game and writes it to the users, their clubs and
 * the game itself. scoreGame needs the winner to be set already and leaves saving the game to its
 * caller. Its updates add to the stored tallies, so it must run once for each game. rankingInfoOf
 * later reads the noted changes back.
 */
#include "games/scoring.h"

#include <cmath>

#include "accounts/progress.h"
#include "core/numbers.h"

namespace qelvar::server {
namespace {

struct Share {
  double points;
  int experience;
  int wins;
  int losses;
};

Share shareOf(const Game& game, Color color) {
  if (!game.winner) return {0.5, kDrawExperience, 0, 0};
  return game.winner == color ? Share{1, kWinExperience, 1, 0} : Share{0, kLossExperience, 0, 1};
}

int eloChange(int rating, int opponentRating, double points) {
  // Equal ratings expect 0.5, so a win earns half of kEloK and a draw nothing. Against an opponent
  // 400 points stronger, 1 / (1 + 10) expects about 0.09.
  const double expected = 1 / (1 + std::pow(10, (opponentRating - rating) / 400.0));
  return static_cast<int>(std::lround(kEloK * (points - expected)));
}

void credit(Database& db, Game& game, Color color, const User& user, int ratingChange) {
  const Share share = shareOf(game, color);
  Side& side = game.side(color);
  side.ratingChange = ratingChange;
  side.newRating = user.rating + ratingChange;
  db.run("UPDATE users SET rating = ?, wins = wins + ?, losses = losses + ? WHERE id = ?",
         {side.newRating, share.wins, share.losses, user.id});
  db.run("UPDATE clubs SET score = score + ?, wins = wins + ?, losses = losses + ? WHERE id = ?",
         {share.experience, share.wins, share.losses, user.club});
  addExperience(db, user, share.experience);
}

}  // namespace

void scoreGame(Database& db, Game& game, Rated rated) {
  // Both users are read before either is credited, so the change rests on the ratings from before
  // the game.
  const User white = loadUser(db, game.white.user);
  const User black = loadUser(db, game.black.user);
  const int change =
      rated == Rated::YES ? eloChange(white.rating, black.rating, shareOf(game, Color::WHITE).points) : 0;
  credit(db, game, Color::WHITE, white, change);
  // The same rounded number with its sign turned, so the two ratings keep their sum.
  credit(db, game, Color::BLACK, black, -change);
}

json::object rankingInfoOf(const Game& game) {
  if (!game.isOver()) return {{"status", "none"}};
  // A draw has the same two places to fill; the first goes to whoever gained by it.
  const Color first = game.winner.value_or(game.white.ratingChange >= 0 ? Color::WHITE : Color::BLACK);
  const Side& winner = game.side(first);
  const Side& loser = game.side(opposite(first));
  return {{"status", "found"},
          {"winner_user_id", winner.user},
          {"winner_points_earned", winner.ratingChange},
          {"winner_new_rating", winner.newRating},
          {"winner_advanced_points", shareOf(game, first).experience},
          {"loser_user_id", loser.user},
          {"loser_points_earned", loser.ratingChange},
          {"loser_new_rating", loser.newRating}};
}

}  // namespace qelvar::server
