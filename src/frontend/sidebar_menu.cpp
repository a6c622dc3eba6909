/*
 * Slides the navigation panel in and out and opens what the tapped button stands for. `entries`
 * pairs the buttons with frontend methods, and wiring, marking and letting go all run over that
 * table. A toggle is taken only when the panel is fully open or closed; the end of the slide's
 * tween settles the state again. The app's menu icon and, in a match, the match screen's icon
 * change their drawings together, because both are reached through `menuIcons`.
 */
#include "frontend/sidebar_menu.h"

#include "chessgame_module/chess_game_module.h"
#include "frontend/screen.h"
#include "frontend/views/views.h"
#include "widgets/dynamic_flag.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr Duration kSlideTime = 500ms;
constexpr Duration kBackdropLingers = 100ms;
constexpr qreal kOpenInApp = -30;
constexpr qreal kOpenInMatch = 0;

qreal closedX() { return perPlatform(-432, -582); }

// Sets the opacities at once. Running tweens are stopped first, since a fade still under way would
// overwrite them.
void showDrawings(const Clip& menuIcon, qreal arrow, qreal lines) {
  for (const auto& [name, alpha] : {std::pair{"arrow", arrow}, std::pair{"lines", lines}}) {
    Clip* drawing = menuIcon.find(name);
    drawing->killTweens();
    drawing->setOpacity(alpha);
  }
}

void showMark(const Clip& button, const QString& label) {
  // A button without a `bg` drawing has nothing to mark and is passed over.
  if (Clip* bg = button.find("bg")) bg->gotoLabel(label);
}

}  // namespace

SidebarMenu::SidebarMenu(FrontendModule& frontend, ChessBoardUIView* chessBoardUIView)
    : _frontendModule(frontend), _chessBoardUIView(chessBoardUIView) {
  view = buildLayout<SidebarMenuAndroidView, SidebarMenuiOSView>(
      *this,
      QELVAR_SLOTS(username, mc_profile_section, mc_home_icon, mc_button_play_online, mc_button_play_cpu,
                   mc_button_games, mc_button_friends, mc_button_club, mc_button_rankings,
                   mc_button_tutorials, mc_button_settings, mc_button_kits, mc_bg));
  setName("sidebar");
  // Agrees with the initial state, CLOSED, so the first toggle slides the panel in.
  setX(closedX());
  if (_chessBoardUIView) view->setY(perPlatform(0, 22));  // clear of the match screen's icons
  mc_bg->hide();
  showProfile();
  // The array is a temporary that lives only as long as the loop, so each handler captures its own
  // copy of the entry.
  for (const Entry& entry : entries()) entry.button->onPress(this, [this, entry] { navigate(entry); });
  wireMenuIcons();
}

// Copies the button pointers at each call, so it is of use only once `buildLayout` has filled the
// slots. The count is part of the type: raising it without adding an entry would leave one with a
// null button.
std::array<SidebarMenu::Entry, 10> SidebarMenu::entries() const {
  return {{
      {mc_home_icon, &FrontendModule::onHomeIconTap},
      {mc_button_play_online, &FrontendModule::showOnlineScreen},
      {mc_button_play_cpu, &FrontendModule::showGameTypesScreen},
      {mc_button_games, &FrontendModule::showGamesScreen},
      {mc_button_friends, &FrontendModule::showFriendsMainScreen},
      {mc_button_club, &FrontendModule::showClubScreen},
      {mc_button_rankings, &FrontendModule::showRankingsScreen},
      {mc_button_tutorials, &FrontendModule::showTutorialMainScreen},
      {mc_button_settings, &FrontendModule::showSettingsMainScreen},
      {mc_button_kits, &FrontendModule::showKitsScreen},
  }};
}

std::vector<Clip*> SidebarMenu::menuIcons() const {
  std::vector icons{_frontendModule.mc_menu_icon};
  if (_chessBoardUIView) icons.push_back(_chessBoardUIView->mc_menu_icon);
  return icons;
}

void SidebarMenu::showProfile() {
  constexpr qreal kPhotoScale = 1.1;
  constexpr qreal kFlagScale = 0.25;
  const UserSessionVO& user = _frontendModule.userSession;
  const Services& services = _frontendModule.services();
  username->setText(user.USERNAME);

  profile_icon = mc_profile_section->find("home_icon")->replaceWith(new DynamicProfilePhoto(services));
  profile_icon->setScale(kPhotoScale);
  profile_icon->init(user.USER_ID);
  auto* flag = mc_profile_section->find("flag_icon")->replaceWith(new DynamicFlag(services));
  flag->setScale(kFlagScale);
  flag->init(user.USER_ID);
}

