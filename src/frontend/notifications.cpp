// The notification poll, and the home notifications that it brings.

#include "chessgame_module/chess_game_module.h"
#include "frontend/frontend_module.h"
#include "frontend/lobby/home_screen.h"
#include "frontend/lobby/notification_kinds.h"
#include "runtime/log.h"

namespace qelvar {
namespace {

constexpr Duration kPollPeriod = 3s;

// Gives the game's id from event data such as {"game_id": 7}. Data that cannot be read counts as
// an empty object, so it yields none, just like data without the field.
std::optional<int> gameNamedIn(const QString& eventData) {
  const QJsonValue id = parseJsonObject(eventData).value_or(QJsonObject()).value("game_id");
  return id.isUndefined() ? std::nullopt : std::optional(jsonToInt(id));
}

}  // namespace

void FrontendModule::startNotificationPoll() {
  // Keeps it to one timer, however often the home screen is shown.
  if (notificationTimer.isPending()) return;
  notificationTimer = every(kPollPeriod, [this] { onNotificationTimerListener(); });
}

void FrontendModule::onNotificationTimerListener() {
  // Prepared anew at each tick, so the request carries the session id of that moment. The answer
  // goes to its own handler instead of the usual one.
  const auto send = prepare("get_notifications.php", {}, &FrontendModule::onServerNotificationResponse);
  send({});
}

void FrontendModule::onServerNotificationResponse(const ServerFrontendResponseVO& response) {
  if (!response.isSuccess() || response.cmd != ResponseCommand::NOTIFICATION) return;
  for (const QJsonValue notification : response.data.toArray()) handleNotification(notification.toObject());
}

void FrontendModule::handleNotification(const QJsonObject& notification) {
  const auto event = fromQText<NotificationEventName>(jsonToText(notification["event_name"]));
  // An event name that this app does not know is skipped, and the rest of the batch is still
  // handled.
  if (!event) return;
  const QString eventData = jsonToText(notification["event_data"]);
  const std::optional<int> game = gameNamedIn(eventData);
  const std::optional<int> openGame = openOnlineGameId();
  // Without the first test, two empty optionals would compare equal, and an event without an id
  // would seem to concern an open game when there is none.
  const bool concernsOpenGame = openGame && game == openGame;

  using enum NotificationEventName;
  switch (*event) {
    case GAME_UPDATE:
      // Here the event data is the id itself and not an object, so gameNamedIn() is of no use. An
      // id of 0 fetches nothing.
      if (const int gameId = jsonToInt(notification["event_data"])) getGameUpdate(gameId);
      return;
    case DRAW_REQUEST:
      if (concernsOpenGame) activeChessModule->chessboard->ui_view->mc_offer_draw_request_popup->show();
      return;
    case TAKE_BACK_MOVE_REQUEST:
      // Unlike a draw request, this one is also accepted without an id, and is then taken to mean
      // the open online game. An id of another game rules it out.
      if (concernsOpenGame || (openGame && !game)) {
        activeChessModule->chessboard->ui_view->mc_take_back_move_received_popup->show();
      }
      return;
    case NEW_BLITZ_GAME:
    case NEW_24_GAME:
      if (!game) return debugLog("A new game was announced without its id");
      // The search is over once a game has been found, so its lock is lifted before the game is
      // loaded.
      closeSearchLock();
      return requestGame(*game);
    case YOUR_MOVE:
      if (!game) return debugLog("A move was announced without its game");
      // The game is already open in front of the user, so it needs no entry on the home screen.
      if (concernsOpenGame) return;
      [[fallthrough]];
    case NEW_FRIEND_REQUEST:
    case FRIEND_REQUEST_ACCEPTED:
    case NEW_CLUB_INVITE:
    case YOU_WON:
    case YOU_LOST:
    case DRAW: return addHomeNotification(jsonToInt(notification["notification_id"]), *event, eventData);
    // These have no effect here. Naming them instead of using a default lets the compiler warn
    // when a new event has no case.
    case MATCH_RESIGN:
    case LEVEL_UP:
    case TUTORIAL_PROMPT:
    case PRACTICE_MODE_PROMPT: return;
  }
}

void FrontendModule::addHomeNotification(int notificationId, NotificationEventName eventName,
                                         const QString& eventData) {
  const auto data = parseJsonObject(eventData);
  if (!data) return debugLog("A notification came with unreadable data: " + toQText(eventName));

  if (auto notification = makeHomeNotification(notificationId, eventName, *data)) {
    // Numbers the notifications in order of arrival, which their keys cannot give: as text, "n10"
    // comes before "n9".
    notification->arrival = ++arrivals_;
    // An id that comes again replaces its earlier entry, so the list holds no duplicates, but the
    // entry gets a new arrival number.
    userSession.NOTIFICATIONS[notificationKey(notificationId)] = *notification;
    // Sent after the notification is stored, so that a listener can already find it there.
    if (eventName == NotificationEventName::YOUR_MOVE) MY_ONLINE_MOVE({.Data = {notification->GAME_ID}});
  }
  if (homeScreenModule.isShown()) homeScreenModule->updateNotificationsList();
}

}  // namespace qelvar
