// The best players and clubs.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer listRankings(const Call& call);

}  // namespace qelvar::server
