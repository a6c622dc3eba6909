/*
 * Flattens the sets from forEachMoveSet, either into a list of single moves or into one board of
 * targets.
 */
#include "rules/legal_moves.h"

namespace qelvar::rules {

void getAllValidMoves(const Position& position, Color color, std::vector<Move>& moves) {
  const Bitboard occupied = position.placement.occupied();
  moves.clear();
  forEachMoveSet(position, color, [&](const MoveSet& set) {
    for (const Square to : set.targets) {
      const Square from = set.originOf(to);
      // A pawn changes column only to capture, so en passant is an ATTACK although its square is
      // empty. For the other gaits an occupied target is an enemy, as reach leaves out own pieces.
      const bool captures = set.gait == Gait::PAWN ? to.col != from.col : occupied.test(to);
      moves.push_back({from, to, captures ? BitboardType::ATTACK : BitboardType::MOVE});
    }
  });
}

std::vector<Move> legalMoves(const Position& position, Color color) {
  std::vector<Move> moves;
  getAllValidMoves(position, color, moves);
  return moves;
}

Bitboard allLegalTargets(const Position& position, Color color) {
  Bitboard all;
  forEachMoveSet(position, color, [&](const MoveSet& set) { all |= set.targets; });
  return all;
}

}  // namespace qelvar::rules
