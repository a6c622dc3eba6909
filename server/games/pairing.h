// Finds opponents for the players who search for one.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer findGame(const Call& call);
Answer cancelSearch(const Call& call);

// Ends the blitz and "24" searches whose app has stopped polling, and pairs those that a restart kept apart.
void tendSearches(World& world);

}  // namespace qelvar::server
