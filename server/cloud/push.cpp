/*
 * Keeps the one device token of each user and builds the message that tells a player it is their
 * move. A newly registered token replaces the former one.
 */
#include "cloud/push.h"

#include "core/numbers.h"
#include "enums/settings.h"
#include "wire/text.h"

namespace qelvar::server {

Answer registerDevice(const Call& call) {
  const std::string& token = call.form.text("dtid");
  require(isName(token, kMaxDeviceToken), "malformed dtid");
  call.form.word<Platform>("os");  // Checked, though both platforms are reached the same way.
  call.db.run("UPDATE users SET device_token = ? WHERE id = ?", {token, call.user});
  return {};
}

// The payload is JSON inside JSON: the notification is serialized to a string within data, and
// that object is serialized again. A reader has to parse twice to reach game_id.
json::object pushMessage(const YourMovePush& push) {
  const json::object notification{{"type", toText(NotificationEventName::YOUR_MOVE)},
                                  {"game_id", push.game},
                                  {"username", push.opponent}};
  const json::object data{{"notification", json::serialize(notification)}};
  return {{"op", "push"},
          {"title", "Your Move"},
          {"body", push.opponent + " is waiting for you to make a move."},
          {"payload", json::serialize(json::object{{"data", data}})}};
}

}  // namespace qelvar::server
