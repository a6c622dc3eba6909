#include "chessgame_module/ui/special_unit_screen.h"

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

constexpr qreal kY = 240;
// How long the tick shows before the choice takes effect.
constexpr Duration kChoiceDelay = 500ms;

}  // namespace

SpecialUnitScreen::SpecialUnitScreen(ChessGameModule& chessModule, Color color, Square vacated,
                                     const std::vector<Piece>& units)
    : Chooser(kY, "Deploy a Unit?", color, chessModule.settings().SETTINGS_CURRENT_KIT),
      chessGameModule(chessModule),
      activeChessPos(vacated) {
  for (const Piece type : {Piece::JET, Piece::TANK}) {
    if (std::ranges::find(units, type) == units.end()) {
      withhold(type);
      continue;
    }
    offer(type, [this, unit = PieceCode{color, type}] {
      chessGameModule.scheduleStep(kChoiceDelay, [this, unit] { addUnit(unit); });
    });
  }
  offer(std::nullopt, [this] { chessGameModule.scheduleStep(kChoiceDelay, [this] { closeWindow(); }); });
}

void SpecialUnitScreen::addUnit(PieceCode unit) {
  if (int& credits = chessGameModule.game.credits(unit); credits > 0) --credits;
  chessGameModule.introduceUnit(unit, activeChessPos);
  closeWindow();
}

void SpecialUnitScreen::closeWindow() {
  chessGameModule.closeChoosers();
  chessGameModule.passTurn();
}

}  // namespace qelvar
