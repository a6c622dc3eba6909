// Picking a piece up, dragging it and dropping it.

#include <QLineF>

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

// A touch this short only shows the targets, for a second touch to choose from.
constexpr Duration kLongestTap = 250ms;
constexpr qreal kSnapDistance = 50;

}  // namespace

void PieceBase::pieceActive() { setTouchable(isOnBoard()); }

void PieceBase::pieceNotActive() {
  setTouchable(false);
  if (!pieceIsDragging()) return;
  letGo();
  putBack();
  chessGameModule.forgetTempList();
}

void PieceBase::onTouchTap(const Touch& touch) {
  if (pieceIsDragging()) return;  // a second finger
  raise();
  // The finger's id marks the drag as its own; through isHeldBy, moves and releases of other
  // fingers count for nothing.
  grip_ = Grip{touch.id, scheduler().now()};
  chessGameModule.deactivateAllPutOne(Id);
  startDrag(touch, {{}, metrics().stage});
  // Must run before showValidMoves and nearestTarget use the piece's boards, which may date from
  // an earlier position.
  setupCurrentMovesBitBoard(chessGameModule.position());
  chessGameModule.showValidMoves(*this);

  Clip& spotlight = *chessGameModule.chessboard->placementSpotlight;
  spotlight.setPos(pos());
  spotlight.show();
  chessGameModule.playSound("whoosh");
}

void PieceBase::onTouchDrag(const Touch& touch) {
  if (!isHeldBy(touch)) return;
  setScale(liftedScale());
  const auto target = nearestTarget(pos());
  // Within reach of a target the spotlight jumps to it, otherwise it follows the piece.
  chessGameModule.chessboard->placementSpotlight->setPos(target ? highlightAt(*target).pos() : pos());
}

void PieceBase::onStopDrag(const Touch& touch) {
  if (!isHeldBy(touch)) return;
  const bool isTap = scheduler().now() - grip_->tapDelay <= kLongestTap;
  // Measured from the spotlight and not the piece: a square it has snapped to is at distance 0, so
  // the drop takes the square last lit.
  const auto target = nearestTarget(chessGameModule.chessboard->placementSpotlight->pos());
  // Ending the drag first keeps pieceNotActive, if the move turns this piece off, from putting it
  // back.
  letGo();
  chessGameModule.reactivatePiecesFromTempList();
  if (target && !isTap) {
    movePiece(*target, Landing::SET_DOWN);
  } else {
    putBack();
  }
}

// At equal distances an empty square wins over a capture.
std::optional<Square> PieceBase::nearestTarget(QPointF point) const {
  std::optional<Square> nearest;
  qreal best = kSnapDistance;
  for (const rules::Bitboard board : {moveBitboard, attackBitboard}) {
    for (const Square square : board) {
      const SquareHighlight& highlight = highlightAt(square);
      const qreal distance = QLineF(point, highlight.pos()).length();
      // The limit shrinks with each find, and an equal distance fails, so with two squares at 20
      // the first one stays. The piece must also overlap the square.
      if (distance >= best || !overlaps(highlight)) continue;
      nearest = square;
      best = distance;
    }
  }
  return nearest;
}

void PieceBase::letGo() {
  grip_.reset();
  stopDrag();
  chessGameModule.chessboard->placementSpotlight->hide();
}

void PieceBase::putBack() {
  setPos(highlightAt(boardPosArray).pos());
  setScale(restingScale());
}

}  // namespace qelvar
