// All the legal moves of one side.
#pragma once

#include <vector>

#include "enums/match.h"
#include "rules/king_safety.h"
#include "rules/reach.h"

namespace qelvar::rules {

struct Move {
  Square from;
  Square to;
  BitboardType type = BitboardType::MOVE;  // ATTACK for a capture, en passant included

  friend constexpr bool operator==(Move, Move) = default;
};

// Calls `visit(from, targets)` for each gait of each piece of `color`. No move comes twice, since the gaits
// of one piece never reach the same square.
template <typename Visit>
void forEachLegalTargets(const Position& position, Color color, Visit visit) {
  const Placement& placement = position.placement;
  const Reach reach(position, color);
  const Bitboard kings = placement.pieces(Gait::KING);
  Bitboard doubtful = piecesNeedingTrial(placement, color);
  for (const Square square : reach.enPassant()) doubtful |= strikes<Gait::PAWN>(opposite(color), square, {});

  forEachGait([&]<Gait gait> {
    const Bitboard movers = placement.pieces(color, gait);
    for (const Square from : movers - doubtful) visit(from, reach.from<gait>(from) - kings);
    for (const Square from : movers& doubtful) {
      visit(from, legalTargets(placement, *placement.at(from), from, reach.from<gait>(from)));
    }
  });
}

// Replaces the contents of `moves`, so that a caller in a loop keeps one buffer.
void listLegalMoves(const Position& position, Color color, std::vector<Move>& moves);
std::vector<Move> legalMoves(const Position& position, Color color);

// Every square that some piece of `color` may move to or capture on.
Bitboard allLegalTargets(const Position& position, Color color);

inline bool hasLegalMove(const Position& position, Color color) {
  return allLegalTargets(position, color).any();
}

}  // namespace qelvar::rules
