// The two ways in which a Jet or a Tank enters the match: deployment and promotion.

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/ui/pawn_promotion_popup.h"
#include "chessgame_module/ui/special_unit_screen.h"
#include "rules/king_safety.h"
#include "rules/targets.h"

namespace qelvar {

// A side's first unit of each type is free, and every further one takes a credit.
std::vector<Piece> ChessGameModule::availableUnits(Color color) {
  // With a Jet on the board, no credit for one, and no Tank out, the list holds just the Tank.
  std::vector<Piece> units;
  for (const Piece type : {Piece::JET, Piece::TANK}) {
    if (!isPieceOnBoard({color, type}) || game.credits({color, type}) > 0) units.push_back(type);
  }
  return units;
}

// How the CPU chooses: no unit is as likely as each of them.
std::optional<Piece> ChessGameModule::drawUnitOrNone(const std::vector<Piece>& units) {
  // The extra lot stands for no unit. With a Jet and a Tank the lots are 0, 1 and 2: 0 gives none,
  // 1 the first unit and 2 the second, each with a chance of one in three.
  const int lot = chance.bounded(static_cast<int>(units.size()) + 1);
  if (lot == 0) return std::nullopt;
  return units[lot - 1];
}

// Whichever branch is taken, the turn still has to be passed. The first two schedule that here,
// while the chooser leaves it to the user's choice, so the turn stays open until a box is ticked.
void ChessGameModule::showSpecialUnitsAvailable(Color color, Square vacated, Mover mover) {
  const std::vector<Piece> units = availableUnits(color);
  if (units.empty() || !settings().SETTINGS_DEPLOY_POPUP_ACTIVE) {
    scheduleTurnChange();
  } else if (mover == Mover::CPU) {
    if (const auto type = drawUnitOrNone(units)) introduceUnit({color, *type}, vacated);
    scheduleTurnChange();
  } else {
    openDeploymentChooser(color, vacated, units);
  }
}

void ChessGameModule::openDeploymentChooser(Color color, Square vacated, const std::vector<Piece>& units) {
  activeDeployPopup = screen().mc_chooser_layer->add<SpecialUnitScreen>(*this, color, vacated);
  chessboard->view->at(vacated).activateForSpecialUnit();
  for (const Piece type : units) {
    type == Piece::JET ? activeDeployPopup->activateJet() : activeDeployPopup->activateTank();
  }
}

void ChessGameModule::showPawnPromotion(Color color, Square square, Mover mover) {
  if (mover == Mover::CPU) {
    // When none is drawn, the pawn stays on its square as a pawn.
    if (const auto type = drawUnitOrNone({Piece::JET, Piece::TANK})) promote({color, *type}, square);
    scheduleTurnChange();
  } else {
    activePromotionPopup =
        screen().mc_chooser_layer->add<PawnPromotionPopup>(color, settings().SETTINGS_CURRENT_KIT);
    activePromotionPopup->selected.connect(this, [this, color, square](Piece type) {
      onPromotionIconSelected({color, type}, square);
    });
  }
}

void ChessGameModule::onPromotionIconSelected(PieceCode choice, Square square) {
  // The promoted unit will stand on the board, and availableUnits would then count it as the
  // side's first of that type. The credit makes up for it: with one Jet from promotion and one
  // credit, a Jet can still be deployed.
  if (isSpecialUnit(choice.type)) ++game.credits(choice);
  promote(choice, square);
  closeChoosers();
  scheduleTurnChange();
}

void ChessGameModule::promote(PieceCode choice, Square square) {
  // The pawn goes first and without delay, because the new unit takes the same square.
  removePieceFromBoardAt(square, 0ms, nullptr);
  introduceUnit(choice, square);
}

// The position is read after the unit is rendered, so the attacks are worked out with it in place.
// If the enemy king was marked as in check but is no longer attacked, the mark is taken back. A
// check is validated here only when the unit itself attacks the king; one that comes solely from
// another piece is left alone.
void ChessGameModule::introduceUnit(PieceCode unit, Square square) {
  const int id = renderSinglePiece(unit, square)->Id;
  const rules::Position now = position();
  const rules::Bitboard checked = rules::attackedKings(now.placement, opposite(unit.color));
  if (checked.empty() && game.kingInCheck(opposite(unit.color))) {
    // The unit blocks the line that the move had opened.
    clearCheck();
    hideCheck();
  }
  addToTurnHistory(TurnHistoryActionVO::newPiece(id, unit, square));
  if ((rules::targetsOf(now, unit, square).attacks & checked).any()) performCheckValidation(unit.color);
}

// Each pointer is emptied before its popup is removed, so calling this with no chooser open, or
// twice in a row, does nothing more. The deployment popup is asked for its square before it goes,
// since that square was lit up along with it.
void ChessGameModule::closeChoosers() {
  if (auto* popup = std::exchange(activeDeployPopup, nullptr)) {
    chessboard->view->at(popup->activeChessPos).deactivateForSpecialUnit();
    popup->remove();
  }
  if (auto* popup = std::exchange(activePromotionPopup, nullptr)) popup->remove();
}

}  // namespace qelvar
