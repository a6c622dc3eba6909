/*
 * Maps the name of a script, and for some scripts the action in the form's `a`, to the function
 * that serves it. The service first asks `isFrontendScript`, which looks at the name alone, and
 * can so turn away an unknown path before it parses a form. Once the session is known,
 * `frontendScript` picks the function. Both read the same constant table, so a row added there is
 * enough to make a script reachable.
 */
#include "service/scripts.h"

#include <algorithm>

#include "accounts/notifications.h"
#include "accounts/progress.h"
#include "cloud/push.h"
#include "games/game_requests.h"
#include "games/pairing.h"
#include "games/records.h"
#include "games/updates.h"
#include "social/clubs.h"
#include "social/friends.h"
#include "social/rankings.h"

namespace qelvar::server {
namespace {

struct Route {
  std::string_view name;
  std::string_view action;
  Script script;
};

// An empty action accepts whatever `a` holds. The first match wins, so a row with an empty action
// would hide later rows of the same name.
constexpr Route kRoutes[] = {
    {kPollScript, "", pollNotifications},
    {"get_game_update.php", "", fetchUpdate},
    {"submit_game_update.php", "", submitUpdate},
    {"load_game.php", "", openGame},
    {"action_requests.php", "", raiseOffer},
    {"my_games.php", "", listGames},
    {"find_game.php", "", findGame},
    {"search.php", "", cancelSearch},
    {"game_requests.php", "game_request", sendGameRequest},
    {"game_requests.php", "my_game_requests", listGameRequests},
    {"game_requests.php", "accept", acceptGameRequest},
    {"game_requests.php", "decline", declineGameRequest},
    {"rank.php", "", reportRank},
    {"coins.php", "add", rewardVideo},
    {"kits.php", "get", buyKit},
    {"dtoken_update.php", "", registerDevice},
    {"profile.php", "", showProfile},
    {"friends.php", "", listFriends},
    {"friend_send_request.php", "", sendFriendRequest},
    {"friend_requests.php", "", listFriendRequests},
    {"friend_handle_request.php", "accept", acceptFriendRequest},
    {"friend_handle_request.php", "decline", declineFriendRequest},
    {"club.php", "reg", registerClub},
    {"club.php", "club_profile", showClub},
    {"club.php", "club_members", listClubMembers},
    {"club.php", "leave", leaveClub},
    {"club.php", "invite", inviteToClub},
    {"club.php", "my_invites", listClubInvites},
    {"club.php", "accept", acceptClubInvite},
    {"club.php", "decline", declineClubInvite},
    {"get_rankings.php", "", listRankings},
};

}  // namespace

bool isFrontendScript(std::string_view name) {
  return std::ranges::find(kRoutes, name, &Route::name) != std::end(kRoutes);
}

Script frontendScript(std::string_view name, const Form& form) {
  // For "club.php", an `a` of "leave" gives `leaveClub`, while "accept" gives `acceptClubInvite`
  // and not the function that "game_requests.php" has for it. An action without a row ends in the
  // refusal below.
  for (const Route& route : kRoutes) {
    if (route.name == name && (route.action.empty() || route.action == form.text("a"))) return route.script;
  }
  throw Refusal("unknown action");
}

}  // namespace qelvar::server
