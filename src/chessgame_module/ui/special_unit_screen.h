// The deployment chooser: a Jet, a Tank or nothing for the square that a piece has just left.
#pragma once

#include "chessgame_module/ui/chooser.h"
#include "enums/square.h"

namespace qelvar {

class ChessGameModule;

class SpecialUnitScreen : public Chooser {
 public:
  SpecialUnitScreen(ChessGameModule& chessModule, Color color, Square vacated,
                    const std::vector<Piece>& units);

  ChessGameModule& chessGameModule;
  const Square activeChessPos;

 private:
  void addUnit(PieceCode unit);
  void closeWindow();
};

}  // namespace qelvar
