// The cloud's app service on the desktop: knows where qelvar-server is, and whose session to use there.
#pragma once

#include <QNetworkRequest>

#include "runtime/services/cloud.h"

namespace qelvar {

class ServerCloud : public CloudApp {
 public:
  // `frontendUrl` ends in "/services/"; storage and the socket are its neighbours.
  explicit ServerCloud(const QUrl& frontendUrl) : root_(frontendUrl.resolved(QUrl(".."))) {}

  bool isSupported() const override { return true; }
  bool configure() override { return root_.isValid(); }
  void setSession(const QString& sessionId) override;
  void logEvent(const QString& analyticsEvent) override;

  bool hasSession() const { return !session_.isEmpty(); }
  // A request for that path below the server's root, made as the signed-in user.
  QNetworkRequest request(const QString& path) const;

  Signal<> sessionChanged;

 private:
  QUrl root_;
  QString session_;
};

}  // namespace qelvar
