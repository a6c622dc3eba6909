// One game between two users, as the server knows it.
#pragma once

#include "core/world.h"
#include "enums/match.h"
#include "enums/piece.h"

namespace qelvar::server {

// A clock that no move has set yet, and that holds the mode's full time.
inline constexpr int kUnsetClock = 9999;

// The three JSON texts that hold the board. The server checks their shape and plays no part in their sense.
struct Position {
  std::string placement;
  std::string specialProperties;
  std::string turnHistory;
};

struct Side {
  UserId user = 0;
  int clock = kUnsetClock;  // Seconds.
  bool offersDraw = false;
  bool asksTakeBack = false;
  int ratingChange = 0;  // These two are set when the game ends.
  int newRating = 0;
};

struct Result {
  GameOverType type;
  std::optional<Color> winner;
};

struct Game {
  Side& side(Color color) { return color == Color::WHITE ? white : black; }
  const Side& side(Color color) const { return color == Color::WHITE ? white : black; }
  bool isOver() const { return endedAt.has_value(); }

  GameId id = 0;
  GameMode mode = GameMode::CLASSIC;
  Side white;
  Side black;
  Position position;
  Color toMove = Color::WHITE;
  int turn = 1;

  Millis startedAt{};
  Millis lastMoveAt{};
  Millis turnStartUptime{};
  std::optional<Millis> turnFetchUptime;  // When the side to move first saw this turn.

  std::optional<Millis> endedAt;
  std::optional<GameOverType> endType;
  std::optional<Color> winner;
};

// Blitz and "24" are played in one sitting; a classic game can rest for a day between moves.
constexpr bool isLive(GameMode mode) { return mode != GameMode::CLASSIC; }

}  // namespace qelvar::server
