// The three JSON texts in which an online match travels: its placement, special properties and history.
#pragma once

#include "chessgame_module/vo/match_state.h"
#include "chessgame_module/vo/turn_history_action_vo.h"
#include "vo/server_match_game_data_vo.h"

namespace qelvar {

QString placementToJson(const rules::Placement& placement);
QString specialPropertiesToJson(const GameProperties& game, const std::vector<PieceState>& pieces);
QString turnHistoryToJson(const TurnHistory& history);

// What a record's texts say. The pieces stand exactly where the placement shows them.
struct MatchSnapshot {
  Color toMove;
  rules::Placement placement;
  GameProperties game;
  std::vector<PieceState> pieces;
  TurnHistory history;
};

// A property that the record lacks is taken from `known`, and a missing piece list from the placement. None,
// and a line in the log, when anything in the record is malformed.
std::optional<MatchSnapshot> readSnapshot(const ServerMatchGameDataVO& record,
                                          const GameProperties& known = {});

}  // namespace qelvar
