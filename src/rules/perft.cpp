#include "rules/perft.h"

#include <cstdlib>

#include "rules/legal_moves.h"

namespace qelvar::rules {
namespace {

constexpr std::array kPromotions{Piece::QUEEN, Piece::JET, Piece::TANK};

Bitboard promotingPawns(const Placement& placement, Color color) {
  return placement.pieces(color, Gait::PAWN) & Bitboard::ofRow(rowFromHome(color, kBoardSize - 2));
}

Position played(const Position& position, Square from, Square to) {
  const Placement& before = position.placement;
  Position next{before, position.unmoved - Bitboard::of(from) - Bitboard::of(to)};
  next.placement.relocate(from, to);
  if (before.occupied().test(to)) return next;

  if (before.pieces(Gait::PAWN).test(from) && to.col != from.col) {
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
  const Bitboard promoting = promotingPawns(position.placement, color);
  std::uint64_t count = 0;
  forEachLegalTargets(position, color, [&](Square from, Bitboard targets) {
    count += targets.count() * (promoting.test(from) ? kPromotions.size() : 1);
  });
  return count;
}

}  // namespace

std::uint64_t perft(const Position& position, Color toMove, int depth) {
  if (depth <= 0) return 1;
  if (depth == 1) return countMoves(position, toMove);

  const Bitboard promoting = promotingPawns(position.placement, toMove);
  std::uint64_t count = 0;
  forEachLegalTargets(position, toMove, [&](Square from, Bitboard targets) {
    for (const Square to : targets) {
      Position next = played(position, from, to);
      if (!promoting.test(from)) {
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
