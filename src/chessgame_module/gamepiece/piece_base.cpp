/*
 * Works out where a piece may go and keeps its picture in line with its state. Targets come from
 * the rules, then lose the squares that performCheckVulnerability reports, and the move and touch
 * code later read the two boards left over. On screen, showAt places the piece on its square's
 * highlight, and takeState goes through it after replacing the state.
 */
#include "chessgame_module/gamepiece/piece_base.h"

#include "chessgame_module/chess_game_module.h"
#include "rules/king_safety.h"
#include "rules/targets.h"
#include "util/kit.h"

namespace qelvar {

PieceBase::PieceBase(ChessGameModule& match, PieceCode code)
    : PieceArt(code), PieceState{.COLOR = code.color, .pieceType = code.type}, chessGameModule(match) {
  // The hit area scales with the piece, so it is divided by the resting scale to cover one board
  // square at rest: at 1.25 a square of 50 needs 40 here.
  const qreal square = ChessBoardView::squareSize() / restingScale();
  setHitArea(centredAt({}, square, square));
  setTouchable(false);
  onPress(this, [this](const Touch& touch) { onTouchTap(touch); });
  moved.connect(this, [this](const Touch& touch) { onTouchDrag(touch); });
  released.connect(this, [this](const Touch& touch) { onStopDrag(touch); });
}

void PieceBase::setupCurrentMovesBitBoard(const rules::Position& position) {
  const rules::Targets reach = rules::targetsOf(position, code(), boardPosArray);
  castlingArr.clear();
  for (const rules::Castling& castling : reach.castlings) {
    castlingArr.push_back({castling.kingTo, chessGameModule.pieceAt(castling.rookFrom)->Id, castling.rookTo});
  }
  special_castling = !castlingArr.empty();
  special_en_passant = reach.enPassant;
  updateMoveandAttackBitboards(reach.moves, rules::sparingKings(position.placement, reach.attacks));
}

void PieceBase::updateMoveandAttackBitboards(rules::Bitboard moves, rules::Bitboard attacks) {
  rules::Bitboard unsafe;
  for (const Square target : moves | attacks) {
    if (chessGameModule.performCheckVulnerability(*this, target)) unsafe.set(target);
  }
  moveBitboard = moves - unsafe;
  attackBitboard = attacks - unsafe;
}

void PieceBase::setKit(qreal angle) {
  if (!isSpecialUnit(pieceType)) return;
  const KitType kit = chessGameModule.settings().SETTINGS_CURRENT_KIT;
  showKit(kit, angle == angleFacing(COLOR) ? Facing::NEAR : Facing::FAR);
  if (kit == KitType::DEFAULT && angle != 0) setRotation(angle);
}

void PieceBase::takeState(const PieceState& state) {
  // Replaces only the PieceState part; the two target boards stay old until they are set up again.
  PieceState::operator=(state);
  showAt(boardPosArray);
}

void PieceBase::showAt(Square square) {
  // Running tweens would overwrite the values below; a throw, for one, fades and turns the piece.
  killTweens();
  setVisible(square.onBoard());
  setOpacity(1);
  setScale(restingScale());
  setRotation(chessGameModule.orientation());
  if (square.onBoard()) setPos(highlightAt(square).pos());
}

SquareHighlight& PieceBase::highlightAt(Square square) const {
  return chessGameModule.chessboard->view->at(square);
}

}  // namespace qelvar
