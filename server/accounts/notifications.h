// The events that wait for a user's next poll.
#pragma once

#include "core/call.h"

namespace qelvar::server {

using Event = NotificationEventName;

// An event that only names the user who caused it.
void notify(Database& db, UserId addressee, Event event, UserId cause);

// Replaces a waiting event of the same kind and game. `details` gets the game's id added.
void notifyOfGame(Database& db, UserId addressee, Event event, GameId game, json::object details = {},
                  Millis dueUptime = {});

void withdraw(Database& db, UserId addressee, GameId game, std::initializer_list<Event> events);

Answer pollNotifications(const Call& call);

}  // namespace qelvar::server
