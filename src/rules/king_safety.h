// Whether a king is attacked, now or after a move. A side may have any number of kings: all must be safe.
#pragma once

#include "rules/placement.h"

namespace qelvar::rules {

// The kings of `color` that are attacked. A piece that is pinned still attacks.
Bitboard attackedKings(const Placement& placement, Color color);

inline bool isKingAttacked(const Placement& placement, Color color) {
  return attackedKings(placement, color).any();
}

// The trial of one move. En passant takes its pawn off; castling is the king's step alone, with the rook
// still in its corner.
bool leavesKingAttacked(const Placement& placement, PieceCode piece, Square from, Square to);

// A skipped turn can leave a king attacked, but it is never captured.
inline Bitboard sparingKings(const Placement& placement, Bitboard targets) {
  return targets - placement.pieces(Gait::KING);
}

// Those of a piece's targets that spare the kings and pass the trial.
Bitboard legalTargets(const Placement& placement, PieceCode piece, Square from, Bitboard targets);

// The pieces of `color` whose moves can fail the trial, en passant aside: the kings and the pinned pieces,
// or all of them in check.
Bitboard piecesNeedingTrial(const Placement& placement, Color color);

}  // namespace qelvar::rules
