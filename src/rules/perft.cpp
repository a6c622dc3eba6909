/*
 * Walks the tree of legal moves to a given depth and counts its leaves. Inner levels play each
 * move on a copy of the position and recurse for the other side, while the last level adds up
 * target counts without playing anything. Both ways must count promotions alike.
 */
#include "rules/perft.h"

#include <cstdlib>

#include "rules/legal_moves.h"

namespace qelvar::rules {
namespace {

constexpr std::array kPromotions{Piece::QUEEN, Piece::JET, Piece::TANK};

Bitboard promotions(const MoveSet& set, Color color) {
  return set.gait == Gait::PAWN ? set.targets & Bitboard::ofRow(rowFromHome(opposite(color), 0)) : Bitboard();
}

Position played(const Position& position, Square from, Square to) {
  const Placement& before = position.placement;
  // `to` is cleared as well, or a piece that captures an unmoved rook would pass for unmoved
  // itself.
  Position next{before, position.unmoved - Bitboard::of(from) - Bitboard::of(to)};
  next.placement.relocate(from, to);
  // Returning here leaves lastLanding off the board, so no en passant can follow a capture.
  if (before.occupied().test(to)) return next;

  if (before.pieces(Gait::PAWN).test(from) && to.col != from.col) {
    // The pawn taken en passant stands in the mover's row and the target's column.
    next.placement.set({from.row, to.col}, std::nullopt);
  } else if (before.pieces(Gait::KING).test(from) && std::abs(to.col - from.col) > 1) {
    const Castling castling = castlingTowards(to.col > from.col ? kShortWing : kLongWing, from);
    next.placement.relocate(castling.rookFrom, castling.rookTo);
  } else {
    next.lastLanding = to;
  }
  return next;
}

std::uint64_t countMoves(const Position& position, Color color) {
  std::uint64_t count = 0;
  forEachMoveSet(position, color, [&](const MoveSet& set) {
    count += set.targets.count();
    if (const Bitboard more = promotions(set, color); more.any()) {
      // Each promotion is in the count once already, so two more are added for the three choices.
      count += more.count() * (kPromotions.size() - 1);
    }
  });
  return count;
}

}  // namespace

std::uint64_t perft(const Position& position, Color toMove, int depth) {
  if (depth <= 0) return 1;
  if (depth == 1) return countMoves(position, toMove);

  std::uint64_t count = 0;
  forEachMoveSet(position, toMove, [&](const MoveSet& set) {
    for (const Square to : set.targets) {
      Position next = played(position, set.originOf(to), to);
      if (!promotions(set, toMove).test(to)) {
        count += perft(next, opposite(toMove), depth - 1);
        continue;
      }
      for (const Piece type : kPromotions) {
        next.placement.set(to, PieceCode{toMove, type});
        count += perft(next, opposite(toMove), depth - 1);
      }
    }
  });
  return count;
}

}  // namespace qelvar::rules
