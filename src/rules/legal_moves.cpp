#include "rules/legal_moves.h"

namespace qelvar::rules {

void listLegalMoves(const Position& position, Color color, std::vector<Move>& moves) {
  const Placement& placement = position.placement;
  moves.clear();
  forEachLegalTargets(position, color, [&](Square from, Bitboard targets) {
    const bool isPawn = placement.pieces(Gait::PAWN).test(from);
    for (const Square to : targets) {
      const bool captures = isPawn ? to.col != from.col : placement.occupied().test(to);
      moves.push_back({from, to, captures ? BitboardType::ATTACK : BitboardType::MOVE});
    }
  });
}

std::vector<Move> legalMoves(const Position& position, Color color) {
  std::vector<Move> moves;
  listLegalMoves(position, color, moves);
  return moves;
}

Bitboard allLegalTargets(const Position& position, Color color) {
  Bitboard all;
  forEachLegalTargets(position, color, [&](Square, Bitboard targets) { all |= targets; });
  return all;
}

}  // namespace qelvar::rules
