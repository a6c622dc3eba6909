// The turn widget. It keeps the turn dots and the touchable pieces in step with the turn on view, and can
// step through the turns played; the match keeps it hidden.
#pragma once

#include "runtime/text_field.h"

namespace qelvar {

class ChessGameModule;

class GameTurnUI : public Clip {
 public:
  explicit GameTurnUI(ChessGameModule& chessGameModule);

  void updateTurnCount(int turn);

 private:
  void stepBack();
  void stepForward();
  void restButtons();

  ChessGameModule& match_;
  TextField* turnNumber_;
  int turn_ = 0;
};

}  // namespace qelvar
