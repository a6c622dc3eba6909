// The controller of one match.
#pragma once

#include "chessgame_module/gameboard/chess_board.h"
#include "chessgame_module/match_host.h"

namespace qelvar {

class ChessGameModule : public Clip {
 public:
  // Where a starter places the match in the root controller.
  static constexpr QPointF kPosition{-24, 200};

  // An online session must come from `onlineSession`.
  ChessGameModule(MatchHost& frontendModule, GameSessionVO session);

  // Stops all that the match has started. A move that only awaits its turn change is passed and posted first.
  void cleanupGame();
  void receivedGameUpdate(const ServerMatchGameDataVO& matchInfo, const PowerRankingInfo& ranking = {});

  MatchHost& frontendModule;
  GameSessionVO session;
  ChessBoard* chessboard;
};

}  // namespace qelvar
