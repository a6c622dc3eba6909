/*
 * Works out what a piece on each square sees of an empty board, as lines for sliding and sets for
 * single leaps. The table is indexed by square and built at compile time, so it is ready before
 * any code runs.
 */
#include "rules/geometry.h"

#include <initializer_list>

namespace qelvar::rules {
namespace {

struct Step {
  int rows;
  int cols;
};

constexpr Square operator+(Square square, Step step) {
  return {square.row + step.rows, square.col + step.cols};
}

constexpr Bitboard ray(Square from, Step step) {
  Bitboard squares;
  // Starts one step away, so a ray leaves out its own square.
  for (Square square = from + step; square.onBoard(); square = square + step) squares.set(square);
  return squares;
}

// `towardsH1` must raise the index, which is row * 8 + column, because Line::slide relies on the
// lower and higher halves. The steps used below add 7, 9, 8 and 1.
constexpr Line line(Square through, Step towardsH1) {
  return {ray(through, {-towardsH1.rows, -towardsH1.cols}), ray(through, towardsH1)};
}

constexpr Bitboard leaps(Square from, std::initializer_list<Step> steps) {
  Bitboard squares;
  // Leaps that end off the board add nothing to the set.
  for (const Step step : steps) squares.set(from + step);
  return squares;
}

constexpr Outlook outlookFrom(Square from) {
  return {
      .diagonals = {line(from, {1, -1}), line(from, {1, 1})},
      .orthogonals = {line(from, {1, 0}), line(from, {0, 1})},
      .hops = leaps(from, {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}),
      .neighbours = leaps(from, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}),
  };
}

}  // namespace

constinit const std::array<Outlook, kBoardSize* kBoardSize> kOutlooks = [] {
  std::array<Outlook, kBoardSize * kBoardSize> outlooks{};
  for (int index = 0; Outlook & outlook : outlooks) outlook = outlookFrom(Square::fromIndex(index++));
  return outlooks;
}();

}  // namespace qelvar::rules
