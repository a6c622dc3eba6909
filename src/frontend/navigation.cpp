// Opening the screens, and the way home.

#include "frontend/account/login_screen.h"
#include "frontend/account/registration_screen.h"
#include "frontend/account/start_screen.h"
#include "frontend/frontend_module.h"
#include "frontend/lobby/games_screen.h"
#include "frontend/lobby/home_screen.h"
#include "frontend/lobby/offline_screens.h"
#include "frontend/lobby/online_screen.h"
#include "frontend/settings/kits_screen.h"
#include "frontend/settings/settings_menus.h"
#include "frontend/settings/settings_screen.h"
#include "frontend/sidebar_menu.h"
#include "frontend/tutorial/tutorial_main.h"
#include "frontend/tutorial/tutorial_screen.h"

namespace qelvar {

void FrontendModule::showStartScreen() {
  // showHomeScreen() brings the header back.
  hideHeader();
  present(startScreenModule, {});
}

void FrontendModule::showLoginScreen() {
  bg_back->show();
  bg_back_bleed->show();
  present(loginModule, {});
}

void FrontendModule::showRegistrationScreen() { present(registerModule, {}); }

void FrontendModule::showSidebarMenuScreen() {
  constexpr qreal kSidebarTop = 70;
  // The holder keeps the menu, so that the way home, closeMatch() and keepSidebarOnTop() can reach
  // it later.
  sidebarMenuScreen.keep(add<SidebarMenu>(*this))->setY(kSidebarTop);
}

void FrontendModule::showHomeScreen() {
  showHeader();
  presentScreen(homeScreenModule);
  // Coming home again starts no second poll, because the call returns at once while the timer is
  // pending.
  startNotificationPoll();
}

void FrontendModule::showOnlineScreen() { presentScreen(onlineScreenModule); }
void FrontendModule::showGamesScreen() { presentScreen(gamesScreenModule); }
void FrontendModule::showGameTypesScreen() { presentScreen(gameTypesModule); }
void FrontendModule::showArenaScreen() { presentScreen(arenaScrenModule); }
// LabScreen is a plain Clip and not a Screen, so it gets its position here, and screens(), and
// with it coverScreens(), passes it by.
void FrontendModule::showLabScreen() { present(labScreenModule, kScreenPosition); }
void FrontendModule::showSettingsMainScreen() { presentScreen(settingsMainScreen); }
void FrontendModule::showChessNotationSettingsScreen() { presentScreen(chessNotationSettingsScreen); }
void FrontendModule::showSettings() { present(settingsModule, {}); }
void FrontendModule::showKitsScreen() { presentScreen(kitsScreen); }
void FrontendModule::showTutorialMainScreen() { presentScreen(tutorialMainScreen); }

void FrontendModule::showTutorialScreen(const QString& tutorialName) {
  presentScreen(tutorialScreen, tutorialName);
}

// Takes the online screen down as well, which is why onHomeIconTap() does not name that one.
void FrontendModule::hideArenaScreen() {
  arenaScrenModule.hide();
  hideOnlineScreen();
}

void FrontendModule::onHomeIconTap() {
  hideGameTypesScreen();
  hideArenaScreen();
  hideLabScreen();
  hidePasswordPrompt();
  // Has to come before showHomeScreen(), or it would kill the screen that was just opened.
  if (homeScreenModule) homeScreenModule->killScreen();
  showHomeScreen();
  if (sidebarMenuScreen) sidebarMenuScreen->markButton(*sidebarMenuScreen->mc_home_icon);
  // Does nothing when no match is open, so the icon works from the menus and from a game alike.
  closeMatch();
}

void FrontendModule::onSettingsTap() { settingsModule.isShown() ? hideSettings() : showSettings(); }

// Keeps the order of childClips(). screenNamed() relies on that when it searches from the back to
// meet the topmost screen first.
std::vector<Screen*> FrontendModule::screens() const {
  std::vector<Screen*> found;
  for (Clip* child : childClips()) {
    if (auto* screen = dynamic_cast<Screen*>(child)) found.push_back(screen);
  }
  return found;
}

// The active screen may be off the display already; of the others, the topmost counts.
Screen* FrontendModule::screenNamed(const QString& screenName) const {
  // An empty name asks for no screen, and must not match one that happens to have an empty name.
  if (screenName.isEmpty()) return nullptr;
  std::vector<Screen*> candidates = screens();
  // Added last, so that the backward search meets it first: with children A and B and the active
  // screen C, the order is C, B, A. If C is also a child it is listed twice, which does no harm,
  // as the search ends at the first match.
  if (activeScreen) candidates.push_back(activeScreen);
  const auto found =
      std::ranges::find(candidates.rbegin(), candidates.rend(), screenName, &Screen::screenName);
  return found == candidates.rend() ? nullptr : *found;
}

// A screen that a match was opened over is still there afterwards. Screens share one backdrop, so it would
// show through the next one.
void FrontendModule::coverScreens() {
  for (Screen* screen : screens()) screen->hide();
}

void FrontendModule::keepSidebarOnTop() {
  // Raising puts the menu above screens that were added after it. A closed menu is left where it
  // is.
  if (sidebarMenuScreen && !sidebarMenuScreen->isClosed()) sidebarMenuScreen->raise();
}

}  // namespace qelvar
