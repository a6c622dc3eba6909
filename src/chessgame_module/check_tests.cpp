// Check, mate and stalemate: the rules decide, and the match shows.

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/chess_notation.h"
#include "rules/king_safety.h"

namespace qelvar {

// The snapshot is taken once, so that every piece works out its moves against the same board. Run
// this after the placement or the piece list has changed, or hasLegalMove judges by old targets.
void ChessGameModule::updateAllMoveandAttackBitboards() {
  const rules::Position now = position();
  for (PieceBase* piece : fullPieceList) piece->setupCurrentMovesBitBoard(now);
}

bool ChessGameModule::performCheckVulnerability(const PieceBase& src_pieceObj, Square target) const {
  return rules::leavesKingAttacked(session.BITBOARD_FULL_PIECE_PLACEMENT, src_pieceObj.code(),
                                   src_pieceObj.boardPosArray, target);
}

// `color` has just moved, so the king tested is the other side's. Both flags fall first, which
// also ends a check that the mover has just escaped. The new flag must be set before showKingGlow,
// which reads it.
void ChessGameModule::performCheckValidation(Color color) {
  clearCheck();
  if (!rules::isKingAttacked(session.BITBOARD_FULL_PIECE_PLACEMENT, opposite(color))) return;
  game.kingInCheck(opposite(color)) = true;
  screen().chessNotation->addCheckNotation(color);
  if (isOffline()) playCheckSound();
  showKingGlow();
  chessboard->view->flashCheck();
}

// With both flags down, showKingGlow does no more than hide the glow.
void ChessGameModule::clearCheck() {
  game.whiteKingInCheck = game.blackKingInCheck = false;
  showKingGlow();
}

void ChessGameModule::hideCheck() { chessboard->view->hideCheck(); }

// Under the king that is flagged, if one is.
void ChessGameModule::showKingGlow() {
  Clip& glow = *chessboard->king_red_glow;
  glow.hide();
  for (const Color color : kColors) {
    if (!game.kingInCheck(color)) continue;
    for (const Square king : rules::attackedKings(session.BITBOARD_FULL_PIECE_PLACEMENT, color)) {
      glow.setPos(chessboard->view->at(king).pos());
      glow.show();
    }
  }
}

// A warning, so it sounds even while the other sounds are off.
void ChessGameModule::playCheckSound() const { frontendModule.services().sound.play("check_snd"); }

// Having no legal move ends the match either way; whether the king is attacked decides between
// mate and stalemate. A match that is already over keeps its first result.
void ChessGameModule::testSideToMove() {
  if (isMatchOver()) return;
  if (rules::isKingAttacked(session.BITBOARD_FULL_PIECE_PLACEMENT, currentTurn())) {
    checkForCheckMate(currentTurn());
  } else {
    checkForDraw(currentTurn());
  }
}

bool ChessGameModule::hasLegalMove(Color color) const {
  return std::ranges::any_of(fullPieceList,
                             [=](auto* piece) { return piece->COLOR == color && piece->targets().any(); });
}

// With Black attacked and without a move, whiteWins becomes 1 and isMatchOver() turns true. The
// result and its type are set before matchCheckMate, which builds the popup's header from them.
void ChessGameModule::checkForCheckMate(Color color) {
  if (hasLegalMove(color)) return;
  wins(opposite(color)) = 1;
  screen().chessNotation->addCheckmateNotation(opposite(color));
  gameOverType = GameOverType::CHECKMATE;
  matchCheckMate();
}

// Neither side's wins change here; matchDraw alone makes the match count as over.
void ChessGameModule::checkForDraw(Color color) {
  if (hasLegalMove(color)) return;
  matchDraw = true;
  gameOverType = GameOverType::DRAW;
  matchCheckMate();
}

}  // namespace qelvar
