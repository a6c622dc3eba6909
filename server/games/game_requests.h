// One player asks another for a game.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer sendGameRequest(const Call& call);
Answer listGameRequests(const Call& call);
Answer acceptGameRequest(const Call& call);
Answer declineGameRequest(const Call& call);

}  // namespace qelvar::server
