// From one turn to the next: the pending step, the turn change, the history, and who may be touched.

#include <QDateTime>

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/gameboard/chess_notation.h"
#include "chessgame_module/ui/game_turn_ui.h"
#include "runtime/log.h"

namespace qelvar {

// Offline, both colours are played on this device; online, only the user's own.
bool ChessGameModule::isPlayable(Color color) const { return isOffline() || color == myColor; }

// There is one slot for a delayed step, and it must be empty here. The assertion checks that in
// debug builds only, so callers have to make sure that no second step is scheduled while one
// waits.
void ChessGameModule::scheduleStep(Duration delay, Action step) {
  Q_ASSERT(!pendingStep_);
  pendingStep_ = std::move(step);
  stepTimer_ = after(delay, &ChessGameModule::runPendingStep);
}

void ChessGameModule::scheduleTurnChange() {
  scheduleStep(kHandOff, [this] { passTurn(); });
}

// The slot is emptied before the step runs, so the step may itself schedule the next one.
// Cancelling the timer keeps it from firing again for a step that has been run. A step must be
// pending on entry.
void ChessGameModule::runPendingStep() {
  stepTimer_.cancel();
  std::exchange(pendingStep_, nullptr)();
}

// Leaves nothing that could still move a piece, open a chooser or pass the turn.
void ChessGameModule::freezeBoard() {
  // Timer and step go together: a timer left running would call an empty step.
  stepTimer_.cancel();
  pendingStep_ = nullptr;
  if (cpuAI) cpuAI->stop();
  stopTimers();
  closeChoosers();
  deactivateAllPieces();
  hideAllMoveSquares();
}

// Colour and number change first, because the calls below read them through currentTurn and
// currentTurnNumber. The attack bitboards are updated before the side to move is tested. The clock
// to end is that of the other colour, which has just moved.
void ChessGameModule::changeTurnTo(Color color) {
  session.CURRENT_TURN_COLOR = color;
  ++session.CURRENT_TURN_NUMBER;
  debugLog(QStringLiteral("Turn %1: %2 to move").arg(currentTurnNumber()).arg(toQText(color)));
  if (isOffline()) faceSideToMoveSoon();
  updateAllMoveandAttackBitboards();
  testSideToMove();
  endTurnHistoryTurn();
  endTurnTimers(opposite(color));
  openTurn();
}

void ChessGameModule::endTurnHistoryTurn() {
  ++currentTurnIndex_;
  if (isOnline()) {
    // Moving declines a standing offer of a draw.
    ofSide(myColor, record().black_offer_draw_requested, record().white_offer_draw_requested) = 0;
    screen().mc_offer_draw_request_popup->hide();
    sendGameUpdate();
  } else if (cpuAI && currentTurn() == Color::BLACK && !isMatchOver()) {
    cpuAI->play(settings().SETTINGS_CPU_DIFFICULTY);
  }
}

// Gives the side to move its pieces, its turn dot and its clock.
void ChessGameModule::openTurn() {
  // Passing the current number makes the turn widget activate the pieces of the side to move.
  gameTurnUI->updateTurnCount(currentTurnNumber());
  checkGameModeTimers(currentTurn());
  showLastMoves();
}

void ChessGameModule::addToTurnHistory(TurnHistoryActionVO action) {
  action.MOVE_TIME =
      QDateTime::fromMSecsSinceEpoch(scheduler().wallTime().count(), Qt::UTC).toString(Qt::ISODate);
  // A turn's number is its index in the history. At turn 3 with three entries, the first action
  // opens entry 3; later actions of that turn find four entries and join the last. This relies on
  // every turn recording at least one action, or the sizes would no longer match.
  if (std::ssize(turnHistory_) == currentTurnNumber()) turnHistory_.emplace_back();
  screen().chessNotation->addNotation(turnHistory_.back().emplace_back(std::move(action)));
}

void ChessGameModule::removePieceFromBoardAt(Square square, Duration delay, const PieceBase* attacker) {
  if (PieceBase* piece = pieceAt(square)) piece->throwPieceFromBoard(delay, attacker);
}

void ChessGameModule::activateSideToMove() {
  if (!isPlayable(currentTurn()) || isMatchOver()) return;
  for (PieceBase* piece : fullPieceList) {
    piece->COLOR == currentTurn() ? piece->pieceActive() : piece->pieceNotActive();
  }
}

void ChessGameModule::deactivateAllPieces() {
  for (PieceBase* piece : fullPieceList) piece->pieceNotActive();
}

// Only pieces that were touchable are switched off and remembered, so reactivatePiecesFromTempList
// brings back exactly those. With 16 active pieces and one picked, 15 go on the list.
void ChessGameModule::deactivateAllPutOne(int pieceID) {
  for (PieceBase* piece : fullPieceList) {
    if (!piece->activeTouch() || piece->Id == pieceID) continue;
    piece->pieceNotActive();
    tempActivationList_.push_back(piece);
  }
}

void ChessGameModule::reactivatePiecesFromTempList() {
  // The list is emptied as it is read, so a second call reactivates nothing.
  for (PieceBase* piece : std::exchange(tempActivationList_, {})) piece->pieceActive();
}

void ChessGameModule::showValidMoves(PieceBase& piece) {
  hideAllMoveSquares();
  for (const Square square : piece.targets()) chessboard->view->at(square).activate(piece);
}

void ChessGameModule::hideAllMoveSquares() {
  for (SquareHighlight* square : chessboard->view->squares()) square->deactivate();
}

void ChessGameModule::showLastMoves() {
  if (!game.lastBoardMoveArr) return;
  chessboard->view->at(game.lastBoardMoveArr->from).activateForLastMove();
  chessboard->view->at(game.lastBoardMoveArr->to).activateForLastMove();
}

}  // namespace qelvar
