/*
 * Keeps what users earn and spend: experience, levels, coins and kits. Coins change only through
 * updates relative to the stored balance, so no amount read earlier is written back. Coins earned
 * by a new level go into the balance at once and also into `unreported_coins`, from which
 * `reportRank` announces them a single time.
 */
#include "accounts/progress.h"

#include <iomanip>
#include <sstream>

#include "core/numbers.h"

namespace qelvar::server {
namespace {

enum class Kit { CLASSICAL, COLLECTOR };

constexpr auto textsOf(Kit) {
  return std::to_array<EnumText<Kit>>({{Kit::CLASSICAL, "classical"}, {Kit::COLLECTOR, "collector"}});
}

constexpr int priceOf(Kit kit) { return kit == Kit::CLASSICAL ? kClassicalKitPrice : kCollectorKitPrice; }

bool owns(Database& db, UserId user, Kit kit) {
  return db.exists("SELECT 1 FROM kits WHERE user_id = ? AND kit = ?", {user, kit});
}

std::int64_t coinsOf(Database& db, UserId user) {
  return db.value<std::int64_t>("SELECT coins FROM users WHERE id = ?", {user}).value();
}

// The price is checked and taken in one statement. If the user has too few coins, no row changes,
// the && stops there and no kit is added, so the balance can't fall below zero.
bool tryToBuy(Database& db, UserId user, Kit kit) {
  return db.run("UPDATE users SET coins = coins - ?2 WHERE id = ?1 AND coins >= ?2", {user, priceOf(kit)}) &&
         db.run("INSERT INTO kits VALUES (?, ?)", {user, kit});
}

// No losses count as one, which avoids a division by zero: 7 wins and 0 losses give "7.00", 5 and
// 3 give "1.67".
std::string winsPerLoss(const User& user) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << static_cast<double>(user.wins) / std::max(user.losses, 1);
  return text.str();
}

}  // namespace

// One gain can pass several levels, and each pays its own coins: going from 3 to 5 adds those for
// 4 and for 5. Experience and level are written as absolute values worked out from `user`, so it
// must be freshly loaded, or an earlier gain is lost.
void addExperience(Database& db, const User& user, int points) {
  const int experience = user.experience + points;
  int level = user.level;
  int coins = 0;
  while (level < kTopLevel && experience >= experienceForLevel(level + 1)) coins += coinsForLevel(++level);
  db.run(
      "UPDATE users SET experience = ?2, level = ?3, coins = coins + ?4, "
      "unreported_coins = unreported_coins + ?4 WHERE id = ?1",
      {user.id, experience, level, coins});
}

json::object statsOf(Database& db, UserId id) {
  const User user = loadUser(db, id);
  return {{"match_wins", user.wins},
          {"match_losses", user.losses},
          {"pr_points", user.experience},
          {"skill_rating", user.rating},
          {"level", user.level},
          {"coins", coinsOf(db, id)},
          {"club_id", user.club},
          {"club_tag", user.clubTag},
          {"kit1_unlocked", int{owns(db, id, Kit::CLASSICAL)}},
          {"kit2_unlocked", int{owns(db, id, Kit::COLLECTOR)}}};
}

Answer reportRank(const Call& call) {
  require(call.form.integer("pid") == call.user, "not your rank");
  const User user = loadUser(call.db, call.user);
  // Read before it is set to zero, so the next report gives `levelup` 0 unless another level has
  // been reached since.
  const int newCoins =
      call.db.value<int>("SELECT unreported_coins FROM users WHERE id = ?", {user.id}).value();
  if (newCoins > 0) call.db.run("UPDATE users SET unreported_coins = 0 WHERE id = ?", {user.id});
  json::object profile{{"level", user.level},
                       {"eff", winsPerLoss(user)},
                       {"levelup", int{newCoins > 0}},
                       {"newcoins", newCoins},
                       {"total_coins", coinsOf(call.db, user.id)}};
  return {ResponseCommand::RANK, json::object{{"profile", std::move(profile)}}};
}

Answer rewardVideo(const Call& call) {
  const int amount = call.form.integer("c");
  require(amount > 0, "malformed c");
  // abs: a system clock that is set back must not stop the rewards until it has caught up.
  const bool watched = call.db.run(
      "UPDATE users SET coins = coins + ?2, last_video_at = ?3 WHERE id = ?1 AND abs(?3 - last_video_at) >= "
      "?4",
      {call.user, std::min(amount, kVideoCoins), call.world.now(), Millis(kVideoLength)});
  require(watched, "too soon after the last video");
  return {ResponseCommand::COINS_REQUESTS, json::object{{"coins", coinsOf(call.db, call.user)}}};
}

Answer buyKit(const Call& call) {
  const Kit kit = call.form.word<Kit>("k");
  // A kit that is already owned counts as a success and isn't paid for twice. The coins in the
  // answer are read afterwards, so they show the balance after the purchase.
  const bool owned = owns(call.db, call.user, kit) || tryToBuy(call.db, call.user, kit);
  return {ResponseCommand::GET_KIT,
          {{"status", owned ? "success" : "failed"},
           {"kit", toText(kit)},
           {"coins", coinsOf(call.db, call.user)}}};
}

}  // namespace qelvar::server
