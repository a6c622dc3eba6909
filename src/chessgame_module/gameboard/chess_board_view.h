// The board of a match, with its 64 squares. The pieces are added to it as children.
#pragma once

#include <array>

#include "chessgame_module/gameboard/board_art.h"
#include "chessgame_module/gamepiece/square_highlight.h"
#include "runtime/metrics.h"

namespace qelvar {

class ChessBoardView : public Clip {
 public:
  static qreal squareSize() { return metrics().stage.width() / kBoardSize; }
  // The middle of the board, in the view's own coordinates.
  static QPointF centre() { return perPlatform(QPointF(240, 280), QPointF(320, 380)); }

  ChessBoardView();

  SquareHighlight& at(Square square) const;
  const auto& squares() const { return squares_; }

  // Fades the check icon in, and out again a little later.
  void flashCheck();
  void hideCheck();

  BoardArt* gameboard_bg = nullptr;
  Clip* check_icon;

 private:
  std::array<SquareHighlight*, kBoardSize * kBoardSize> squares_;
  Task hidingCheck_;
};

}  // namespace qelvar
