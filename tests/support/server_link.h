// A test device's real connections to a server.
#pragma once

#include <QNetworkReply>
#include <set>

#include "platform/desktop/server_services.h"

namespace qelvar::test {

class ServerLink : public ServerServices {
 public:
  explicit ServerLink(const QUrl& url) : ServerServices(url) { all_.insert(this); }
  ~ServerLink() { all_.erase(this); }

  // Whether any device has a transfer under way.
  static bool anyIsBusy() {
    return std::ranges::any_of(all_, [](const ServerLink* link) {
      return link->http.network().findChild<QNetworkReply*>() ||
             link->storage.network().findChild<QNetworkReply*>();
    });
  }

 private:
  static inline std::set<const ServerLink*> all_;
};

}  // namespace qelvar::test
