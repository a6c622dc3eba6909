// The services that are qelvar-server.
#pragma once

#include "platform/desktop/network_http.h"
#include "platform/desktop/server_chat.h"
#include "platform/desktop/server_push.h"
#include "platform/desktop/server_storage.h"

namespace qelvar {

struct ServerServices {
  explicit ServerServices(const QUrl& frontendUrl) : cloud(frontendUrl) {}

  NetworkHttp http;
  // Must stay above the services below, which are built on it, as chat and push are on socket;
  // destruction then runs the other way round.
  ServerCloud cloud;
  ServerStorage storage{cloud};
  ServerSocket socket{cloud};
  ServerChat chat{cloud, socket};
  ServerPush push{socket};
};

}  // namespace qelvar
