// The server's record of one online match.
#pragma once

#include "enums/match.h"
#include "vo/json.h"

namespace qelvar {

struct ServerMatchGameDataVO {
  ServerMatchGameDataVO() = default;
  explicit ServerMatchGameDataVO(const QJsonObject& object);

  int game_id = 0;
  int white_user_id = 0;
  QString white_username;
  QString white_tag;
  int white_level = 0;
  int black_user_id = 0;
  QString black_username;
  QString black_tag;
  int black_level = 0;
  int match_start_time = 0;
  QString match_last_move_time;
  std::optional<GameMode> game_mode;
  QString bitboard_full_piece_placement;  // JSON text
  std::optional<Color> current_turn_color;
  int current_turn_number = 0;
  int current_game_time = 0;
  int white_offer_draw_requested = 0;
  int black_offer_draw_requested = 0;
  int white_take_back_requested = 0;
  int black_take_back_requested = 0;
  int white_total_time = 0;  // seconds left; 9999 for a clock that is not set yet
  int black_total_time = 0;
  int whiteWins = 0;
  int blackWins = 0;
  int timeExpired = 0;
  QString special_properties;  // JSON text
  QString turn_history;        // JSON text
  int game_over = 0;
  std::optional<GameOverType> game_over_type;
  int long_auto_resign_time = 0;  // hours
};

// The ranking result of a finished online match: `power_ranking_info` of the server's answers.
struct PowerRankingInfo {
  PowerRankingInfo() = default;
  explicit PowerRankingInfo(const QJsonObject& object);

  bool isFound() const { return status == "found"; }

  QString status = "none";
  int winner_user_id = 0;
  // The figures are shown as sent.
  QString winner_points_earned;
  QString winner_new_rating;
  QString winner_advanced_points;
  int loser_user_id = 0;
  QString loser_points_earned;
  QString loser_new_rating;
};

}  // namespace qelvar
