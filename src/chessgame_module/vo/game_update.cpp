/*
 * Applies a posted update to a copy of a match record, and tells whether that update would bring
 * the record forward. The comparison works on the outcome of the first function, so both read the
 * posted fields in the same way.
 */
#include "chessgame_module/vo/game_update.h"

namespace qelvar {

ServerMatchGameDataVO updated(ServerMatchGameDataVO record, const Form& update) {
  QJsonObject posted;
  for (const auto& [name, value] : update.fields()) posted[name] = value;
  // The posted keys are not always the record's names: "endType" fills game_over_type.
  const auto read = [&](const char* key, auto& field) { readJson(posted[key], field); };
  read("bitBoard", record.bitboard_full_piece_placement);
  read("special_properties", record.special_properties);
  read("turn_history", record.turn_history);
  read("current_turn_color", record.current_turn_color);
  read("current_turn_number", record.current_turn_number);
  read("white_offer_draw_requested", record.white_offer_draw_requested);
  read("black_offer_draw_requested", record.black_offer_draw_requested);
  read("white_total_time", record.white_total_time);
  read("black_total_time", record.black_total_time);
  read("whiteWins", record.whiteWins);
  read("blackWins", record.blackWins);
  read("timeExpired", record.timeExpired);
  read("endType", record.game_over_type);
  // Derived rather than posted: a match counts as over once it has an end type.
  record.game_over = record.game_over_type ? 1 : 0;
  return record;
}

// A finished record can't be overtaken. Otherwise the update needs a higher turn number or a win:
// against a record at turn 12, one at 13 is ahead, and one at 12 only if it names a winner.
bool isAheadOf(const Form& update, const ServerMatchGameDataVO& record) {
  if (record.game_over == 1) return false;
  const ServerMatchGameDataVO posted = updated(record, update);
  return posted.current_turn_number > record.current_turn_number || posted.whiteWins == 1 ||
         posted.blackWins == 1;
}

}  // namespace qelvar
