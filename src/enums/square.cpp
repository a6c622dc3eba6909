/*
 * Converts between a square's row and column and its name. Rows count down from rank 8, so the
 * rank is 8 minus the row.
 */
#include "enums/square.h"

namespace qelvar {

std::string translateIndexToChessPos(Square square) {
  if (square == kOffBoard) return "None";
  const bool hasFile = square.col >= 0 && square.col < kBoardSize;
  // Row 6 and column 4 give "E2"; a column outside the board gives "Error" in place of the letter.
  const std::string file = hasFile ? std::string(1, static_cast<char>('A' + square.col)) : "Error";
  return file + std::to_string(kBoardSize - square.row);
}

Square translateChessPosToIndex(std::string_view name) {
  const char file = name.empty() ? '\0' : name[0];
  const char rank = name.size() < 2 ? '\0' : name[1];
  return {rank >= '0' && rank <= '9' ? kBoardSize - (rank - '0') : 0,
          file >= 'A' && file <= 'H' ? file - 'A' : 0};
}

std::optional<Square> parseSquare(std::string_view name) {
  const Square square = translateChessPosToIndex(name);
  // Writing the square back exposes what the lenient reading let pass: "E10" reads as E1 and "X5"
  // as A5, and neither matches its name.
  if (square.onBoard() && translateIndexToChessPos(square) == name) return square;
  return std::nullopt;
}

}  // namespace qelvar
