/*
 * Builds the session for an online game from the server's record, provided that its snapshot can
 * be read; the fields not set here, such as turn colour and number, keep their defaults.
 */
#include "chessgame_module/vo/game_session_vo.h"

#include "chessgame_module/vo/match_json.h"

namespace qelvar {

std::optional<GameSessionVO> onlineSession(const ServerMatchGameDataVO& record,
                                           const PowerRankingInfo& ranking) {
  if (!readSnapshot(record)) return std::nullopt;
  return GameSessionVO{.GAME_MODE = record.game_mode,
                       .NETWORK_GAME_MODE = NetworkGameMode::ONLINE,
                       .SERVER_MATCH_DATA = record,
                       .POWER_RANKINGS_INFO = ranking};
}

}  // namespace qelvar
