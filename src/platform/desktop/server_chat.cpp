/*
 * Keeps the chats of the subscribed games in step with the server over a socket that may drop at
 * any time. Outgoing messages wait in a list until the server answers with their key. Incoming
 * records are let through by rising id. Whenever the socket opens, every subscription is requested
 * again and the waiting messages are sent again, which makes up for what was lost in between.
 */
#include "platform/desktop/server_chat.h"

#include <QUuid>

#include "runtime/log.h"
#include "vo/json.h"

namespace qelvar {
namespace {

// A node ending in "/gid42" gives 42. Without "/gid", or with more text after the number, it gives
// 0.
int gameIdOf(const QString& node) { return node.section("/gid", 1).toInt(); }

ChatMessage readMessage(const QJsonObject& record) {
  ChatMessage message{.timestamp = Duration(record["timestamp"].toInteger())};
  // The binding gives the macro plain names for the fields; timestamp is left out of its list
  // because it is a Duration and has been set above.
  auto& [msgText, uid, username, color, timestamp] = message;
  QELVAR_READ_FIELDS(record, msgText, uid, username, color);
  return message;
}

}  // namespace

ServerChat::ServerChat(ServerCloud& cloud, ServerSocket& socket) : socket_(socket) {
  cloud.sessionChanged.connect(this, [this] { unconfirmed_.clear(); });  // never sent as someone else
  socket.opened.connect(this, [this] { resume(); });
  socket.received.connect(this,
                          [this](const QString& op, const QJsonObject& message) { receive(op, message); });
}

void ServerChat::subscribe(const QString& node, Completion<std::vector<ChatMessage>> history,
                           Completion<ChatMessage> added) {
  if (!added) return;
  const int gameId = gameIdOf(node);
  // A subscription ends with its listener. A newer one may have taken over the game by then, so
  // unsubscribeIfUnheard first looks whether the present listener is still there. The owner is
  // read here, before added is moved away.
  connect(added.owner(), &QObject::destroyed, this, [this, gameId] { unsubscribeIfUnheard(gameId); });
  // Starts again from lastId 0 without a history, so a new listener is not denied what an older
  // one has seen.
  subscriptions_[gameId] = {std::move(history), std::move(added)};
  requestMessages(gameId);
}

// The key makes it safe to send the message again: the server takes it once.
void ServerChat::push(const QString& node, const ChatMessage& message) {
  // Stored before it is sent, because the socket drops what it gets while disconnected; resume
  // then sends it.
  unconfirmed_.push_back({{"op", "send"},
                          {"game_id", gameIdOf(node)},
                          {"key", QUuid::createUuid().toString(QUuid::Id128)},
                          {"msgText", message.msgText}});
  socket_.send(unconfirmed_.back());
}

void ServerChat::resume() {
  for (const auto& [gameId, subscription] : subscriptions_) requestMessages(gameId);
  for (const QJsonObject& message : unconfirmed_) socket_.send(message);
}

void ServerChat::requestMessages(int gameId) {
  // The last id seen goes along, so that the server can tell which records are still wanted.
  socket_.send({{"op", "subscribe"}, {"game_id", gameId}, {"after", subscriptions_.at(gameId).lastId}});
}

void ServerChat::unsubscribeIfUnheard(int gameId) {
  const auto subscription = subscriptions_.find(gameId);
  if (subscription == subscriptions_.end() || subscription->second.added) return;
  subscriptions_.erase(subscription);
  socket_.send({{"op", "unsubscribe"}, {"game_id", gameId}});
}

void ServerChat::receive(const QString& op, const QJsonObject& message) {
  if (op == "error") debugLog("Chat: " + message["error"].toString());
  if (op == "sent" || op == "error") {
    // A refused message is dropped too, or it would go out again at every reconnect. An answer
    // without a key matches none.
    std::erase_if(unconfirmed_, [&](const QJsonObject& sent) { return sent["key"] == message["key"]; });
  }

  const auto found = subscriptions_.find(message["game_id"].toInt());
  if (found == subscriptions_.end()) return;
  Subscription& subscription = found->second;
  if (op == "history") report(subscription, message["messages"].toArray());
  // One that comes before the history was meant for an earlier subscription, and is in the history too.
  if (op == "message" && subscription.hasHistory) report(subscription, {message["message"]});
}

void ServerChat::report(Subscription& subscription, const QJsonArray& records) {
  std::vector<ChatMessage> fresh;
  for (const auto& value : records) {
    const QJsonObject record = value.toObject();
    // With lastId at 7, the records 6, 7, 8 and 9 leave 8 and 9. They must come in rising order:
    // an 8 after the 9 would be skipped.
    if (record["id"].toInt() <= subscription.lastId) continue;
    subscription.lastId = record["id"].toInt();
    fresh.push_back(readMessage(record));
  }
  // The first report goes to history as one batch, even when it is empty. Later ones go to added
  // message by message, and so does the history that answers a reconnect.
  if (!std::exchange(subscription.hasHistory, true)) return subscription.history(fresh);
  for (const ChatMessage& message : fresh) subscription.added(message);
}

}  // namespace qelvar
