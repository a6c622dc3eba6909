// The scripts that hand a player match records.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer openGame(const Call& call);
Answer fetchUpdate(const Call& call);
Answer listGames(const Call& call);

}  // namespace qelvar::server
