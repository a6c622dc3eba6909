// Keeping an online match in step with the server's record: posting its whole state, and taking one over.

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/chess_notation.h"
#include "chessgame_module/vo/match_json.h"

namespace qelvar {
namespace {

// A record that is further ahead of the turns shown is not animated.
constexpr int kMostTurnsAheadToReplay = 2;

}  // namespace

int ChessGameModule::userIdOf(Color color) const {
  return ofSide(color, session.SERVER_MATCH_DATA->white_user_id, session.SERVER_MATCH_DATA->black_user_id);
}

void ChessGameModule::sendGameUpdate() {
  std::vector<PieceState> pieces;
  for (const PieceState* piece : fullPieceList) pieces.push_back(*piece);

  // The form carries the whole match and not just a change, so a later update can replace an
  // unanswered one without losing anything.
  const Form update{
      {"gid", record().game_id},
      {"bitBoard", placementToJson(session.BITBOARD_FULL_PIECE_PLACEMENT)},
      {"current_turn_color", toQText(currentTurn())},
      {"current_turn_number", currentTurnNumber()},
      {"current_game_time", 1},
      {"white_offer_draw_requested", record().white_offer_draw_requested},
      {"black_offer_draw_requested", record().black_offer_draw_requested},
      {"white_take_back_requested", record().white_take_back_requested},
      {"black_take_back_requested", record().black_take_back_requested},
      {"white_total_time", whiteTotalTime},
      {"black_total_time", blackTotalTime},
      {"whiteWins", whiteWins},
      {"blackWins", blackWins},
      {"endType", gameOverType ? toQText(*gameOverType) : QString("")},
      {"timeExpired", timeExpired},
      {"special_properties", specialPropertiesToJson(game, pieces)},
      {"turn_history", turnHistoryToJson(turnHistory_)},
  };
  frontendModule.postGameUpdate(record().game_id, update);
  game.turnSkipped = 0;
}

void ChessGameModule::sendActionRequest(ActionRequestType actionRequestType) {
  if (!isOnline()) return;
  frontendModule.post("action_requests.php", {{"gid", record().game_id}, {"ar", toQText(actionRequestType)}});
  if (actionRequestType != ActionRequestType::DRAW_REQUEST) return;
  // ofSide picks the player's own flag in the record, so the update sent next carries the offer as
  // well. Other requests end with the post above.
  ofSide(myColor, record().white_offer_draw_requested, record().black_offer_draw_requested) = 1;
  sendGameUpdate();
}

bool ChessGameModule::awaitsServer() const {
  // Nothing is expected on the player's own turn. Once the match is over here, the server is
  // awaited until its record says so too.
  return session.SERVER_MATCH_DATA->game_over != 1 && (isMatchOver() || currentTurn() != myColor);
}

void ChessGameModule::receivedGameUpdate(const ServerMatchGameDataVO& matchInfo,
                                         const PowerRankingInfo& ranking) {
  const bool hasEnded = matchInfo.game_over == 1;
  // A match that is over here takes only a record that is over as well, so a late one cannot
  // reopen it.
  if (!gameTurnUI || (isMatchOver() && !hasEnded)) return;
  // Read before anything changes, so a record that yields no snapshot leaves the match as it was.
  auto snapshot = readSnapshot(matchInfo, game);
  if (!snapshot) return;

  // Only a record ahead of this match replaces the board. At turn 12 here, one of turn 13 is taken
  // whole, one of turn 12 brings offers or a result, and one of turn 11 counts only if it ends the
  // match.
  if (matchInfo.current_turn_number > currentTurnNumber()) {
    takeNewTurn(matchInfo, *std::move(snapshot));
  } else {
    takeOffersAndResult(matchInfo);
  }
  if (!hasEnded) return;
  session.POWER_RANKINGS_INFO = ranking;
  matchCheckMate();
}

void ChessGameModule::takeNewTurn(const ServerMatchGameDataVO& matchInfo, MatchSnapshot snapshot) {
  freezeBoard();
  screen().mc_offer_draw_request_popup->hide();  // it stays only if this record still has the offer
  // syncMatchDatatoSession reads the record, so it must be replaced first.
  record() = matchInfo;
  syncMatchDatatoSession(std::move(snapshot));
  for (const Color color : kColors) updateTimeClock(color);

  const int turn = currentTurnNumber();
  // With turn 10 shown, turn 12 is animated and turn 13 just appears; in both cases the new turn
  // counts as shown afterwards.
  if (turn - std::exchange(currentTurnIndex_, turn) <= kMostTurnsAheadToReplay) {
    changeGameTurnForward(turn - 1);
  }
  openTurn();

  if (game.whiteKingInCheck || game.blackKingInCheck) chessboard->view->flashCheck();
  if (game.kingInCheck(myColor)) playCheckSound();
  testSideToMove();
}

void ChessGameModule::takeOffersAndResult(const ServerMatchGameDataVO& matchInfo) {
  if (matchInfo.game_over == 1) {
    record() = matchInfo;
    readResult();
    return;
  }
  // The offers of an earlier turn have been shown already, or were declined by the move since.
  if (matchInfo.current_turn_number < currentTurnNumber()) return;
  // Only the offers are copied; the board here is not older than the record's.
  record().white_offer_draw_requested = matchInfo.white_offer_draw_requested;
  record().black_offer_draw_requested = matchInfo.black_offer_draw_requested;
  record().white_take_back_requested = matchInfo.white_take_back_requested;
  record().black_take_back_requested = matchInfo.black_take_back_requested;
  showDrawOffer();
}

void ChessGameModule::syncMatchDatatoSession(MatchSnapshot snapshot) {
  const ServerMatchGameDataVO& data = record();
  session.CURRENT_TURN_COLOR = snapshot.toMove;
  session.CURRENT_TURN_NUMBER = data.current_turn_number;
  session.BITBOARD_FULL_PIECE_PLACEMENT = snapshot.placement;
  turnHistory_ = std::move(snapshot.history);
  game = snapshot.game;
  whiteTotalTime = std::max(data.white_total_time, 0);
  blackTotalTime = std::max(data.black_total_time, 0);
  readResult();
  // The pieces come after the placement and the game, since their targets are worked out anew at
  // the end of this call.
  syncServerPieceInfo(snapshot.pieces);

  screen().panelsOf(Color::WHITE).showAccount(data.white_username, data.white_tag, data.white_level);
  screen().panelsOf(Color::BLACK).showAccount(data.black_username, data.black_tag, data.black_level);
  screen().chessNotation->rebuild(turnHistory_);
  showKingGlow();
  showDrawOffer();
}

// Makes the match's pieces those of the list, each shown where the list has it.
void ChessGameModule::syncServerPieceInfo(const std::vector<PieceState>& pieces) {
  std::vector<PieceBase*> listed;
  for (const PieceState& state : pieces) {
    PieceBase* piece = pieceWithId(state.Id);
    // A piece is kept only if Id and code both match; an Id that is a pawn here and a queen in the
    // list gets a new piece, and the old pawn stays behind to be removed.
    if (piece && piece->code() == state.code()) {
      std::erase(fullPieceList, piece);
      piece->takeState(state);
    } else {
      piece = renderPiece(state);
    }
    listed.push_back(piece);
  }
  // What is left came from a move that the server never took.
  for (PieceBase* stray : std::exchange(fullPieceList, listed)) stray->remove();
  // Waits for the full list, because a moved or removed piece changes the targets of others.
  updateAllMoveandAttackBitboards();
}

void ChessGameModule::readResult() {
  whiteWins = record().whiteWins;
  blackWins = record().blackWins;
  timeExpired = record().timeExpired;
  gameOverType = record().game_over_type;
}

void ChessGameModule::showDrawOffer() {
  // The choices are swapped, so White looks at Black's offer and Black at White's.
  if (ofSide(myColor, record().black_offer_draw_requested, record().white_offer_draw_requested) == 1) {
    screen().mc_offer_draw_request_popup->show();
  }
}

}  // namespace qelvar
