// The end of a match, and what its popup leads to.

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/ui/game_over_popup.h"

namespace qelvar {
namespace {

constexpr Duration kEndVibrationDelay = 300ms;

// Only the server's word makes a winner in the header.
std::optional<Color> winnerOf(const std::optional<ServerMatchGameDataVO>& record) {
  // Local matches have no such record, so they have no winner here and headerOf falls back on its
  // neutral texts.
  if (record && record->blackWins == 1) return Color::BLACK;
  if (record && record->whiteWins == 1) return Color::WHITE;
  return std::nullopt;
}

// Chooses the popup's title from the kind of end and from the user's side. With RESIGN, Black as
// winner and myColor White, it reads "You Resigned"; without a known winner the first text of the
// three is taken.
QString headerOf(std::optional<GameOverType> end, std::optional<Color> winner, Color myColor) {
  const auto byOutcome = [&](const char* unknown, const char* won, const char* lost) {
    if (!winner) return unknown;
    return winner == myColor ? won : lost;
  };
  if (!end) return "Game Over";
  switch (*end) {
    case GameOverType::RESIGN: return byOutcome("Opponent Resigned", "Opponent Resigned!", "You Resigned");
    case GameOverType::TIME_EXPIRED:
      return byOutcome("Time Expired", "Time Expired. You Won!", "Time Expired. You Lost");
    case GameOverType::CHECKMATE: return "CHECKMATE!";
    case GameOverType::DRAW: return "DRAW";
  }
  Q_UNREACHABLE();
}

// Gives the figures of the user's own side, and none if the ranking was not found or names neither
// side with this id. The loser's advanced points are fixed at "0".
std::optional<RankingFigures> figuresOf(const PowerRankingInfo& ranking, int userId) {
  if (!ranking.isFound()) return std::nullopt;
  if (userId == ranking.winner_user_id) {
    return {{ranking.winner_points_earned, ranking.winner_new_rating, ranking.winner_advanced_points}};
  }
  if (userId == ranking.loser_user_id) return {{ranking.loser_points_earned, ranking.loser_new_rating, "0"}};
  return std::nullopt;
}

}  // namespace

// The record is read only behind isOnline(), as only an online match is sure to have one.
bool ChessGameModule::isMatchOver() const {
  return whiteWins == 1 || blackWins == 1 || matchDraw ||
         (isOnline() && session.SERVER_MATCH_DATA->game_over == 1);
}

// What every end does, with a popup or without.
void ChessGameModule::stopPlay() {
  // The board is frozen first, so no move or pending step can follow the result.
  freezeBoard();
  showLastMoves();
  hideCheck();
  // A question still open, once answered, would act on a finished match.
  screen().closeQuestions();
  if (session.GAME_MODE == GameMode::_24 || session.GAME_MODE == GameMode::BLITZ) {
    screen().activeSidebar->activateMenuIcon();
  }
}

// Serves every end that has a popup, not just mate: a draw, an online loss on time, and a record
// that was over when loaded. The callers among the rules and clocks set gameOverType beforehand.
void ChessGameModule::matchCheckMate() {
  stopPlay();
  screen().mc_checkmate_popup->present(headerOf(gameOverType, winnerOf(session.SERVER_MATCH_DATA), myColor),
                                       figuresOf(session.POWER_RANKINGS_INFO, frontendModule.user().USER_ID));
  vibrateAfter(kEndVibrationDelay);
}

// Setting the win makes isMatchOver() true, so a second call posts nothing. The result has to be
// in place before sendGameUpdate. No popup is opened from here.
void ChessGameModule::resignFromMatch() {
  if (!isOnline() || isMatchOver()) return;
  wins(opposite(myColor)) = 1;
  gameOverType = GameOverType::RESIGN;
  sendGameUpdate();
}

// Follows the same order as resignFromMatch, with neither side's wins touched.
void ChessGameModule::isMatchDraw() {
  if (!isOnline() || isMatchOver()) return;
  matchDraw = true;
  gameOverType = GameOverType::DRAW;
  sendGameUpdate();
}

void ChessGameModule::startOfflineRematch() {
  frontendModule.startMatch({.GAME_MODE = GameMode::CLASSIC, .NETWORK_GAME_MODE = NetworkGameMode::OFFLINE});
}

void ChessGameModule::startRematchWithCPU() {
  frontendModule.startMatch({.GAME_MODE = GameMode::CLASSIC, .NETWORK_GAME_MODE = NetworkGameMode::CPU});
}

// Keeps the mode of this match, unlike the two local rematches, which are classic.
void ChessGameModule::requestOnlineRematch() {
  frontendModule.requestRematch(opponentId(), session.GAME_MODE);
}

}  // namespace qelvar
