/*
 * Passes the server's pushes on to the app and shows them in the tray. The app registers once per
 * run to get a token, and the token is sent both then and whenever the socket opens, since a
 * message sent without a connection is lost.
 */
#include "platform/desktop/server_push.h"

#include <QGuiApplication>
#include <QUuid>

namespace qelvar {

ServerPush::ServerPush(ServerSocket& socket) : socket_(socket) {
  socket.opened.connect(this, [this] { listen(); });
  socket.received.connect(this, [this](const QString& op, const QJsonObject& message) {
    if (op != "push") return;
    showNotification(message);
    // The app hears of the push even when no notification is shown.
    scheduler().after(this, 0ms,
                      [this, payload = message["payload"].toString()] { notificationReceived(payload); });
  });
}

void ServerPush::registerDevice() {
  if (token_.isEmpty()) token_ = QUuid::createUuid().toString(QUuid::Id128);
  listen();
  scheduler().after(this, 0ms, [this] { registered(token_); });
}

void ServerPush::listen() {
  // Until the app has registered there is no token, and an opened socket announces nothing.
  if (!token_.isEmpty()) socket_.send({{"op", "listen"}, {"token", token_}});
}

void ServerPush::showNotification(const QJsonObject& push) {
  const bool isActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
  // With the app in front, a notification appears only if the options asked for that.
  if ((isActive && !showWhileActive_) || !QSystemTrayIcon::isSystemTrayAvailable()) return;
  if (!tray_) {
    tray_ = std::make_unique<QSystemTrayIcon>(QGuiApplication::windowIcon());
    connect(tray_.get(), &QSystemTrayIcon::messageClicked, this,
            [this] { notificationSelected(shownPayload_); });
  }
  // One icon serves all notifications, so a click reports the payload of the latest one shown.
  shownPayload_ = push["payload"].toString();
  tray_->show();
  // Desktops read markup in a notification's body, and this one holds another player's name.
  tray_->showMessage(push["title"].toString(), push["body"].toString().toHtmlEscaped(), tray_->icon());
}

void ServerPush::cancelAllNotifications() {
  // The icon is kept, and the next notification shows it again.
  if (tray_) tray_->hide();
}

}  // namespace qelvar
