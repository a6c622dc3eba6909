#include "games/turn_clock.h"

#include "core/numbers.h"

namespace qelvar::server {
namespace {

using std::chrono::seconds;

seconds allowanceOf(const Game& game, Color color) {
  if (game.mode == GameMode::_24) return k24TurnTime;  // The stored clock is only the last turn's leftover.
  const int clock = game.side(color).clock;
  return clock == kUnsetClock ? kBlitzTime : seconds(clock);
}

}  // namespace

Millis deadlineOf(const World& world, const Game& game) {
  if (!isLive(game.mode)) return game.turnStartUptime + kClassicTurnLimit;
  if (!game.turnFetchUptime) return game.turnStartUptime + kFetchLimit;
  const Millis fetched = *game.turnFetchUptime;
  const Millis silentSince = std::max(fetched, world.requests.silentSince(game.side(game.toMove).user));
  return std::min(silentSince + kSilenceLimit, fetched + allowanceOf(game, game.toMove) + kOverrunLimit);
}

int hoursToDeadline(const World& world, const Game& game) {
  if (game.isOver() || isLive(game.mode)) return 0;
  const auto left = std::chrono::ceil<std::chrono::hours>(deadlineOf(world, game) - world.uptime());
  return static_cast<int>(std::clamp(left, 0h, kClassicTurnLimit).count());
}

int clockToShow(const World& world, const Game& game, Color color) {
  const bool ticking = game.mode == GameMode::BLITZ && !game.isOver() && game.turnFetchUptime;
  const seconds used = ticking ? std::chrono::floor<seconds>(world.uptime() - *game.turnFetchUptime) : 0s;
  if (used <= 0s) return game.side(color).clock;

  // Both clocks are spelled out, for the app takes them as set or unset together. The last second is left
  // for the app to count, since that tick is what makes it post the loss.
  const seconds left = allowanceOf(game, color) - (color == game.toMove ? used : 0s);
  return static_cast<int>(std::max(left, 1s).count());
}

}  // namespace qelvar::server
