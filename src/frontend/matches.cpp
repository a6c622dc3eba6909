// Opening and closing matches, and keeping an online one in step with the server.

#include "chessgame_module/chess_game_module.h"
#include "chessgame_module/vo/game_update.h"
#include "frontend/frontend_module.h"
#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/lobby/games_screen.h"
#include "frontend/lobby/home_screen.h"
#include "frontend/lobby/online_modes.h"
#include "frontend/sidebar_menu.h"

namespace qelvar {
namespace {

constexpr Duration kCatchUpPeriod = 10s;

ServerMatchGameDataVO recordIn(const QJsonObject& data) {
  return ServerMatchGameDataVO(data["gameInfo"].toObject());
}

PowerRankingInfo rankingIn(const QJsonObject& data) {
  const QJsonValue ranking = data["power_ranking_info"];
  return ranking.isObject() ? PowerRankingInfo(ranking.toObject()) : PowerRankingInfo();
}

}  // namespace

void FrontendModule::startMatch(GameSessionVO session) {
  closeMatch();
  auto* match = new ChessGameModule(*this, std::move(session));
  match->setPos(ChessGameModule::kPosition);
  activeChessModule = addChild(match);
  matchOpened();
}

void FrontendModule::closeMatch() {
  if (!activeChessModule) return;
  activeChessModule->cleanupGame();
  std::exchange(activeChessModule, nullptr)->remove();
  hideSettings();
  if (sidebarMenuScreen.isShown()) sidebarMenuScreen->fadeMenuIcons();
}

std::optional<int> FrontendModule::openOnlineGameId() const {
  if (!activeChessModule || activeChessModule->session.NETWORK_GAME_MODE != NetworkGameMode::ONLINE) {
    return {};
  }
  return activeChessModule->session.SERVER_MATCH_DATA->game_id;
}

InMatchSidebar* FrontendModule::addInMatchSidebar(ChessBoardUIView& screen) {
  constexpr qreal kSidebarTop = 50;
  auto* sidebar = screen.add<SidebarMenu>(*this, &screen);
  sidebar->setY(kSidebarTop);
  return sidebar;
}

// --- Loading an online game ---

void FrontendModule::loadOnlineGameFromComponent(int game_id, const QString& screenName) {
  loadingOnlineGameFromComponent = true;
  if (Screen* screen = screenNamed(screenName)) screen->killScreen();
  closeSearchLock();
  requestGame(game_id);
}

void FrontendModule::closeSearchLock() {
  if (activeFindGamePopup) activeFindGamePopup->closeSearchLock();
}

void FrontendModule::requestGame(int game_id) { ask("load_game.php", {{"gid", game_id}}); }

void FrontendModule::onGameLoaded(const QJsonObject& data) {
  if (!isSignedIn()) return;
  const ServerMatchGameDataVO record = recordIn(data);
  if (openOnlineGameId() == record.game_id) {
    // A game can be asked for twice, and opening it anew would undo a move that is under way.
    loadingOnlineGameFromComponent = false;
    return onGameUpdate(data);
  }

  auto session = onlineSession(withOwnUpdate(record), rankingIn(data));
  if (!session) return;
  if (loadingOnlineGameFromComponent) {
    loadOnlineGame(std::move(*session));
  } else {
    homeScreenModule->loadGame(std::move(*session));
  }
}

// A record can be older than this device's latest update, and would then offer a turn for the second time.
ServerMatchGameDataVO FrontendModule::withOwnUpdate(const ServerMatchGameDataVO& record) {
  const auto posted = postedUpdates_.find(record.game_id);
  if (posted == postedUpdates_.end() || !isAheadOf(posted->second, record)) return record;
  postGameUpdate(record.game_id, posted->second);  // the courier may have given it up
  return updated(record, posted->second);
}

void FrontendModule::loadOnlineGame(GameSessionVO session) {
  if (homeScreenModule && activeScreen == homeScreenModule.get()) activeScreen->killScreen();
  loadingOnlineGameFromComponent = false;
  const int gameId = session.SERVER_MATCH_DATA->game_id;
  startMatch(std::move(session));
  if (updatedGames_.contains(gameId)) getGameUpdate(gameId);
  activeChessModule->every(kCatchUpPeriod, [this] { catchUp(); });
}

// --- Staying in step ---

void FrontendModule::postGameUpdate(int gameId, const Form& fields) {
  postedUpdates_[gameId] = fields;
  updatePosts_.deliver(gameId, prepare("submit_game_update.php", fields));
}

void FrontendModule::getGameUpdate(int game_id) {
  updateFetches_.deliver(game_id, prepare("get_game_update.php", {{"gid", game_id}}));
}

void FrontendModule::onGameUpdate(const QJsonObject& data) {
  const ServerMatchGameDataVO record = recordIn(data);
  updatedGames_.insert(record.game_id);
  if (record.game_over == 1) postedUpdates_.erase(record.game_id);
  if (openOnlineGameId() == record.game_id) activeChessModule->receivedGameUpdate(record, rankingIn(data));
}

// The server announces a move until the game is fetched. A stray request whose answer nobody reads, as one
// that arrives after its time-out, ends that too, so a match that waits also asks unprompted.
void FrontendModule::catchUp() {
  if (!activeChessModule->awaitsServer()) return;
  prepare("get_game_update.php", {{"gid", *openOnlineGameId()}}, &FrontendModule::onCatchUp)({});
}

// Only news is passed on, or a declined offer would be put to the user again and again.
void FrontendModule::onCatchUp(const ServerFrontendResponseVO& response) {
  const ServerMatchGameDataVO record = recordIn(response.data.toObject());
  if (openOnlineGameId() != record.game_id) return;
  if (record.game_over == 1 || record.current_turn_number > activeChessModule->currentTurnNumber()) {
    onServerFrontendResponse(response);
  }
}

// --- After the end of an online game ---

void FrontendModule::startOnlineSearch() {
  hideGameTypesScreen();
  closeMatch();
  showOnlineScreen();
}

void FrontendModule::requestRematch(int opponentId, std::optional<GameMode> mode) {
  const auto admitFailure = [this](RequestOutcome outcome) {
    if (outcome != RequestOutcome::SUCCESS) gamesScreenModule->showNotice("Connection Error. Try Again.");
  };
  ask("game_requests.php", gameRequestFields(opponentId, mode), {this, admitFailure});
  closeMatch();
  showGamesScreen();
  gamesScreenModule->showNotice("Rematch Request Sent!");
}

}  // namespace qelvar
