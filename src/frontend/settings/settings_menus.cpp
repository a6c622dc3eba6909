/*
 * Lists two menus and acts on the tapped row. The enums serve both as row indices and as the cases
 * of the handlers, so a new row has to appear in both places. The main menu takes itself down
 * whichever row is tapped, while the notation list stays up until Back and stores a choice at
 * once.
 */
#include "frontend/settings/settings_menus.h"

#include "frontend/sidebar_menu.h"

namespace qelvar {
namespace {

enum SettingsRow { SETTINGS_TITLE, KITS, CHESS_NOTATION, SIGN_OUT };
enum NotationRow { BACK, FIGURINE_NOTATION, LONG_NOTATION };

}  // namespace

SettingsMainScreen::SettingsMainScreen(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideSettingsMainScreen) {
  createList();
  addTitleRow("Settings", SETTINGS_TITLE)->bar->mc_back_arrow->show();
  addMenuRow("Kits", KITS, "kit");
  addMenuRow("Chess Notation", CHESS_NOTATION, "notation");
  addMenuRow("Sign Out", SIGN_OUT, "sign-out");
}

void SettingsMainScreen::handlelistItemSelected(ListRow& row) {
  removeList();
  leave();
  switch (static_cast<SettingsRow>(row.index)) {
    case SETTINGS_TITLE: return frontendModule.showHomeScreen();
    case KITS: return frontendModule.showKitsScreen();
    case CHESS_NOTATION: return frontendModule.showChessNotationSettingsScreen();
    case SIGN_OUT: return signOut();
  }
}

// Runs from the row handler, so the list has been removed and the screen hidden before this
// starts.
void SettingsMainScreen::signOut() {
  frontendModule.services().credentials.clear();
  // The sidebar drops its press handlers ahead of the sign-out, so its buttons can no longer
  // navigate.
  frontendModule.sidebarMenuScreen->clean();
  frontendModule.signOut();
  frontendModule.hidePasswordPrompt();
  frontendModule.showStartScreen();
}

ChessNotationSettingsScreen::ChessNotationSettingsScreen(FrontendModule& frontend)
    : ListScreen(frontend, &FrontendModule::hideChessNotationSettingsScreen) {
  createList();
  addBackRow("Back", BACK);
  addBarRow(BarColor::GRAY, FIGURINE_NOTATION)->bar->mc_header_left_align->setText("Figurine Notation");
  addBarRow(BarColor::GRAY, LONG_NOTATION)->bar->mc_header_left_align->setText("Qelvar English Notation");
  // Any stored value other than FIGURINE marks the long notation.
  markChoice(frontend.SETTINGS_NOTATION_TYPE == NotationType::FIGURINE ? FIGURINE_NOTATION : LONG_NOTATION);
}

void ChessNotationSettingsScreen::handlelistItemSelected(ListRow& row) {
  if (row.index == BACK) {
    removeList();
    leave();
    return frontendModule.showSettingsMainScreen();
  }
  markChoice(row.index);
  // Back has returned above, so row 1 stores FIGURINE and row 2 stores LONG.
  frontendModule.SETTINGS_NOTATION_TYPE =
      row.index == FIGURINE_NOTATION ? NotationType::FIGURINE : NotationType::LONG;
}

}  // namespace qelvar
