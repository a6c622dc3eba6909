// The chat database on qelvar-server: every message shows exactly once, also across reconnects.
#pragma once

#include "platform/desktop/server_socket.h"

namespace qelvar {

class ServerChat : public ChatDatabase, private QObject {
 public:
  ServerChat(ServerCloud& cloud, ServerSocket& socket);

  bool isSupported() const override { return true; }
  // A newer subscription to a node takes the place of the older one.
  void subscribe(const QString& node, Completion<std::vector<ChatMessage>> history,
                 Completion<ChatMessage> added) override;
  void push(const QString& node, const ChatMessage& message) override;

 private:
  struct Subscription {
    Completion<std::vector<ChatMessage>> history;
    Completion<ChatMessage> added;
    bool hasHistory = false;
    int lastId = 0;
  };

  void resume();
  void requestMessages(int gameId);
  void unsubscribeIfUnheard(int gameId);
  void receive(const QString& op, const QJsonObject& message);
  static void report(Subscription& subscription, const QJsonArray& records);

  ServerSocket& socket_;
  std::map<int, Subscription> subscriptions_;  // by game id
  std::vector<QJsonObject> unconfirmed_;
};

}  // namespace qelvar
