/*
 * Turns the user's choice in the deployment chooser into a unit on the vacated square, or into
 * none, and then passes the turn. "None" is on offer from the start, while the other two wait to
 * be activated. A tap only schedules its effect as the match's pending step, so the tick can be
 * seen first. Freezing the board drops that step before it closes the chooser.
 */
#include "chessgame_module/ui/special_unit_screen.h"

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

constexpr qreal kY = 240;
// How long the tick shows before the choice takes effect.
constexpr Duration kChoiceDelay = 500ms;

}  // namespace

SpecialUnitScreen::SpecialUnitScreen(ChessGameModule& chessModule, Color color, Square vacated)
    : Chooser(kY, "Deploy a Unit?", color, chessModule.settings().SETTINGS_CURRENT_KIT, std::nullopt),
      chessGameModule(chessModule),
      activeChessPos(vacated) {
  offer(std::nullopt, [this] { onNoneTap(); });
}

void SpecialUnitScreen::activateJet() {
  offer(Piece::JET, [this] { onJetTap(); });
}

void SpecialUnitScreen::activateTank() {
  offer(Piece::TANK, [this] { onTankTap(); });
}

void SpecialUnitScreen::onJetTap() {
  chessGameModule.scheduleStep(kChoiceDelay, [this] { addUnit(Piece::JET); });
}

void SpecialUnitScreen::onTankTap() {
  chessGameModule.scheduleStep(kChoiceDelay, [this] { addUnit(Piece::TANK); });
}

void SpecialUnitScreen::onNoneTap() {
  chessGameModule.scheduleStep(kChoiceDelay, [this] { closeWindow(); });
}

void SpecialUnitScreen::addUnit(Piece unitType) {
  const PieceCode unit{color(), unitType};
  // A credit is taken only if there is one, so the count doesn't fall below zero.
  if (int& credits = chessGameModule.game.credits(unit); credits > 0) --credits;
  chessGameModule.introduceUnit(unit, activeChessPos);
  // Comes last, since it removes this screen.
  closeWindow();
}

void SpecialUnitScreen::closeWindow() {
  chessGameModule.closeChoosers();
  chessGameModule.passTurn();
}

}  // namespace qelvar
