/*
 * Fills the offline menus and turns a tapped row into a match or another menu. Each menu adds rows
 * under fixed indexes, and handlelistItemSelected() maps an index back to its action. Choices that
 * start a match go through OfflineMenu::start(), which clears the menu away first. The lab screen
 * stands apart, with a single button and no list.
 */
#include "frontend/lobby/offline_screens.h"

#include "frontend/lobby/online_modes.h"
#include "frontend/views/decoration.h"

namespace qelvar {
namespace {

// The values are row indexes. CLASSIC_GAME to GAME_OF_24 must follow the order of kOnlineModes,
// since the constructor numbers those rows by counting up.
enum GameTypeRow { GAME_TYPES_TITLE, CLASSIC_GAME, BLITZ_GAME, GAME_OF_24, COMPUTER_GAME };
enum ArenaRow { ARENA_TITLE, PLAY_WITH_FRIEND, PLAY_VS_CPU };

constexpr qreal kArenaTitleHeight = 64;
constexpr QColor kComingSoonGreen{0x4A, 0xDE, 0x80};

bool hasComputerRow() { return CURRENT_PLATFORM == Platform::ANDROID; }

}  // namespace

OfflineMenu::OfflineMenu(FrontendModule& frontend, HideOperation hideOperation)
    : ListScreen(frontend, hideOperation) {
  addLineUp(*addPage(*this, kOnStage), metrics().page().bottom() - 120);
  // The list has to exist before a derived constructor adds rows to it, and C++ runs this base
  // constructor first.
  createList();
}

void OfflineMenu::start(GameMode mode, NetworkGameMode networkMode) {
  removeList();
  leave();
  // A match that is still open needs no closing here, as startMatch() does that itself.
  frontendModule.startMatch({.GAME_MODE = mode, .NETWORK_GAME_MODE = networkMode});
}

GamesTypesScreen::GamesTypesScreen(FrontendModule& frontend)
    : OfflineMenu(frontend, &FrontendModule::hideGameTypesScreen) {
  addTitleRow("Game Types", GAME_TYPES_TITLE)->bar->mc_back_arrow->show();
  // Counts 1, 2, 3 for Classic, Blitz and :24, which leaves 4 for the computer row added below.
  for (int index = CLASSIC_GAME; const OnlineMode& mode : kOnlineModes) {
    addMenuRow(mode.label, index++, mode.icon);
  }
  // The row is added on every platform; where it cannot be used, its right corner says so.
  TextField* note = addMenuRow("Computer", COMPUTER_GAME, "cpu")->bar->mc_header_right_corner;
  if (hasComputerRow()) return;
  note->setText("Coming Soon");
  note->setColor(kComingSoonGreen);
}

void GamesTypesScreen::handlelistItemSelected(ListRow& row) {
  switch (static_cast<GameTypeRow>(row.index)) {
    case GAME_TYPES_TITLE: return onBackButtonTap();
    case CLASSIC_GAME: return onFreeBoardTap();
    case BLITZ_GAME: return onBlitzTap();
    case GAME_OF_24: return on24Tap();
    case COMPUTER_GAME:
      // Elsewhere the row shows "Coming Soon", and a tap on it does nothing.
      if (hasComputerRow()) onCPUButtonTap();
  }
}

void GamesTypesScreen::onBackButtonTap() {
  removeList();
  frontendModule.showArenaScreen();
  // This menu stays for half a second after the arena has been opened, and only then removes
  // itself.
  after(500ms, [this] { remove(); });
}

ArenaScreen::ArenaScreen(FrontendModule& frontend) : OfflineMenu(frontend, &FrontendModule::hideArenaScreen) {
  addBarRow(BarColor::BLACK, ARENA_TITLE, kArenaTitleHeight)->bar->mc_header->setText("Play Offline");
  addMenuRow("Play with Friend", PLAY_WITH_FRIEND, "two-players");
  addMenuRow("Play vs. CPU", PLAY_VS_CPU, "cpu");
}

void ArenaScreen::handlelistItemSelected(ListRow& row) {
  if (row.index == PLAY_VS_CPU) return onCPUButtonTap();
  // The title row has an index too, and a tap on it must not open the next menu.
  if (row.index != PLAY_WITH_FRIEND) return;
  removeList();
  leave();
  frontendModule.showGameTypesScreen();
}

LabScreen::LabScreen(FrontendModule& frontend)
    : movement_tests(addButton(*addPage(*this, Screen::kOnStage), "movement_tests",
                               centredAt(metrics().page().center(), 288, theme::kButtonHeight),
                               "Movement Tests", ButtonKind::PRIMARY, "lab")),
      frontendModule_(frontend) {
  movement_tests->onPress(this, [this] { onMovementTestTap(); });
}

void LabScreen::onMovementTestTap() {
  frontendModule_.hideLabScreen();
  frontendModule_.startMatch({.GAME_MODE = GameMode::LAB, .LAB_TYPE = LabType::MOVEMENT_TEST});
}

}  // namespace qelvar
