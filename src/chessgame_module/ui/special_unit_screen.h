// The deployment chooser: a Jet, a Tank or nothing for the square that a piece has just left.
#pragma once

#include "chessgame_module/ui/chooser.h"
#include "enums/square.h"

namespace qelvar {

class ChessGameModule;

class SpecialUnitScreen : public Chooser {
 public:
  SpecialUnitScreen(ChessGameModule& chessModule, Color color, Square vacated);

  // Until then, only "None" can be chosen.
  void activateJet();
  void activateTank();

  ChessGameModule& chessGameModule;
  const Square activeChessPos;

 private:
  void onJetTap();
  void onTankTap();
  void onNoneTap();
  void addUnit(Piece unitType);
  void closeWindow();
};

}  // namespace qelvar
