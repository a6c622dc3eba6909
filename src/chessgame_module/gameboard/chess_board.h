// The board container of a match: the match screen, the board in it, and the turning of that board.
#pragma once

#include "chessgame_module/gameboard/chess_board_ui_view.h"
#include "chessgame_module/gameboard/chess_board_view.h"

namespace qelvar {

class ChessGameModule;

class ChessBoard : public Clip {
 public:
  static constexpr Duration kTurnTime = 1s;

  explicit ChessBoard(ChessGameModule& chessModule);

  // Moves the board layer's origin to the board's centre, so that the board turns in place.
  void offSetChessboardElements();
  // The angle at which the board stands, or will stand once it has turned.
  qreal orientation() const { return orientation_; }
  // Turns all but the pieces, from wherever an earlier turn has got to.
  void turnTo(qreal angle);

  void showClock();
  void updateClock(Color color, const QString& clock_text);

  ChessGameModule& chessBoardModule;
  ChessBoardView* view;
  ChessBoardUIView* ui_view;
  Clip* placementSpotlight;
  Clip* king_red_glow;

 private:
  void fadePanels(qreal alpha);
  void seatPanels();

  qreal orientation_ = 0;
  qreal panelsOrientation_ = 0;
  Task seatingPanels_;
};

}  // namespace qelvar
