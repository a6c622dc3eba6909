// The board container of a match: the match screen, and the board in it.
#pragma once

#include "chessgame_module/gameboard/chess_board_ui_view.h"

namespace qelvar {

class ChessGameModule;

class ChessBoard : public Clip {
 public:
  explicit ChessBoard(ChessGameModule& chessModule)
      : chessBoardModule(chessModule), ui_view(add<ChessBoardUIView>(*this)) {
    ui_view->setY(-180);
  }

  ChessGameModule& chessBoardModule;
  ChessBoardUIView* ui_view;
};

}  // namespace qelvar
