// Shows a recorded turn happening, or being undone. The match's state is in place already and stays as it is.

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

using enum TurnHistoryActionType;

constexpr qreal kUnseenScale = 0.001;
constexpr QPointF kThrow{PieceBase::kThrowDistance, 0};

// The board already holds the turn's outcome, so the piece is first put back on the starting
// square and then travels to the position of the target square's view.
void glide(PieceBase& piece, Square from, Square to) {
  piece.showAt(from);
  piece.raise();
  piece.tween(kReplayTime, {.pos = piece.chessGameModule.chessboard->view->at(to).pos()});
  piece.chessGameModule.playSound("whoosh_slide");
}

// The piece is destroyed only when the tween completes, and the callback holds it by reference, so
// it must stay alive until then.
void flyOff(PieceBase& piece, Square from) {
  piece.showAt(from);
  piece.tween(kReplayTime, {.pos = piece.pos() + kThrow,
                            .rotation = PieceBase::kThrowRotation,
                            .onComplete = [&piece] { piece.destroyPiece(); }});
  piece.chessGameModule.playSound("wood_fall");
  piece.chessGameModule.vibrateAfter(kReplayTime);
}

// The order matters. After showAt the piece stands where it has to end, and the tween takes its
// goals from that pose. Only then is the piece moved to the thrown pose, turned and made
// transparent. Were it displaced first, the goals would be the thrown pose itself.
void flyBack(PieceBase& piece, Square to) {
  piece.showAt(to);
  piece.tween(kReplayTime,
              {.pos = piece.pos(), .rotation = piece.rotation(), .alpha = 1, .delay = kReplayTime / 2});
  piece.setPos(piece.pos() + kThrow);
  piece.setRotation(PieceBase::kThrowRotation);
  piece.setOpacity(0);
  piece.chessGameModule.playSound("wood_fall");
}

void resize(PieceBase& piece, Square square, qreal from, qreal to) {
  piece.showAt(square);
  piece.setScale(from);
  piece.tween(kReplayTime, {.scale = to});
}

// The actions of that turn, each with its piece.
auto castOf(const ChessGameModule& match, int turn) {
  std::vector<std::pair<const TurnHistoryActionVO*, PieceBase*>> cast;
  // A turn outside the history gives an empty cast, so the replay then does nothing.
  if (turn < 0 || turn >= std::ssize(match.turnHistory())) return cast;
  for (const TurnHistoryActionVO& action : match.turnHistory()[turn]) {
    PieceBase* piece = match.pieceWithId(action.PIECE_ID);
    // An action is skipped when no piece has its id, or when the piece with that id now has
    // another code than the one recorded.
    if (piece && piece->code() == action.PIECE_TYPE) cast.emplace_back(&action, piece);
  }
  return cast;
}

}  // namespace

void ChessGameModule::changeGameTurnForward(int turn) {
  for (const auto& [action, piece] : castOf(*this, turn)) {
    switch (*action->ACTION) {
      case MOVE: glide(*piece, action->from(), action->to()); break;
      case CAPTURE: flyOff(*piece, action->from()); break;
      case NEW_PIECE: resize(*piece, action->to(), kUnseenScale, PieceBase::restingScale()); break;
    }
  }
}

void ChessGameModule::changeGameTurnBack(int turn) {
  hideAllMoveSquares();
  auto cast = castOf(*this, turn);
  std::ranges::reverse(cast);  // a promoted pawn comes back before it steps back
  for (const auto& [action, piece] : cast) {
    switch (*action->ACTION) {
      // Undoing swaps the ends: a move recorded from A to B glides from B to A.
      case MOVE: glide(*piece, action->to(), action->from()); break;
      case CAPTURE: flyBack(*piece, action->from()); break;
      case NEW_PIECE: resize(*piece, action->to(), PieceBase::restingScale(), kUnseenScale); break;
    }
  }
}

}  // namespace qelvar
