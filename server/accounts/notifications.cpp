/*
 * Stores events as rows of the notifications table and hands them out when their user polls.
 * `notify` and `notifyOfGame` both add rows through `enqueue`. A poll returns the rows that are
 * due, oldest first, and deletes those that need delivering only once. The others return with
 * every poll until `withdraw` removes them.
 */
#include "accounts/notifications.h"

#include "accounts/users.h"

namespace qelvar::server {
namespace {

void enqueue(Database& db, UserId addressee, Event event, GameId game, const json::object& data, Millis due) {
  db.run("INSERT INTO notifications (user_id, event, game_id, data, due_uptime) VALUES (?, ?, ?, ?, ?)",
         {addressee, event, game, json::serialize(data), due});
}

// A player who missed one of these would lose a game by it, so they stay until they are acted on.
bool isRepeated(Event event) {
  return event == Event::GAME_UPDATE || event == Event::NEW_BLITZ_GAME || event == Event::NEW_24_GAME;
}

}  // namespace

// Game 0 stands for no game, and the zero due time lets the next poll deliver the event.
void notify(Database& db, UserId addressee, Event event, UserId cause) {
  enqueue(db, addressee, event, 0, {{"username", loadUser(db, cause).name}}, {});
}

void notifyOfGame(Database& db, UserId addressee, Event event, GameId game, json::object details,
                  Millis dueUptime) {
  withdraw(db, addressee, game, {event});
  details["game_id"] = game;
  enqueue(db, addressee, event, game, details, dueUptime);
}

void withdraw(Database& db, UserId addressee, GameId game, std::initializer_list<Event> events) {
  for (const Event event : events) {
    db.run("DELETE FROM notifications WHERE user_id = ? AND game_id = ? AND event = ?",
           {addressee, game, event});
  }
}

Answer pollNotifications(const Call& call) {
  const Millis uptime = call.world.uptime();
  call.world.polls.note(call.session, uptime);

  json::array notifications;
  // Collected first and deleted after the loop, so that the table doesn't change under the query
  // that is still reading it.
  std::vector<std::int64_t> delivered;
  Rows rows = call.db.query(
      "SELECT id, event, game_id, data FROM notifications WHERE user_id = ? AND due_uptime <= ? ORDER BY id",
      {call.user, uptime});
  std::int64_t id = 0;
  Event event{};
  GameId game = 0;
  for (std::string data; rows.next(id, event, game, data);) {
    // A GAME_UPDATE carries just the game's id as a number. Any other event carries its stored
    // JSON as one string, not as a nested object.
    notifications.push_back(
        {{"notification_id", id},
         {"event_name", toText(event)},
         {"event_data", event == Event::GAME_UPDATE ? json::value(game) : json::value(data)}});
    if (!isRepeated(event)) delivered.push_back(id);
  }
  for (const std::int64_t done : delivered) call.db.run("DELETE FROM notifications WHERE id = ?", {done});
  return {ResponseCommand::NOTIFICATION, std::move(notifications)};
}

}  // namespace qelvar::server
