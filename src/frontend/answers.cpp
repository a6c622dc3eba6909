// The answer dispatcher: an answer goes where its `cmd` says, whoever asked.

#include "frontend/frontend_module.h"
#include "frontend/lobby/find_new_game_popup.h"
#include "frontend/lobby/games_screen.h"
#include "frontend/lobby/home_screen.h"
#include "frontend/settings/kits_screen.h"
#include "frontend/social/club_main_screen.h"
#include "frontend/social/club_members_screen.h"
#include "frontend/social/club_profile_screen.h"
#include "frontend/social/club_registration_screen.h"
#include "frontend/social/friends_main_screen.h"
#include "frontend/social/rankings_screen.h"
#include "frontend/social/user_profile_screen.h"
#include "frontend/views/header_view.h"
#include "runtime/log.h"

namespace qelvar {
namespace {

// An answer whose receiver does not exist is dropped.
template <typename Field, typename Receiver, typename Data>
void deliver(const Field& field, void (Receiver::*receive)(const Data&), const Data& data) {
  // Works for any holder that can be tested and has get(), which here means both Kept and
  // QPointer. Data is deduced from the method and from the argument alike, so the two types must
  // match exactly: a method that takes a QJsonArray needs toArray() at the call.
  if (field) (field.get()->*receive)(data);
}

}  // namespace

void FrontendModule::onServerFrontendResponse(const ServerFrontendResponseVO& response) {
  // Failed answers and those without a command end here unseen. Past this line the command can be
  // read without another test.
  if (!response.isSuccess() || !response.cmd) return;
  using enum ResponseCommand;
  // The club registration is let through because its receiver takes the raw value, whatever its
  // type. The other receivers are given an object or something read from one.
  if (!response.data.isObject() && response.cmd != CLUB_REGISTRATION) {
    return debugLog("An answer came without its data: " + toQText(*response.cmd));
  }

  const QJsonObject data = response.data.toObject();
  // There is no default case, so a compiler that checks switches over enums can point out a
  // command added without a receiver.
  switch (*response.cmd) {
    case GAME_INFO: return onGameUpdate(data);
    case LOAD_GAME: return onGameLoaded(data);
    // The request number goes along because onActiveGames has to know whether the question was
    // asked before the last change of club.
    case ACTIVE_GAMES: return onActiveGames(data, response.requestNumber);
    case RANK: return deliver(homeScreenModule, &HomeScreen::showRank, data);
    case FIND_GAME: return deliver(activeFindGamePopup, &FindNewGamePopup::searchResult, data);
    case MY_GAME_REQUESTS: return deliver(gamesScreenModule, &GamesScreen::displayGameRequestLists, data);

    case PROFILE:
      // The profile is nested one level down. If it is missing, the value object is built from an
      // empty object.
      return deliver(profilePopupScreen, &UserProfileScreen::loadProfile,
                     ProfileDataVO(data["profile"].toObject()));
    case RANKINGS: return deliver(rankingsScreen, &RankingsScreen::displayRankings, data);
    case FRIENDS: return deliver(friendsMainScreen, &FriendsMainScreen::displayFriendsList, data);
    case FRIENDS_REQUESTS:
      return deliver(friendsMainScreen, &FriendsMainScreen::displayFriendsRequestsList, data);
    case MY_INVITES: return deliver(clubScreen, &ClubMainScreen::displayClubRequestsList, data);
    case CLUB_REGISTRATION:
      return deliver(clubRegistrationScreen, &ClubRegistrationScreen::sumbitResponse, response.data);
    case CLUB_PROFILE: return onClubProfile(data);
    case CLUB_MEMBERS: return deliver(clubMembersScreen, &ClubMembersScreen::displayMembers, data);

    // The header is no screen that comes and goes, so it is called directly and must have been
    // built before the first answer.
    case COINS_REQUESTS: return header_stats_group->showCoins(data["coins"]);
    case GET_KIT: return deliver(kitsScreen, &KitsScreen::receivedUnlockKitStatus, data);
    case NOTIFICATION: return;  // the poll has its own dispatcher
  }
}

// The same command serves two places, and "ra" in the answer tells them apart: "main" fills the
// club screen and "pop" the club's profile. With another value nothing is shown.
void FrontendModule::onClubProfile(const QJsonObject& data) {
  if (data["ra"] == "main") deliver(clubScreen, &ClubMainScreen::displayProfileList, data);
  if (data["ra"] == "pop") deliver(clubProfileScreen, &ClubProfileScreen::displayProfile, data);
}

void FrontendModule::onActiveGames(const QJsonObject& data, int requestNumber) {
  if (data["my_stats"].isObject()) {
    QJsonObject stats = data["my_stats"].toObject();
    // An answer to an older question may still name the former club, so the club known here
    // replaces it. If the last request before the change was number 7, answers 5 and 7 are
    // corrected and answer 8 is taken as it came.
    if (requestNumber <= lastRequestBeforeClubChange_) stats["club_id"] = userSession.CLUB_ID;
    deliver(homeScreenModule, &HomeScreen::showUserStats, stats);
  }
  // A missing list is read as an empty array, so the games screen is still called, with no games.
  deliver(gamesScreenModule, &GamesScreen::showActiveGames, data["game_list"].toArray());
  deliver(gamesScreenModule, &GamesScreen::showCompletedGames, data["game_history"].toArray());
}

}  // namespace qelvar
