/*
 * Splits what a piece can reach into plain moves and attacks, and lists the castlings open to a
 * king.
 */
#include "rules/targets.h"

namespace qelvar::rules {
namespace {

std::vector<Castling> castlingOptions(const Reach& reach, Square king) {
  std::vector<Castling> options;
  for (const int wing : {kShortWing, kLongWing}) {
    const Castling castling = castlingTowards(wing, king);
    // castlings() gives just the king's landing squares, so each wing is worked out again to find
    // its rook's squares.
    if (reach.castlings(king).test(castling.kingTo)) options.push_back(castling);
  }
  return options;
}

}  // namespace

Targets targetsOf(const Position& position, PieceCode piece, Square from) {
  if (!from.onBoard()) return {};
  const Reach reach(position, piece.color);
  Bitboard all;
  forEachGait([&]<Gait gait> {
    if (hasGait(piece.type, gait)) all |= reach.from<gait>(from);
  });

  // This square is empty, so occupancy alone would put it among the moves. For pieces other than
  // pawns it is a plain move.
  const Bitboard enPassant = piece.type == Piece::PAWN ? all & reach.enPassant() : Bitboard();
  const Bitboard attacks = (all & position.placement.occupied()) | enPassant;
  return {
      .moves = all - attacks,
      .attacks = attacks,
      .castlings = piece.type == Piece::KING ? castlingOptions(reach, from) : std::vector<Castling>(),
      .enPassant = enPassant.any(),
  };
}

}  // namespace qelvar::rules
