#include "rules/king_safety.h"

#include "rules/geometry.h"

namespace qelvar::rules {
namespace {

// Every gait is mutual: a king is attacked by those enemies that it would strike if it moved as they do.
// The look at an empty board is cheap, and mostly spares the real one.
bool isAttacked(const Placement& placement, Color color, Square king, Bitboard enemies, Bitboard occupied) {
  Bitboard attackers;
  forEachGait([&]<Gait gait> {
    const Bitboard aligned = strikes<gait>(color, king, {}) & placement.pieces(gait) & enemies;
    if (aligned.any()) attackers |= strikes<gait>(color, king, occupied) & aligned;
  });
  return attackers.any();
}

// The king's nearest own pieces on each line where lifting them would uncover an enemy of this gait.
template <Gait gait>
Bitboard shields(const Placement& placement, Color color, Square king) {
  const Bitboard enemies = placement.pieces(opposite(color), gait);
  Bitboard found;
  for (const Line& line : linesThrough<gait>(king)) {
    if ((line.squares() & enemies).empty()) continue;
    const Bitboard nearest = line.slide(placement.occupied()) & placement.pieces(color);
    if ((line.slide(placement.occupied() - nearest) & enemies).any()) found |= nearest;
  }
  return found;
}

}  // namespace

Bitboard attackedKings(const Placement& placement, Color color) {
  Bitboard attacked;
  for (const Square king : placement.pieces(color, Gait::KING)) {
    if (isAttacked(placement, color, king, placement.pieces(opposite(color)), placement.occupied())) {
      attacked.set(king);
    }
  }
  return attacked;
}

bool leavesKingAttacked(const Placement& placement, PieceCode piece, Square from, Square to) {
  const Bitboard landing = Bitboard::of(to);
  Bitboard vacated = Bitboard::of(from);
  if (piece.type == Piece::PAWN && from.col != to.col && !placement.occupied().test(to)) {
    vacated |= ahead(opposite(piece.color), landing);
  }
  const Bitboard occupied = (placement.occupied() - vacated) | landing;
  const Bitboard enemies = placement.pieces(opposite(piece.color)) - vacated - landing;
  Bitboard kings = placement.pieces(piece.color, Gait::KING) - vacated;
  if (piece.type == Piece::KING) kings |= landing;

  for (const Square king : kings) {
    if (isAttacked(placement, piece.color, king, enemies, occupied)) return true;
  }
  return false;
}

Bitboard legalTargets(const Placement& placement, PieceCode piece, Square from, Bitboard targets) {
  Bitboard legal;
  for (const Square to : sparingKings(placement, targets)) {
    if (!leavesKingAttacked(placement, piece, from, to)) legal.set(to);
  }
  return legal;
}

Bitboard piecesNeedingTrial(const Placement& placement, Color color) {
  if (isKingAttacked(placement, color)) return placement.pieces(color);
  const Bitboard kings = placement.pieces(color, Gait::KING);
  Bitboard found = kings;
  for (const Square king : kings) {
    found |=
        shields<Gait::DIAGONAL>(placement, color, king) | shields<Gait::ORTHOGONAL>(placement, color, king);
  }
  return found;
}

}  // namespace qelvar::rules
