// The parameters of one match, as its starter fills them in, and the live state that the match keeps there.
#pragma once

#include "rules/placement.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar {

class ChessBoard;

struct GameSessionVO {
  // --- From the starter ---

  std::optional<GameMode> GAME_MODE;
  std::optional<NetworkGameMode> NETWORK_GAME_MODE;  // none in the lab
  std::optional<LabType> LAB_TYPE;
  std::optional<ServerMatchGameDataVO> SERVER_MATCH_DATA;  // online only
  PowerRankingInfo POWER_RANKINGS_INFO;

  // --- Kept by the match ---

  rules::Placement BITBOARD_FULL_PIECE_PLACEMENT;
  ChessBoard* CHESSBOARD = nullptr;
  Color CURRENT_TURN_COLOR = Color::WHITE;
  int CURRENT_TURN_NUMBER = 0;
};

// The session that opens an online game. None, and a line in the log, when the record is malformed.
std::optional<GameSessionVO> onlineSession(const ServerMatchGameDataVO& record,
                                           const PowerRankingInfo& ranking = {});

}  // namespace qelvar
