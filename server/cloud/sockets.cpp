/*
 * Runs the conversations over open WebSockets. Each Client enters itself in the shared clients_
 * map, parses what arrives, and acts on its op; chat goes through the database and then out to the
 * clients that follow the game, while pushes go to connections that gave the matching device
 * token. A refusal is answered and the connection stays open, but another failure closes it.
 */
#include "cloud/sockets.h"

#include <algorithm>
#include <iostream>
#include <set>

#include "cloud/chat.h"
#include "cloud/push.h"
#include "wire/refusal.h"

namespace qelvar::server {
namespace {

// A missing member and one of the wrong kind get the same refusal, such as "malformed game_id".
const json::value& member(const json::object& request, const char* key, json::kind kind) {
  const json::value* value = request.if_contains(key);
  if (!value || value->kind() != kind) throw Refusal(std::string("malformed ") + key);
  return *value;
}

// The kind must match exactly: 5 is taken, but 5.0 is parsed as a double and refused.
std::int64_t integerIn(const json::object& request, const char* key) {
  return member(request, key, json::kind::int64).get_int64();
}

// The view points into the request, which receive() keeps until act() has returned. What must last
// longer has to be copied.
std::string_view textIn(const json::object& request, const char* key) {
  return member(request, key, json::kind::string).get_string();
}

// Names what it answers, so that the app can give up on a message that will never be taken.
json::object errorMessage(const json::object& request, std::string_view reason) {
  json::object message{{"op", "error"}, {"error", reason}};
  // The request may itself be malformed, so a value is echoed only if it is an integer or a
  // string.
  for (const char* key : {"game_id", "key"}) {
    const json::value* value = request.if_contains(key);
    if (value && (value->is_int64() || value->is_string())) message[key] = *value;
  }
  return message;
}

}  // namespace

// The map holds plain pointers. The constructor adds this object and the destructor removes it, so
// an entry never outlives its client.
class Sockets::Client final : public Conversation {
 public:
  Client(Sockets& sockets, const Session& session, Peer& peer)
      : sockets_(sockets), world_(sockets.world_), session_(session), peer_(peer) {
    sockets_.clients_.emplace(session_.user, this);
  }

  ~Client() override {
    // One user can have several connections under the same key. Erasing by key would drop them
    // all, so the entry is found by its address.
    const auto [first, last] = sockets_.clients_.equal_range(session_.user);
    sockets_.clients_.erase(
        std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
  }

  void receive(std::string_view text) override {
    world_.requests.note(session_.user, world_.uptime());
    const std::optional<json::value> parsed = parseJson(text);
    // Text that is no JSON object becomes an empty one, which act() then refuses for its missing
    // op.
    const json::object request = parsed && parsed->is_object() ? parsed->get_object() : json::object();
    try {
      act(request);
    } catch (const Refusal& refusal) {
      send(errorMessage(request, refusal.what()));
    } catch (const std::exception& failure) {
      std::cerr << "qelvar-server: " << failure.what() << '\n';
      peer_.close();  // The app connects again, and repeats what was not answered.
    }
  }

  void send(const json::object& message) { peer_.send(json::serialize(message)); }
  bool follows(GameId game) const { return games_.contains(game); }
  bool isDevice(std::string_view token) const { return deviceToken_ == token; }

  // The session is a copy from when the connection was opened, so its expiry has to be checked
  // again while the connection lasts.
  void closeIfExpired() {
    if (world_.now() >= session_.expiresAt) peer_.close();
  }

 private:
  void act(const json::object& request) {
    const std::string_view op = textIn(request, "op");
    if (op == "subscribe") return subscribe(integerIn(request, "game_id"), integerIn(request, "after"));
    if (op == "unsubscribe") return unsubscribe(integerIn(request, "game_id"));
    if (op == "send") {
      return say(integerIn(request, "game_id"), textIn(request, "key"), textIn(request, "msgText"));
    }
    if (op == "listen") return listen(textIn(request, "token"));
    throw Refusal("unknown op");
  }

  // History and subscription are one step, so no message falls between them and none is in both.
  void subscribe(GameId game, std::int64_t after) {
    // Refuses anyone but the two players by throwing, before the game enters games_. That set is
    // all that broadcast() asks about.
    json::array messages =
        world_.db.transact([&] { return readChat(world_.db, game, session_.user, after); });
    games_.insert(game);
    send({{"op", "history"}, {"game_id", game}, {"messages", std::move(messages)}});
  }

  void unsubscribe(GameId game) { games_.erase(game); }

  void say(GameId game, std::string_view key, std::string_view text) {
    // The broadcast comes after the transaction, so nobody is shown a message that failed to be
    // stored. A repeated key brings no new message: the sender gets the same id again and the
    // others hear nothing.
    const auto [id, newMessage] =
        world_.db.transact([&] { return appendToChat(world_, game, session_.user, key, text); });
    if (newMessage) sockets_.broadcast(game, *newMessage);
    send({{"op", "sent"}, {"game_id", game}, {"key", key}, {"id", id}});
  }

  void listen(std::string_view token) {
    deviceToken_ = token;
    send({{"op", "listening"}});
  }

  Sockets& sockets_;
  World& world_;
  Session session_;
  Peer& peer_;
  std::set<GameId> games_;
  std::string deviceToken_;
};

std::unique_ptr<Conversation> Sockets::open(const Session& session, Peer& peer) {
  return std::make_unique<Client>(*this, session, peer);
}

void Sockets::deliver(const YourMovePush& push) {
  for (auto [entry, last] = clients_.equal_range(push.user); entry != last; ++entry) {
    if (entry->second->isDevice(push.deviceToken)) entry->second->send(pushMessage(push));
  }
}

void Sockets::closeExpired() {
  for (const auto& [user, client] : clients_) client->closeIfExpired();
}

// Subscriptions are kept in the clients and not by game, so this walks through all connections. A
// sender who follows the game gets the message too, ahead of the "sent" answer.
void Sockets::broadcast(GameId game, const json::value& message) {
  for (const auto& [user, client] : clients_) {
    if (client->follows(game)) client->send({{"op", "message"}, {"game_id", game}, {"message", message}});
  }
}

}  // namespace qelvar::server
