/*
 * Lets the user pick a mode, asks the server for an opponent and follows the search to its end. A
 * press on the find button leads to search, at times by way of an advert, and the answer comes
 * back through searchResult. A found game is opened by the frontend after a short delay. Searches
 * other than CLASSIC also raise an activity dialog, through which they can be cancelled. Once a
 * match is open, the popup clears its dialogs and removes itself.
 */
#include "frontend/lobby/find_new_game_popup.h"

#include "frontend/lobby/online_modes.h"
#include "frontend/screen.h"
#include "frontend/views/views.h"
#include "runtime/log.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

constexpr int kPlainFrame = 1;
constexpr int kChosenFrame = 2;
constexpr int kIdleFrame = 1;
constexpr int kSearchingFrame = 3;
constexpr Duration kFoundDelay = 1500ms;
constexpr QPointF kConfirmPosition{75, 250};

// No mode and CLASSIC both get the general text, as an empty optional equals neither of the two
// modes tested.
QString waitingText(std::optional<GameMode> mode) {
  if (mode == GameMode::_24) return "Searching for 24: Game... Please Wait";
  if (mode == GameMode::BLITZ) return "Searching for Blitz... Please Wait";
  return "Still Searching...\nPlay other modes while you wait.";
}

}  // namespace

FindNewGamePopup::FindNewGamePopup(FrontendModule& frontend) : frontendModule_(frontend) {
  view = buildLayout<FindNewGamePopupAndroidView, FindNewGamePopupiOSView>(
      *this, QELVAR_SLOTS(mc_classic_button, mc_blitz_button, mc_24_button, mc_find_new_game_button, status));
  setName("find_game_popup");
  setScale(kScale);
  frontend.activeFindGamePopup = this;

  choose(GameMode::CLASSIC);
  for (const auto& [mode, toggle] : toggles()) {
    // A second tap on the chosen mode clears the choice, and search then falls back to CLASSIC.
    toggle->onPress(
        this, [this, tapped = mode] { choose(mode_ == tapped ? std::nullopt : std::optional(tapped)); });
  }
  // Settled once, as the popup is built: an advert that loads later is not shown by this popup.
  // One that was ready may be gone by the press, so searchAfterAdvert asks again.
  const auto road =
      frontend.hasLoadedInterstitial() ? &FindNewGamePopup::searchAfterAdvert : &FindNewGamePopup::search;
  mc_find_new_game_button->onPress(this, [this, road] { (this->*road)(); });

  // Covers a match that is already open, for which matchOpened will not come again.
  cleanUpIfMatchOpens();
  frontend.matchOpened.connect(this, [this] { cleanUpIfMatchOpens(); });
}

void FindNewGamePopup::placeAtFoot() { setY(topAtFoot() * metrics().unit() - Screen::kOnStage.y()); }

std::array<std::pair<GameMode, Clip*>, 3> FindNewGamePopup::toggles() const {
  return {{{GameMode::CLASSIC, mc_classic_button},
           {GameMode::BLITZ, mc_blitz_button},
           {GameMode::_24, mc_24_button}}};
}

void FindNewGamePopup::choose(std::optional<GameMode> mode) {
  mode_ = mode;
  // Without a mode no toggle matches, so all of them turn plain.
  for (const auto& [own, toggle] : toggles()) toggle->gotoFrame(own == mode ? kChosenFrame : kPlainFrame);
}

void FindNewGamePopup::searchAfterAdvert() {
  if (!frontendModule_.hasLoadedInterstitial()) return search();
  Signal<>& closed = frontendModule_.INTERSTITIAL_AD->closed;
  closed.connect(this, [this, &closed] {
    // Otherwise each later closing of the advert would start another search.
    closed.disconnect(this);
    search();
  });
  frontendModule_.showInterstitialAd();
}

void FindNewGamePopup::search() {
  const GameMode mode = mode_.value_or(GameMode::CLASSIC);
  // Shows the fallback to CLASSIC on the toggles, and puts it into mode_ for the waiting text.
  choose(mode);
  status->setText("Searching...");
  mc_find_new_game_button->gotoFrame(kSearchingFrame);
  if (mode != GameMode::CLASSIC) showSearchLock(mode);
  frontendModule_.ask("find_game.php", modeFields(mode));
}

void FindNewGamePopup::showSearchLock(GameMode searched) {
  Dialogs& dialogs = frontendModule_.services().dialogs;
  if (!dialogs.isSupported()) return;
  _activityDialog = dialogs.showActivity({this, [this, searched] { askToCancel(searched); }});
}

void FindNewGamePopup::askToCancel(GameMode searched) {
  // Must come before the new question is stored, because it destroys whichever one _confirmPopup
  // holds.
  closeSearchLock();
  // Added to the screen and not to this popup, which may sit in a list row, so kConfirmPosition
  // counts from the screen.
  auto* popup = holdingScreen().add<AreYouSurePopup>();
  _confirmPopup = popup;
  popup->setPos(kConfirmPosition);
  popup->mc_title->setText(searched == GameMode::_24 ? "Cancel :24 Game Search?"
                                                     : "Cancel Blitz Game Search?");
  popup->mc_yes->onPress(this, [this, searched] { cancelSearch(searched); });
  // The search was never stopped while the question stood, so "no" only has to raise the dialog
  // again.
  popup->mc_no->onPress(this, [this, popup, searched] {
    showSearchLock(searched);
    popup->fadeOut();
  });
}

void FindNewGamePopup::cancelSearch(GameMode searched) {
  mc_find_new_game_button->gotoFrame(kIdleFrame);
  status->setText({});
  frontendModule_.post("search.php", {{"ar", "cancel_" + toQText(searched)}});
  closeSearchLock();
}

void FindNewGamePopup::closeSearchLock() {
  _activityDialog.reset();
  if (_confirmPopup) _confirmPopup->destroy();
}

// The nearest Screen above the popup, or the topmost clip if there is none.
Clip& FindNewGamePopup::holdingScreen() {
  Clip* holder = this;
  while (!dynamic_cast<Screen*>(holder) && holder->parentClip()) holder = holder->parentClip();
  return *holder;
}

void FindNewGamePopup::searchResult(const QJsonObject& data) {
  const QString state = jsonToText(data["status"]);
  if (state == "game found") onGameFound(jsonToInt(data["game_id"]));
  if (state == "searching") status->setText(waitingText(mode_));
}

void FindNewGamePopup::onGameFound(int gameId) {
  if (gameId <= 0) return debugLog("A game was found without its id");
  status->setText("Game Found!\nGame will begin shortly...");
  FrontendModule& frontend = frontendModule_;
  const QString screenName = frontend.activeScreen ? frontend.activeScreen->screenName : QString();
  // Set on the frontend, with copies of the id and name and no use of `this`, so the game still
  // opens if the popup goes during the delay.
  frontend.after(kFoundDelay, [&frontend, gameId, screenName] {
    frontend.loadOnlineGameFromComponent(gameId, screenName);
  });
}

// On the next frame, since the way home builds the home screen before it closes the match.
void FindNewGamePopup::cleanUpIfMatchOpens() {
  after(kFrameTime, [this] {
    if (frontendModule_.activeChessModule) cleanUp();
  });
}

void FindNewGamePopup::cleanUp() {
  closeSearchLock();
  // A newer popup may have taken the place meanwhile, and must keep it.
  if (frontendModule_.activeFindGamePopup == this) frontendModule_.activeFindGamePopup = nullptr;
  remove();
}

}  // namespace qelvar
