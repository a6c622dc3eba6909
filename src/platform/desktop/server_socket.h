// The one WebSocket to qelvar-server, which carries chat and push.
#pragma once

#include <QJsonObject>
#include <QWebSocket>

#include "platform/desktop/server_cloud.h"

namespace qelvar {

// Stays connected for as long as someone is signed in.
class ServerSocket : private QObject {
 public:
  explicit ServerSocket(ServerCloud& cloud);
  ~ServerSocket() override;

  // Dropped while there is no connection: whoever cares sends it again when one is `opened`.
  void send(const QJsonObject& message);

  Signal<> opened;
  // With the message's "op", and the message.
  Signal<const QString&, const QJsonObject&> received;

 private:
  void reconnect();
  void checkPulse();

  ServerCloud& cloud_;
  std::unique_ptr<QWebSocket> socket_;
  Task nextCheck_;
  bool heard_ = false;
};

}  // namespace qelvar
