// The app's own event: it is the user's move in an online game.
#pragma once

#include <QString>

namespace qelvar {

struct GameDataEvents {
  static constexpr auto MY_ONLINE_MOVE = "MY_ONLINE_MOVE";

  struct GameData {
    int game_id = 0;
  };

  GameData Data;
  QString Name = MY_ONLINE_MOVE;
  QString Message;
};

}  // namespace qelvar
