/*
 * Builds a server's match record from a FEN text, so that a test can open a game at a chosen
 * position. The parsed placement is written out twice, as the board itself and as the list of
 * pieces with their properties, and both come from the same parse so that they agree.
 */
#include "support/match_records.h"

#include "chessgame_module/clock_time.h"
#include "chessgame_module/vo/match_json.h"

namespace qelvar::test {

ServerMatchGameDataVO recordOf(std::string_view fen, GameMode mode) {
  const auto [position, toMove] = rules::parseFen(fen).value();
  const rules::Placement start = rules::parseFen(rules::kStartFen)->position.placement;
  std::vector<PieceState> pieces = piecesOf(position.placement);
  // With a pawn on e4 the start position has nothing there, so it counts as moved; a rook on a1
  // does not.
  for (PieceState& piece : pieces) piece.made_first_move = start.at(piece.boardPosArray) != piece.code();
  // One past the number of pieces, 33 for a full board. It is taken before the list may be cleared
  // below.
  const GameProperties game{.nextPieceID = static_cast<int>(pieces.size()) + 1};
  if (fen == rules::kStartFen) pieces.clear();  // as in a game that the server has just made

  ServerMatchGameDataVO record;
  record.game_id = kGameId;
  record.game_mode = mode;
  record.white_user_id = kWhiteUserId;
  record.white_username = "ALICE";
  record.white_tag = "RED";
  record.white_level = 12;
  record.black_user_id = kBlackUserId;
  record.black_username = "BOB";
  record.black_level = 3;
  record.white_total_time = record.black_total_time = kTimeNotSet;
  record.long_auto_resign_time = 12;
  record.current_turn_color = toMove;
  record.current_turn_number = ofSide(toMove, 1, 2);
  record.bitboard_full_piece_placement = placementToJson(position.placement);
  record.special_properties = specialPropertiesToJson(game, pieces);
  record.turn_history = turnHistoryToJson(TurnHistory(record.current_turn_number));
  return record;
}

}  // namespace qelvar::test
