/*
 * Builds match records from the dice that keep to the format but not to the rules of chess.
 * absurdRecord draws a board, derives the pieces from it and a history from the pieces, overwrites
 * some counts, and only at the end turns these into the record's JSON texts. toJson puts such a
 * record into the field names and text forms of the server's answer.
 */
#include "journeys/stress/odd_records.h"

#include "chessgame_module/vo/match_json.h"
#include "journeys/stress/mutator.h"
#include "support/match_records.h"

namespace qelvar::test {
namespace {

Square anySquare(Dice& dice) { return Square::fromIndex(dice.below(kBoardSize * kBoardSize)); }

PieceCode anyPiece(Dice& dice) {
  return {dice.pick(kColors), dice.oneIn(3) ? Piece::PAWN : static_cast<Piece>(dice.below(kPieceTypeCount))};
}

rules::Placement anyPlacement(Dice& dice) {
  rules::Placement placement;
  if (dice.oneIn(2)) {
    // Only the board is kept of this position; its castling rights are dropped. Kings and rooks
    // stand at home and each side has a pawn one step from promotion, so special moves lie close
    // at hand.
    placement = rules::parseFen("r3k2r/1P6/8/pPp2pP1/1pP2Pp1/8/1p6/R3K2R w KQkq -")->position.placement;
  }
  // Usually at most 9 pieces, one time in ten up to 99. A later piece replaces an earlier one on
  // the same square, so a board may hold no king or several.
  for (int count = dice.below(dice.oneIn(10) ? 100 : 10); count > 0; --count) {
    const Square square = anySquare(dice);
    placement.set(square, anyPiece(dice));
  }
  return placement;
}

TurnHistoryActionVO anyAction(Dice& dice, const std::vector<PieceState>& pieces) {
  const PieceState piece = pieces.empty() ? PieceState() : dice.pick(pieces);
  // Two times in three `here` is where the piece stands now, so that part of the history agrees
  // with the board. A piece off the board gets any square.
  const Square here = piece.isOnBoard() && !dice.oneIn(3) ? piece.boardPosArray : anySquare(dice);
  const Square there = anySquare(dice);
  switch (dice.below(6)) {
    case 0: return TurnHistoryActionVO::capture(piece.Id, piece.code(), here, anyPiece(dice), there);
    case 1: return TurnHistoryActionVO::promotion(piece.Id, piece.code(), here);
    case 2: return TurnHistoryActionVO::newPiece(piece.Id, piece.code(), here);
    default: return TurnHistoryActionVO::move(piece.Id, piece.code(), there, here);
  }
}

}  // namespace

ServerMatchGameDataVO absurdRecord(Dice& dice) {
  Mutator mutator(dice);
  const rules::Placement placement = anyPlacement(dice);
  std::vector<PieceState> pieces = piecesOf(placement);
  GameProperties game{.whiteKingInCheck = dice.oneIn(4),
                      .blackKingInCheck = dice.oneIn(4),
                      .nextPieceID = static_cast<int>(pieces.size()) + 1};
  for (PieceState& piece : pieces) {
    piece.made_first_move = dice.oneIn(2);
    if (dice.oneIn(100)) piece.Id = mutator.number();
  }
  TurnHistory history(1 + dice.below(6));
  // Each roll adds an action two times in three, which gives two a turn on average and sometimes
  // none.
  for (auto& turn : history) {
    while (!dice.oneIn(3)) turn.push_back(anyAction(dice, pieces));
  }

  ServerMatchGameDataVO record = recordOf();
  record.game_mode = dice.pick(kTexts<GameMode>).value;
  record.current_turn_color = dice.oneIn(4) ? Color::BLACK : Color::WHITE;
  record.current_turn_number = static_cast<int>(history.size());
  // Each of the seven is replaced one time in six, so (5/6)^7, or about 28 %, of the records keep
  // them all.
  for (int* count :
       {&game.nextPieceID, &game.whiteJetCredits, &game.whiteTankCredits, &game.whiteTimeExpiredCount,
        &record.current_turn_number, &record.white_total_time, &record.black_total_time}) {
    if (dice.oneIn(6)) *count = mutator.number();
  }
  for (int* flag : {&record.game_over, &record.whiteWins, &record.black_offer_draw_requested}) {
    *flag = dice.oneIn(20);
  }
  record.bitboard_full_piece_placement = placementToJson(placement);
  // Must come after the loops above, since it writes out the counts and ids as they are by now.
  record.special_properties = specialPropertiesToJson(game, pieces);
  record.turn_history = turnHistoryToJson(history);
  return record;
}

QJsonObject toJson(const ServerMatchGameDataVO& record) {
  // The type of ending follows from game_over alone, so a finished game is here one that was
  // resigned.
  return {{"game_id", record.game_id},
          {"game_mode", toQText(record.game_mode.value())},
          {"white_user_id", record.white_user_id},
          {"white_username", record.white_username},
          {"white_tag", record.white_tag},
          {"white_level", record.white_level},
          {"black_user_id", record.black_user_id},
          {"black_username", record.black_username},
          {"black_level", record.black_level},
          {"match_start_time", record.match_start_time},
          {"match_last_move_time", "1767225600"},
          {"bitboard_full_piece_placement", record.bitboard_full_piece_placement},
          {"special_properties", record.special_properties},
          {"turn_history", record.turn_history},
          {"current_turn_color", toQText(record.current_turn_color.value())},
          {"current_turn_number", record.current_turn_number},
          {"white_total_time", record.white_total_time},
          {"black_total_time", record.black_total_time},
          {"black_offer_draw_requested", record.black_offer_draw_requested},
          {"game_over", record.game_over},
          {"game_over_type", record.game_over == 1 ? "resign" : ""},
          {"whiteWins", record.whiteWins},
          {"blackWins", record.blackWins},
          {"long_auto_resign_time", record.long_auto_resign_time}};
}

}  // namespace qelvar::test
