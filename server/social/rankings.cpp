/*
 * Answers with the top players by rating and the top clubs by score, both lists cut at
 * kRankingRows; equal values are ordered by id, so ties keep a fixed order, and the column aliases
 * become the JSON keys.
 */
#include "social/rankings.h"

#include "core/numbers.h"

namespace qelvar::server {

Answer listRankings(const Call& call) {
  Rows players = call.db.query(
      "SELECT id AS user_id, name AS username, rating AS skill_rating, level FROM users "
      "ORDER BY rating DESC, id LIMIT ?",
      {kRankingRows});
  Rows clubs = call.db.query(
      "SELECT id AS club_id, name AS club_name, tag AS club_tag, wins AS club_wins, "
      "(SELECT count(*) FROM users WHERE club_id = c.id) AS club_member_count "
      "FROM clubs c ORDER BY score DESC, id LIMIT ?",
      {kRankingRows});
  return {
      ResponseCommand::RANKINGS,
      {{"rankings", players.objects()}, {"club_rankings", clubs.objects()}, {"ranking_period", "All Time"}}};
}

}  // namespace qelvar::server
