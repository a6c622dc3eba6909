// The open WebSockets, which carry chat both ways and pushes to the app.
#pragma once

#include "accounts/sessions.h"
#include "http/handler.h"

namespace qelvar::server {

class Sockets {
 public:
  explicit Sockets(World& world) : world_(world) {}

  // The conversation must end before this object does.
  std::unique_ptr<Conversation> open(const Session& session, Peer& peer);

  // Reaches the device only if it is connected now.
  void deliver(const YourMovePush& push);

  void closeExpired();

 private:
  class Client;

  void broadcast(GameId game, const json::value& message);

  World& world_;
  std::unordered_multimap<UserId, Client*> clients_;
};

}  // namespace qelvar::server
