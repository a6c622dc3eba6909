// The answer dispatcher: an answer goes where its `cmd` says, whoever asked.

#include "frontend/frontend_module.h"
#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/lobby/games_screen.h"
#include "frontend/lobby/home_screen.h"
#include "frontend/settings/kits_screen.h"
#include "frontend/views/header_view.h"
#include "runtime/log.h"

namespace qelvar {
namespace {

// An answer whose receiver does not exist is dropped.
template <typename Field, typename Receiver, typename Data>
void deliver(const Field& field, void (Receiver::*receive)(const Data&), const Data& data) {
  if (field) (field.get()->*receive)(data);
}

}  // namespace

void FrontendModule::onServerFrontendResponse(const ServerFrontendResponseVO& response) {
  if (!response.isSuccess() || !response.cmd) return;
  using enum ResponseCommand;
  if (!response.data.isObject() && response.cmd != CLUB_REGISTRATION) {
    return debugLog("An answer came without its data: " + toQText(*response.cmd));
  }

  const QJsonObject data = response.data.toObject();
  switch (*response.cmd) {
    case GAME_INFO: return onGameUpdate(data);
    case LOAD_GAME: return onGameLoaded(data);
    case ACTIVE_GAMES: return onActiveGames(data);
    case RANK: return deliver(homeScreenModule, &HomeScreen::showRank, data);
    case FIND_GAME: return deliver(activeFindGamePopup, &FindNewGamePopup::searchResult, data);
    case MY_GAME_REQUESTS: return deliver(gamesScreenModule, &GamesScreen::displayGameRequestLists, data);

    case PROFILE:
    case RANKINGS:
    case FRIENDS:
    case FRIENDS_REQUESTS:
    case MY_INVITES:
    case CLUB_REGISTRATION:
    case CLUB_PROFILE:
    case CLUB_MEMBERS: return;

    case COINS_REQUESTS: return header_stats_group->showCoins(data["coins"]);
    case GET_KIT: return deliver(kitsScreen, &KitsScreen::receivedUnlockKitStatus, data);
    case NOTIFICATION: return;  // the poll has its own dispatcher
  }
}

void FrontendModule::onActiveGames(const QJsonObject& data) {
  if (data["my_stats"].isObject()) {
    deliver(homeScreenModule, &HomeScreen::showUserStats, data["my_stats"].toObject());
  }
  deliver(gamesScreenModule, &GamesScreen::showActiveGames, data["game_list"].toArray());
  deliver(gamesScreenModule, &GamesScreen::showCompletedGames, data["game_history"].toArray());
}

}  // namespace qelvar
