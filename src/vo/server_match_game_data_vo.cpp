#include "vo/server_match_game_data_vo.h"

namespace qelvar {

ServerMatchGameDataVO::ServerMatchGameDataVO(const QJsonObject& object) {
  QELVAR_READ_FIELDS(object, game_id, white_user_id, white_username, white_tag, white_level, black_user_id,
                     black_username, black_tag, black_level, match_start_time, match_last_move_time,
                     game_mode, bitboard_full_piece_placement, current_turn_color, current_turn_number,
                     current_game_time, white_offer_draw_requested, black_offer_draw_requested,
                     white_take_back_requested, black_take_back_requested, white_total_time, black_total_time,
                     whiteWins, blackWins, timeExpired, special_properties, turn_history, game_over,
                     game_over_type, long_auto_resign_time);
}

PowerRankingInfo::PowerRankingInfo(const QJsonObject& object) {
  if (object.isEmpty()) return;
  QELVAR_READ_FIELDS(object, status, winner_user_id, winner_points_earned, winner_new_rating,
                     winner_advanced_points, loser_user_id, loser_points_earned, loser_new_rating);
}

}  // namespace qelvar
