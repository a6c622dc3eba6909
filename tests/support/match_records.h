// Server records of online games, made without a server.
#pragma once

#include "rules/fen.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar::test {

inline constexpr int kGameId = 57;
inline constexpr int kWhiteUserId = 7;
inline constexpr int kBlackUserId = 8;

// ALICE as White against BOB, at turn 1 or, with Black to move, turn 2. A piece that stands where the start
// position has it has not moved.
ServerMatchGameDataVO recordOf(std::string_view fen = rules::kStartFen, GameMode mode = GameMode::CLASSIC);

}  // namespace qelvar::test
