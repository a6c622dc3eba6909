// The scripts through which a player changes a game.
#pragma once

#include "core/call.h"

namespace qelvar::server {

// Safe to repeat and to receive late: only the update that passes the current turn changes the position.
Answer submitUpdate(const Call& call);

// A draw offer or a take-back request.
Answer raiseOffer(const Call& call);

}  // namespace qelvar::server
