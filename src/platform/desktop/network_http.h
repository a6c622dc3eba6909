// The HTTP client, over Qt's network access.
#pragma once

#include <QNetworkAccessManager>

#include "runtime/http.h"

namespace qelvar {

// With the app's time-out, and following no redirect that would take a secret to another host.
QNetworkRequest networkRequest(const QUrl& url);
bool succeeded(const QNetworkReply& reply);

class NetworkHttp : public Http {
 public:
  void load(const HttpRequest& request, Completion<HttpAnswer> done) override;

  // Waits, for a moment at most, until the requests under way have been answered.
  void finishRequests();

  const QNetworkAccessManager& network() const { return network_; }

 private:
  QNetworkAccessManager network_;
};

}  // namespace qelvar
