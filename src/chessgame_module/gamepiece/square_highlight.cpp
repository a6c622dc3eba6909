/*
 * Lights a board square, either as a target to press or as a mere marker. activate ties it to a
 * piece and opens it to touch, and a press then sends that piece here; deactivate undoes this. A
 * marker starts from deactivate, so it takes no press.
 */
#include "chessgame_module/gamepiece/square_highlight.h"

#include "chessgame_module/chess_game_module.h"
#include "util/kit.h"

namespace qelvar {
namespace {

// Each target takes between once and twice this to light up.
constexpr Duration kFadeTime = 250ms;

}  // namespace

SquareHighlightView::SquareHighlightView() : Box(centredAt({}, kSize, kSize), theme::kHighlight, 4) {
  QColor wash = theme::kHighlight;
  wash.setAlphaF(0.55F);
  setFill(wash);
  setOutline(theme::kHighlight.darker(112), 1.5);
}

SquareHighlight::SquareHighlight(Square square) : square(square) {
  add<SquareHighlightView>()->setScale(perPlatform(1.3, 1.7));
  setName(QString::fromStdString(translateIndexToChessPos(square)));
  // Set on the outer clip, so the scale of the light leaves it at a full square.
  setHitArea(centredAt({}, ChessBoardView::squareSize(), ChessBoardView::squareSize()));
  onPress(this, [this] { onTap(); });
  deactivate();
}

void SquareHighlight::activate(PieceBase& pieceObj) {
  activePieceObj = &pieceObj;
  setTouchable(true);
  setOpacity(0);
  show();
  ChessGameModule& match = pieceObj.chessGameModule;
  if (match.settings().SETTINGS_MOVES) tween(kFadeTime + match.randomDelay(kFadeTime), {.alpha = 1});
}

void SquareHighlight::deactivate() {
  activePieceObj = nullptr;
  setTouchable(false);
  killTweens();
  hide();
}

void SquareHighlight::showAsMarker() {
  deactivate();
  // activate may have left the opacity at 0.
  setOpacity(1);
  show();
}

void SquareHighlight::onTap() {
  // While the piece is dragged, onStopDrag decides its move.
  if (!activePieceObj->pieceIsDragging()) activePieceObj->movePiece(square, Landing::GLIDE);
}

}  // namespace qelvar
