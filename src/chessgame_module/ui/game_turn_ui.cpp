/*
 * Keeps a turn number on view and steps it back and forth between 1 and the match's current turn.
 * Each step has the match replay or undo the actions of one turn, then rests the buttons. Setting
 * the number also decides which pieces can be touched: those of the side to move on the current
 * turn, and none on an earlier one.
 */
#include "chessgame_module/ui/game_turn_ui.h"

#include "chessgame_module/chess_game_module.h"

namespace qelvar {

GameTurnUI::GameTurnUI(ChessGameModule& chessGameModule)
    : match_(chessGameModule),
      turnNumber_(addText(*this, "turnNumber", {48, -12, 52, 24}, {}, text::figures(18, Qt::AlignHCenter))) {
  addIconButton(*this, "turnBack", "chevron-left", {24, 0})->onPress(this, [this] { stepBack(); });
  addIconButton(*this, "turnForward", "chevron-right", {124, 0})->onPress(this, [this] { stepForward(); });
  setPos(166, 747);
  hide();
}

void GameTurnUI::updateTurnCount(int turn) {
  turn_ = turn;
  turnNumber_->setText(QString::number(turn));
  if (turn == match_.currentTurnNumber()) {
    match_.activateSideToMove();
  } else {
    match_.deactivateAllPieces();
  }
  for (const Color color : kColors) {
    match_.screen().panelsOf(color).statusBar->showTurnDot(match_.session.GAME_MODE,
                                                           color == match_.currentTurn());
  }
}

void GameTurnUI::stepBack() {
  if (turn_ > 1) {
    // The number drops first, because the actions to undo are those of the turn stepped back to.
    // From 5, the view goes to 4 and entry 4 is undone; stepping forward replays entry 4 and then
    // shows 5.
    updateTurnCount(turn_ - 1);
    match_.changeGameTurnBack(turn_);
  }
  restButtons();
}

void GameTurnUI::stepForward() {
  if (turn_ < match_.currentTurnNumber()) {
    match_.changeGameTurnForward(turn_);
    updateTurnCount(turn_ + 1);
  }
  restButtons();
}

// Keeps a second step from starting while the pieces of the first are still moving.
void GameTurnUI::restButtons() {
  setTouchable(false);
  after(kReplayTime, [this] { setTouchable(true); });
}

}  // namespace qelvar
