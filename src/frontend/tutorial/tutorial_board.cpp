/*
 * Shows a board on which one drag at a time answers the script. A piece must be placed before
 * activatePiece can make it draggable and show the highlights of its valid moves; lift then ties
 * it to the finger, and drop compares it with the shown targets. A hit snaps the piece to the
 * square, hides the highlights and emits targetFound.
 */
#include "frontend/tutorial/tutorial_board.h"

#include "chessgame_module/gamepiece/piece_art.h"
#include "chessgame_module/gamepiece/square_highlight.h"
#include "util/kit.h"

namespace qelvar {
namespace {

constexpr qreal kSquareSize = kPageWidth / kBoardSize;
constexpr qreal kLiftedScale = 1.5;

// A lifted piece is wider than a square, so a target's own area is only its middle: otherwise a drop right on
// one target would also overlap its neighbours, and land on whichever is listed first.
constexpr QRectF kTargetArea = centredAt({}, 4, 4);

}  // namespace

TutorialBoard::TutorialBoard(const QRectF& reach) : BoardArt(kSquareSize), reach_(reach) {
  // The loop variable is a reference into squares_, so assigning to it fills the array in the
  // order of the square indexes.
  for (int index = 0; Clip * &clip : squares_) {
    const Square square = Square::fromIndex(index++);
    clip = addGroup(*this, QString::fromStdString(translateIndexToChessPos(square)), centreOf(square));
    clip->setRect(kTargetArea);
    clip->add<SquareHighlightView>()->setScale(kSquareSize / SquareHighlightView::kSize);
    clip->hide();
  }
}

void TutorialBoard::placePiece(const script::NewPiece& newPiece) {
  Clip* piece = add<PieceArt>(newPiece.code);
  piece->setName("id" + newPiece.id);
  piece->setPos(centreOf(newPiece.square));
  pieces_[newPiece.id] = {piece, newPiece.validMoves};
}

void TutorialBoard::activatePiece(const QString& id) {
  const auto entry = pieces_.find(id);
  if (entry == pieces_.end()) return;
  Clip* piece = entry->second.piece;
  // The earlier handler goes first, so a piece activated twice is still lifted once per press.
  piece->offPress(this);
  piece->onPress(this, [this, piece](const Touch& touch) { lift(*piece, touch); });
  for (const Square square : entry->second.validMoves) {
    targets_.emplace_back(squares_.at(square.index()))->show();
  }
}

void TutorialBoard::deletePiece(const QString& id) {
  if (const auto entry = pieces_.extract(id)) entry.mapped().piece->remove();
}

void TutorialBoard::lift(Clip& piece, const Touch& touch) {
  piece.setScale(kLiftedScale);
  piece.raise();
  piece.setPos(mapFromScene(touch.pos));
  piece.startDrag(touch, reach_);
  piece.setTouchable(false);
  piece.released.connect(this, [this, &piece, finger = touch.id](const Touch& release) {
    // The release of another finger does not end the drag.
    if (release.id == finger) drop(piece);
  });
  pieceLifted();
}

void TutorialBoard::drop(Clip& piece) {
  piece.released.disconnect(this);
  piece.stopDrag();
  piece.setTouchable(true);

  const auto hit = std::ranges::find_if(targets_, [&piece](const Clip* target) {
    return piece.stageBounds().intersects(target->mapRectToScene(target->rect()));
  });
  // After a miss the piece stays where it fell, still enlarged, and the targets stay up for
  // another try.
  if (hit == targets_.end()) return;
  piece.setPos((*hit)->pos());
  piece.setScale(1);
  // The list is emptied before targetFound is emitted, so a handler that activates another piece
  // starts with no old targets.
  for (Clip* target : std::exchange(targets_, {})) target->hide();
  targetFound();
}

}  // namespace qelvar
