/*
 * Draws the squares and two sets of edge labels, one for each side at the bottom. The squares are
 * painted directly, while the labels are child clips that can be faded one against the other when
 * the board turns. Both rest on areaOf, which maps a square's column to x and its row to y.
 */
#include "chessgame_module/gameboard/board_art.h"

#include <QPainter>

#include "util/kit.h"

namespace qelvar {

BoardArt::BoardArt(qreal squareSize) : squareSize_(squareSize) {
  setRect({0, 0, kBoardSize * squareSize, kBoardSize * squareSize});
  enablePainting();
  bg1 = addCoordinates("bg1", Color::BLACK);
  bg2 = addCoordinates("bg2", Color::WHITE);
  // The board starts with White at the bottom, so Black's set is hidden.
  bg1->setOpacity(0);
}

QRectF BoardArt::areaOf(Square square) const {
  return {square.col * squareSize_, square.row * squareSize_, squareSize_, squareSize_};
}

QPointF BoardArt::centreOf(Square square) const { return areaOf(square).center(); }

Clip* BoardArt::addCoordinates(const QString& name, Color atBottom) {
  Clip* labels = addGroup(*this, name);
  labels->setTransformOriginPoint(rect().center());
  // Black's set is turned by 180 degrees about the centre; once the board itself has turned by
  // 180, its characters stand upright.
  labels->setRotation(angleFacing(atBottom));

  const auto label = [&](Square square, QChar character, Qt::Alignment corner) {
    const auto style = text::strong(qRound(squareSize_ / 5), corner, theme::kRaised);
    addText(*labels, {}, inset(areaOf(square), squareSize_ / 30, 0), character, style);
  };
  constexpr int kLast = kBoardSize - 1;
  for (int place = 0; place < kBoardSize; ++place) {
    // For White, place 0 gives '8' at the top left and 'a' at the bottom left. For Black the line
    // is 7, giving '1' and 'h', as Black sees those corners.
    const int line = atBottom == Color::WHITE ? place : kLast - place;
    label({place, 0}, QChar('8' - line), Qt::AlignLeft | Qt::AlignTop);
    label({kLast, place}, QChar('a' + line), Qt::AlignRight | Qt::AlignBottom);
  }
  return labels;
}

void BoardArt::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  // Smoothed only in mid-turn: at rest, edges between pixels would blur.
  painter->setRenderHint(QPainter::Antialiasing, std::abs(painter->transform().m12()) > 1e-6);
  painter->fillRect(rect(), theme::kLightSquare);
  for (int index = 0; index < kBoardSize * kBoardSize; ++index) {
    const Square square = Square::fromIndex(index);
    // Only the dark squares go over the light ground. A8 is row 0, column 0, a sum of 0, so it
    // stays light; A1 is row 7, a sum of 7, so it is dark.
    if ((square.row + square.col) % 2 != 0) painter->fillRect(areaOf(square), theme::kDarkSquare);
  }
}

}  // namespace qelvar
