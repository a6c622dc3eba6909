// Match records that are well formed and make no sense, as an opponent could post them.
#pragma once

#include "journeys/stress/dice.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar::test {

// Any pieces anywhere, with any ids, counts, clocks and history.
ServerMatchGameDataVO absurdRecord(Dice& dice);

// As the server sends it.
QJsonObject toJson(const ServerMatchGameDataVO& record);

}  // namespace qelvar::test
