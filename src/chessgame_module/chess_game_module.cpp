#include "chessgame_module/chess_game_module.h"

namespace qelvar {

ChessGameModule::ChessGameModule(MatchHost& frontendModule, GameSessionVO session)
    : frontendModule(frontendModule), session(std::move(session)), chessboard(add<ChessBoard>(*this)) {}

void ChessGameModule::cleanupGame() {}

void ChessGameModule::receivedGameUpdate(const ServerMatchGameDataVO& matchInfo,
                                         const PowerRankingInfo& ranking) {
  session.SERVER_MATCH_DATA = matchInfo;
  session.POWER_RANKINGS_INFO = ranking;
}

}  // namespace qelvar
