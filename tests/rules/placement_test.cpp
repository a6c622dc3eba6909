/*
 * Checks how a placement stores pieces and how FEN text becomes a position. A piece set on a
 * square must be found both by square and by piece code, and must vanish from both when replaced
 * or cleared. Text that breaks a rule yields no position at all.
 */
#include <gtest/gtest.h>

#include "rules/boards.h"

namespace qelvar::rules {
namespace {

TEST(Placement, EachPieceReplacesTheLastAndLeavesNoTrace) {
  Placement placement;
  for (const Color color : kColors) {
    for (const auto& [type, text] : kTexts<Piece>) {
      const PieceCode code{color, type};
      placement.set(square("C6"), code);
      EXPECT_EQ(placement.at(square("C6")), code) << text;
      EXPECT_EQ(names(placement.pieces(code)), "C6");
    }
  }
  EXPECT_TRUE(placement.occupied().test(2, 2));
  EXPECT_EQ(names(placement.pieces(PieceCode{Color::BLACK, Piece::ROOK})), "") << "a Tank is not a Rook";
  placement.set(square("C6"), std::nullopt);
  // Equality with a fresh placement shows that no earlier piece lingers in any set.
  EXPECT_EQ(placement, Placement());
}

TEST(Placement, SquaresOffTheBoardDoNotWrapOntoIt) {
  const Placement start = positionOf(kStartFen).placement;
  // Were a square turned into row * 8 + column unchecked, {0, 8} would land on {1, 0} and {7, -1}
  // on {6, 7}.
  for (const Square off : {kOffBoard, Square{0, 8}, Square{7, -1}, Square{8, 0}}) {
    Placement placement = start;
    EXPECT_FALSE(placement.at(off));
    placement.set(off, PieceCode{Color::WHITE, Piece::JET});
    EXPECT_EQ(placement, start);
  }
}

TEST(Fen, TheMoveCountersMayFollow) { EXPECT_TRUE(parseFen(std::string(kStartFen) + " 0 12")); }

// One counter without the other is refused, as are repeated castling letters. E3 fails because
// with White to move the pawn just passed must be Black's, on row 6.
TEST(Fen, MalformedTextsAreRefused) {
  for (const char* text : {
           "",
           "8/8/8/8/8/8/8/8 w -",
           "8/8/8/8/8/8/8/8 w - - 0",
           "8/8/8/8/8/8/8/8 w - - 0 x",
           "8/8/8/8/8/8/8 w - -",
           "8/8/8/8/8/8/8/8/8 w - -",
           "8/8/8/8/8/8/8/7 w - -",
           "8/8/8/8/8/8/8/8K w - -",
           "8/8/8/8/8/8/8/7X w - -",
           "8/8/8/8/8/8/8/08 w - -",
           "8/8/8/8/8/8/8/8 W - -",
           "8/8/8/8/8/8/8/8 w  -",
           "8/8/8/8/8/8/8/8 w R -",
           "8/8/8/8/8/8/8/8 w KK -",
           "8/8/8/8/8/8/8/8 w - e",
           "8/8/8/8/8/8/8/8 w - i6",
           "8/8/8/8/8/8/8/8 w - e3",
       }) {
    EXPECT_FALSE(parseFen(text)) << text;
  }
}

}  // namespace
}  // namespace qelvar::rules
