// Counts move sequences, which checks move generation against known totals and times it.
#pragma once

#include <cstdint>

#include "rules/position.h"

namespace qelvar::rules {

// Castling and en passant are carried out in full, a promotion counts once for each of Queen, Jet and Tank,
// and deployments are not counted.
std::uint64_t perft(const Position& position, Color toMove, int depth);

}  // namespace qelvar::rules
