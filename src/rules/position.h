// A placement, with the little of the past that castling and en passant depend on.
#pragma once

#include "rules/placement.h"

namespace qelvar::rules {

struct Position {
  Placement placement;

  // The squares of the pieces that have not made their first move. Only kings and rooks matter.
  Bitboard unmoved = {};

  // Where the latest turn's move landed; off the board if that turn captured or was skipped.
  Square lastLanding = kOffBoard;
};

}  // namespace qelvar::rules
