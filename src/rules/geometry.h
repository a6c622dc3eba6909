// The squares that each gait strikes from a square, from tables made at compile time.
#pragma once

#include <array>
#include <bit>

#include "rules/bitboard.h"
#include "rules/gait.h"

namespace qelvar::rules {

// The row step of a colour's pawns.
constexpr int forwardOf(Color color) { return color == Color::WHITE ? -1 : 1; }

// The row that lies `rows` ahead of a colour's home row.
constexpr int rowFromHome(Color color, int rows) {
  return color == Color::WHITE ? kBoardSize - 1 - rows : rows;
}

// The squares one row further forward, as `color` sees it.
constexpr Bitboard ahead(Color color, Bitboard squares) {
  return squares.shifted(forwardOf(color) * kBoardSize);
}

// The same, and one column aside: `side` is -1 towards file A and 1 towards file H.
constexpr Bitboard diagonallyAhead(Color color, Bitboard squares, int side) {
  return (ahead(color, squares) - Bitboard::ofCol(side < 0 ? 0 : kBoardSize - 1)).shifted(side);
}

// A rank, file or diagonal through a square, as its squares of lower and of higher index.
struct Line {
  Bitboard lower;
  Bitboard higher;

  constexpr Bitboard squares() const { return lower | higher; }

  // The squares up to and including the first occupant each way. Subtracting the nearest lower occupant
  // from the higher ones borrows through exactly the bits between the two.
  constexpr Bitboard slide(Bitboard occupied) const {
    const std::uint64_t nearestLower = std::bit_floor((occupied & lower).bits() | 1);
    const std::uint64_t higherOnes = (occupied & higher).bits();
    return squares() & Bitboard(higherOnes ^ (higherOnes - nearestLower));
  }
};

// What a piece on one square sees of an empty board.
struct Outlook {
  std::array<Line, 2> diagonals;
  std::array<Line, 2> orthogonals;  // the file, then the rank
  Bitboard hops;
  Bitboard neighbours;
};

extern const std::array<Outlook, kBoardSize * kBoardSize> kOutlooks;

template <Gait gait>
requires(gait == Gait::DIAGONAL ||
         gait == Gait::ORTHOGONAL) const std::array<Line, 2>& linesThrough(Square square) {
  const Outlook& outlook = kOutlooks[square.index()];
  return gait == Gait::DIAGONAL ? outlook.diagonals : outlook.orthogonals;
}

inline const Line& rankThrough(Square square) { return kOutlooks[square.index()].orthogonals.back(); }

// The squares on which a piece of `color` on `from` could capture by this gait, whatever stands on them.
template <Gait gait>
inline Bitboard strikes(Color color, Square from, Bitboard occupied) {
  if constexpr (gait == Gait::HOP) {
    return kOutlooks[from.index()].hops;
  } else if constexpr (gait == Gait::KING) {
    return kOutlooks[from.index()].neighbours;
  } else if constexpr (gait == Gait::PAWN) {
    return diagonallyAhead(color, Bitboard::of(from), -1) | diagonallyAhead(color, Bitboard::of(from), 1);
  } else {
    const auto& [first, second] = linesThrough<gait>(from);
    if (occupied.empty()) return first.squares() | second.squares();
    return first.slide(occupied) | second.slide(occupied);
  }
}

}  // namespace qelvar::rules