void SidebarMenu::wireMenuIcons() {
  // Lines without an arrow, to match a sidebar that starts closed.
  for (const Clip* icon : menuIcons()) showDrawings(*icon, 0, 1);
  toggleOn(*_frontendModule.mc_menu_icon);
  if (!_chessBoardUIView) return;

  // The opponent of a fast game is waiting, so the way out of one is to resign.
  ChessBoardUIView* screen = _chessBoardUIView;
  // In the two fast modes the match's icon calls the match screen instead of the sidebar, until
  // `activateMenuIcon` rewires it.
  const auto mode = screen->chessBoard.chessBoardModule.session.GAME_MODE;
  if (mode == GameMode::_24) {
    screen->mc_menu_icon->onPress(this, [screen] { screen->onMenuTapIn24Mode(); });
  } else if (mode == GameMode::BLITZ) {
    screen->mc_menu_icon->onPress(this, [screen] { screen->onMenuTapInBlitzMode(); });
  } else {
    toggleOn(*screen->mc_menu_icon);
  }
}

void SidebarMenu::toggleOn(Clip& menuIcon) {
  // Without this, an icon rewired after a fast game would still call the match screen as well as
  // toggle the sidebar.
  menuIcon.offPress(this);
  menuIcon.onPress(this, [this] { toggleSidebar(); });
}

void SidebarMenu::activateMenuIcon() {
  if (_chessBoardUIView) toggleOn(*_chessBoardUIView->mc_menu_icon);
}

void SidebarMenu::clean() {
  for (const Entry& entry : entries()) entry.button->offPress(this);
  for (Clip* icon : menuIcons()) icon->offPress(this);
  // With both drawings at 0, the app's icon shows neither arrow nor lines.
  showDrawings(*_frontendModule.mc_menu_icon, 0, 0);
}

void SidebarMenu::turnAllButtonsOff() {
  for (const Entry& entry : entries()) showMark(*entry.button, "inactive");
}

void SidebarMenu::markButton(const Clip& button) {
  turnAllButtonsOff();
  showMark(button, "active");
}

void SidebarMenu::navigate(const Entry& entry) {
  markButton(*entry.button);
  // The old screen is closed before the new one opens. `killScreen` clears `activeScreen`, so in
  // the other order it would wipe out the pointer set by the new screen.
  if (_frontendModule.activeScreen) _frontendModule.activeScreen->killScreen();
  _frontendModule.closeMatch();
  (_frontendModule.*entry.open)();
  toggleSidebar();
  if (entry.button == mc_button_rankings) _frontendModule.showInterstitialAd();
}

void SidebarMenu::toggleSidebar() {
  if (state_ == State::CLOSED) {
    slide(State::OPENING, State::OPEN, _chessBoardUIView ? kOpenInMatch : kOpenInApp);
    // After a close, the state is CLOSED again at about 500 ms, but the backdrop is hidden only at
    // 600 ms. A reopening in that gap has to cancel the task, or the backdrop would vanish while
    // the panel is open.
    hideBackdrop_.cancel();
    mc_bg->show();
  } else if (state_ == State::OPEN) {
    slide(State::CLOSING, State::CLOSED, closedX());
    hideBackdrop_ = after(kSlideTime + kBackdropLingers, [this] { mc_bg->hide(); });
  }
}

void SidebarMenu::slide(State during, State after, qreal x) {
  // Set before `fadeMenuIcons` is called, as that reads the state to choose the drawing.
  state_ = during;
  raise();
  tween(kSlideTime, {.x = x, .onComplete = [this, after] { state_ = after; }});
  fadeMenuIcons();
}

void SidebarMenu::fadeMenuIcons() {
  const qreal arrow = state_ == State::OPENING || state_ == State::OPEN ? 1 : 0;
  for (const Clip* icon : menuIcons()) {
    icon->find("arrow")->tween(kSlideTime, {.alpha = arrow});
    icon->find("lines")->tween(kSlideTime, {.alpha = 1 - arrow});
  }
}

}  // namespace qelvar
