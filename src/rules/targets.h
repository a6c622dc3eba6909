// The move board and the attack board of one piece.
#pragma once

#include <vector>

#include "rules/position.h"
#include "rules/reach.h"

namespace qelvar::rules {

struct Targets {
  Bitboard moves;                   // empty squares, a king's castling squares among them
  Bitboard attacks;                 // enemy pieces, and a pawn's en passant square
  std::vector<Castling> castlings;  // the short side first
  bool enPassant = false;
};

// The targets of `piece` from `from`, whatever the placement shows there. They take no account of its own
// king, and an enemy king is attacked like any piece. A piece off the board has none.
Targets targetsOf(const Position& position, PieceCode piece, Square from);

}  // namespace qelvar::rules
