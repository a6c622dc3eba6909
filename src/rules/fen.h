// Reads a position from one line of text, for tests and tools.
#pragma once

#include <optional>
#include <string_view>

#include "rules/position.h"

namespace qelvar::rules {

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

struct Fen {
  Position position;
  Color toMove;
};

// The first four fields of Forsyth-Edwards notation, with J and T for the Jet and the Tank. The fourth names
// the square behind a pawn that may be taken en passant. The two move counters may follow; no rule here reads
// them. Nothing if the text is malformed.
std::optional<Fen> parseFen(std::string_view text);

}  // namespace qelvar::rules
