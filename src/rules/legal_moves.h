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

// The moves of one piece by one gait, or of many pawns by one and the same step.
struct MoveSet {
  Gait gait;
  Bitboard targets;
  Square from = kOffBoard;
  int pawnStep = 0;

  Square originOf(Square to) const { return pawnStep == 0 ? from : Square::fromIndex(to.index() - pawnStep); }
};

// Visits sets that together hold each legal move of `color` once.
template <typename Visit>
void forEachMoveSet(const Position& position, Color color, Visit visit) {
  const Placement& placement = position.placement;
  const Reach reach(position, color);
  const Bitboard kings = placement.pieces(Gait::KING);
  Bitboard doubtful = piecesNeedingTrial(placement, color);
  for (const Square square : reach.enPassant()) doubtful |= strikes<Gait::PAWN>(opposite(color), square, {});

  forEachGait([&]<Gait gait> {
    const Bitboard movers = placement.pieces(color, gait);
    if constexpr (gait == Gait::PAWN) {
      reach.forEachPawnStep(movers - doubtful, [&](int step, Bitboard targets) {
        visit({.gait = gait, .targets = targets - kings, .pawnStep = step});
      });
    } else {
      for (const Square from : movers - doubtful) visit({gait, reach.from<gait>(from) - kings, from});
    }
    for (const Square from : movers& doubtful) {
      const Bitboard targets = reach.from<gait>(from);
      if (targets.any()) visit({gait, legalTargets(placement, *placement.at(from), from, targets), from});
    }
  });
}

// Replaces the contents of `moves`, so that a caller in a loop keeps one buffer.
void getAllValidMoves(const Position& position, Color color, std::vector<Move>& moves);
std::vector<Move> legalMoves(const Position& position, Color color);

// Every square that some piece of `color` may move to or capture on.
Bitboard allLegalTargets(const Position& position, Color color);

inline bool hasLegalMove(const Position& position, Color color) {
  return allLegalTargets(position, color).any();
}

}  // namespace qelvar::rules
