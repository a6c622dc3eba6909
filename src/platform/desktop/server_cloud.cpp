#include "platform/desktop/server_cloud.h"

#include "platform/desktop/network_http.h"
#include "runtime/log.h"

namespace qelvar {

void ServerCloud::setSession(const QString& sessionId) {
  if (sessionId == session_) return;
  session_ = sessionId;
  sessionChanged();
}

void ServerCloud::logEvent(const QString& analyticsEvent) { debugLog("Analytics: " + analyticsEvent); }

QNetworkRequest ServerCloud::request(const QString& path) const {
  QNetworkRequest request = networkRequest(root_.resolved(QUrl(path)));
  // Encoded, so that no session id can break out of its header.
  request.setRawHeader("Authorization", "Bearer " + QUrl::toPercentEncoding(session_));
  return request;
}

}  // namespace qelvar
