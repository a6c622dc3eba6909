// What a posted game update does to a match record.
#pragma once

#include "runtime/http.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar {

// The record once a server has stored that update whole.
ServerMatchGameDataVO updated(ServerMatchGameDataVO record, const Form& update);

// Whether the update has a turn or a winner that the record of a running game is still without.
bool isAheadOf(const Form& update, const ServerMatchGameDataVO& record);

}  // namespace qelvar
