// Turning the board, by the flip button or towards the side to move.

#include "chessgame_module/chess_game_module.h"

namespace qelvar {

void ChessGameModule::flipBoardTo() {
  const bool facesWhite = screen().mc_board_layer->rotation() == angleFacing(Color::WHITE);
  turnBoardTo(angleFacing(facesWhite ? Color::BLACK : Color::WHITE));
}

// Decided when it is due, since the flip button may be pressed in between.
void ChessGameModule::faceSideToMoveSoon() {
  pendingFlip_.cancel();
  pendingFlip_ = after(kHandOff, [this] {
    if (const qreal angle = angleFacing(currentTurn()); angle != orientation()) turnBoardTo(angle);
  });
}

void ChessGameModule::turnBoardTo(qreal angle) {
  chessboard->turnTo(angle);
  for (PieceBase* piece : fullPieceList) {
    piece->setKit(angle);
    piece->tween(ChessBoard::kTurnTime, {.rotation = angle});
  }
}

}  // namespace qelvar
