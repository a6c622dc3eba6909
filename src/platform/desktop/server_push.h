// Push notifications from qelvar-server, shown as desktop notifications where there is a tray.
#pragma once

#include <QSystemTrayIcon>

#include "platform/desktop/server_socket.h"
#include "runtime/services/push.h"

namespace qelvar {

class ServerPush : public Push, private QObject {
 public:
  explicit ServerPush(ServerSocket& socket);

  bool isSupported() const override { return true; }
  void setUp(const PushOptions& options) override { showWhileActive_ = options.showWhileActive; }
  bool hasAuthorisation() const override { return true; }
  void requestAuthorisation() override { authorisationChanged(Authorisation::AUTHORISED); }
  void registerDevice() override;
  void cancelAllNotifications() override;

 private:
  void listen();
  void showNotification(const QJsonObject& push);

  ServerSocket& socket_;
  QString token_;  // made for the run: a desktop gets no push while the app is closed
  bool showWhileActive_ = false;
  std::unique_ptr<QSystemTrayIcon> tray_;
  QString shownPayload_;
};

}  // namespace qelvar
