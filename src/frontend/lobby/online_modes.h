// The three modes that can be played online, and how a request names one of them.
#pragma once

#include "enums/match.h"
#include "runtime/http.h"

namespace qelvar {

struct OnlineMode {
  GameMode mode;
  const char* label;
  const char* clock;
  const char* icon;
  const char* formField;
};

inline constexpr std::array<OnlineMode, 3> kOnlineModes = {{
    {GameMode::CLASSIC, "Classic", "20 min a side", "crown", "mClassic"},
    {GameMode::BLITZ, "Blitz", "7 min a side", "blitz", "mBlitz"},
    {GameMode::_24, ":24", "24 s a turn", "timer", "m24"},
}};

// 1 for the chosen mode and 0 for the others.
Form modeFields(std::optional<GameMode> chosen);
// For "game_requests.php": asks that user for a game.
Form gameRequestFields(int userId, std::optional<GameMode> mode);

}  // namespace qelvar
