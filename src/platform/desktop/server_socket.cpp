/*
 * Holds one web socket to the server while there is a session. A changed session, a closed
 * connection or a missed pulse each lead to a new socket. Nothing is queued here, so users of the
 * socket send again what matters when it opens.
 */
#include "platform/desktop/server_socket.h"

#include "vo/json.h"

namespace qelvar {
namespace {

constexpr Duration kReconnectDelay = 2s;
// A connection that a lost network has cut reports nothing, so it is asked.
constexpr Duration kPulseInterval = 15s;

}  // namespace

ServerSocket::ServerSocket(ServerCloud& cloud) : cloud_(cloud) {
  cloud.sessionChanged.connect(this, [this] { reconnect(); });
}

ServerSocket::~ServerSocket() {
  // Closing changes the socket's state, which must not reach an object that is being destroyed.
  if (socket_) socket_->disconnect(this);
}

void ServerSocket::send(const QJsonObject& message) {
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
    socket_->sendTextMessage(toJsonText(message));
  }
}

void ServerSocket::reconnect() {
  nextCheck_.cancel();
  // Cut off first, or the old socket's closing would set off another reconnect.
  if (socket_) socket_->disconnect(this);
  socket_.reset();
  if (!cloud_.hasSession()) return;

  socket_ = std::make_unique<QWebSocket>();
  connect(socket_.get(), &QWebSocket::connected, this, [this] {
    heard_ = true;
    opened();
  });
  connect(socket_.get(), &QWebSocket::pong, this, [this] { heard_ = true; });
  connect(socket_.get(), &QWebSocket::textMessageReceived, this, [this](const QString& text) {
    if (const auto message = parseJsonObject(text)) received(message->value("op").toString(), *message);
  });
  connect(socket_.get(), &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state != QAbstractSocket::UnconnectedState) return;
    // One timer does both jobs: the pulse gives way to the wait for a reconnect. A failed attempt
    // ends here too, so attempts go on.
    nextCheck_.cancel();
    nextCheck_ = scheduler().after(this, kReconnectDelay, [this] { reconnect(); });
  });

  QNetworkRequest request = cloud_.request("socket");
  QUrl url = request.url();
  url.setScheme(url.scheme() == "https" ? "wss" : "ws");
  request.setUrl(url);
  heard_ = false;
  nextCheck_ = scheduler().every(this, kPulseInterval, [this] { checkPulse(); });
  socket_->open(request);
}

// Connected after 1 s, the check at 15 s finds heard_ set, clears it and pings; with no pong by 30
// s, the next one reconnects. An attempt still unconnected at 15 s is given up as well.
void ServerSocket::checkPulse() {
  if (!std::exchange(heard_, false)) return reconnect();
  socket_->ping();
}

}  // namespace qelvar
