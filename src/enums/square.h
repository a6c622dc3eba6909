// A square of the board, and its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelvar {

inline constexpr int kBoardSize = 8;

// Row 0 is rank 8, Black's home rank; column 0 is file A. The default is off the board, where captured
// pieces are.
struct Square {
  int row = -1;
  int col = -1;

  constexpr bool onBoard() const { return row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize; }

  // 0 for A8 to 63 for H1.
  constexpr int index() const { return row * kBoardSize + col; }
  static constexpr Square fromIndex(int index) { return {index / kBoardSize, index % kBoardSize}; }

  friend constexpr bool operator==(Square, Square) = default;
};

inline constexpr Square kOffBoard{};

// "A1" to "H8", and "None" for a piece that is off the board.
std::string translateIndexToChessPos(Square square);

// Never fails: a letter or digit that it cannot read counts as column or row 0.
Square translateChessPosToIndex(std::string_view name);

// The strict reading, for outside input: exactly "A1" to "H8".
std::optional<Square> parseSquare(std::string_view name);

}  // namespace qelvar
