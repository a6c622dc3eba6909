/*
 * Turns server events into home notifications by way of one table, kKinds. makeHomeNotification()
 * finds an event's row and fills its text with the event's data, and kindOf() later leads from a
 * finished notification back to the same row.
 */
#include "frontend/lobby/notification_kinds.h"

#include <algorithm>

namespace qelvar {
namespace {

using enum NotificationEventName;

constexpr auto kGamesSection = "GamesScreen";

// Each title must stay unique, because kindOf() searches by title and would take the first of two
// alike. An event without a row here makes no home notification.
constexpr NotificationKind kKinds[] = {
    {YOUR_MOVE, "Your Move", "%1 is waiting for you to make a move.", kGamesSection, "swords"},
    {NEW_FRIEND_REQUEST, "New Friend Request", "%1 sent you a friend request.", "FriendsScreen", "user-plus"},
    {FRIEND_REQUEST_ACCEPTED, "Friend Request Accepted", "%1 accepted your friend request!", "FriendsScreen",
     "friends"},
    {NEW_CLUB_INVITE, "New Club Invite", "%1 sent you a club invite.", "ClubScreen", "club"},
    {YOU_WON, "You Won!", "You beat %1 in %2 mode", kGamesSection, "trophy"},
    {YOU_LOST, "You Lost", "You lost to %1 in %2 mode", kGamesSection, "resign"},
    {DRAW, "Draw", "Your match with %1 ended in a Draw", kGamesSection, "draw"},
    {TUTORIAL_PROMPT, "Tutorials Available!", "Complete Tutorials to Earn XP!", "TutorialsScreen",
     "tutorial"},
    {PRACTICE_MODE_PROMPT, "Practice Mode:", "Click here to explore an open game!", "PracticeScreen", "play"},
};

// All at once, so that a name with a "%" in it is taken as it stands.
QString subtextOf(const NotificationKind& kind, const QJsonObject& eventData) {
  const QString pattern = kind.subtext;
  const QString username = jsonToText(eventData["username"]);
  // With username "ann" and gamemode "blitz", a win reads "You beat ann in BLITZ mode".
  if (pattern.contains("%2")) return pattern.arg(username, jsonToText(eventData["gamemode"]).toUpper());
  // Calling arg() on a pattern without a place marker makes Qt print a warning, so plain texts are
  // returned as they are.
  return pattern.contains("%1") ? pattern.arg(username) : pattern;
}

}  // namespace

std::optional<HomeNotificationVO> makeHomeNotification(int notificationId, NotificationEventName event,
                                                       const QJsonObject& eventData) {
  const auto* kind = std::ranges::find(kKinds, event, &NotificationKind::event);
  if (kind == std::end(kKinds)) return std::nullopt;
  const QString section = kind->section;
  // Only the kinds that lead to the games screen carry a game; for the others 0 stands for none.
  const int gameId = section == kGamesSection ? jsonToInt(eventData["game_id"]) : 0;
  return HomeNotificationVO{notificationId, kind->title, subtextOf(*kind, eventData), section, gameId};
}

const NotificationKind& kindOf(const HomeNotificationVO& notification) {
  const auto* kind = std::ranges::find(kKinds, notification.NOTIFICATION_TITLE, &NotificationKind::title);
  // Precondition: the title is one from the table, as it is in what makeHomeNotification()
  // returns.
  Q_ASSERT(kind != std::end(kKinds));
  return *kind;
}

}  // namespace qelvar
