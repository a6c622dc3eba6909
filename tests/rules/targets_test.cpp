/*
 * Checks which squares a piece can reach before king safety is considered, split into moves to
 * empty squares and attacks. Castling choices and an en passant flag come along in the same
 * result. Each case sets up a board from text, asks for one piece's targets and compares the names
 * of the squares, which run from row 8 down and from A to H within a row.
 */
#include "rules/targets.h"

#include <gmock/gmock.h>

#include "rules/boards.h"

namespace qelvar::rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The square must hold a piece; value() throws on an empty one and the test fails.
Targets targetsOn(const Position& position, std::string_view from) {
  return targetsOf(position, position.placement.at(square(from)).value(), square(from));
}

// A slide ends at the first piece in its way, which is an attack if it is an enemy: the Jet on A1
// stops at E5. Hops skip over neighbours but cannot land on a friend. The king's steps into
// attacked squares are kept here, because another stage filters them. En passant needs an enemy
// pawn behind the marked square, so a rook on D5 yields nothing at D6.
TEST(Targets, EachTypeReachesItsSquares) {
  const struct {
    const char *why, *fen, *from, *moves, *attacks;
  } cases[] = {
      {"hops are never blocked", "8/8/8/8/8/1p6/PPP5/NP6 w - -", "A1", "", "B3"},
      {"a Jet is a Bishop and a Knight", "8/8/8/4k3/8/8/8/J7 w - -", "A1", "D4 B3 C3 B2 C2", "E5"},
      {"a Tank is a Rook and a Knight", "5p1t/5P2/7P/8/8/8/8/8 b - -", "H8", "G8 H7 G6", "F7 H6"},
      {"a Queen does not hop", "8/8/8/8/8/p7/1p6/Q1P5 w - -", "A1", "A2 B1", "A3 B2"},
      {"a king steps even into attack", "8/8/8/8/8/8/6rP/7K w - -", "H1", "G1", "G2"},
      {"double step", "8/8/8/8/8/8/4P3/8 w - -", "E2", "E4 E3", ""},
      {"double step from the home row", "4p3/8/8/8/8/8/8/8 b - -", "E8", "E7 E6", ""},
      {"no double step later", "8/8/8/8/8/4P3/8/8 w - -", "E3", "E4", ""},
      {"no double step onto a piece", "8/8/8/8/4p3/8/4P3/8 w - -", "E2", "E3", ""},
      {"no double step over a piece", "8/8/8/8/8/3ppP2/4P3/8 w - -", "E2", "", "D3"},
      {"a pawn left on the last row", "8/8/8/8/8/8/8/p7 b - -", "A1", "", ""},
      {"White en passant", "8/8/8/3pPp2/8/8/8/8 w - d6", "E5", "E6", "D6"},
      {"Black en passant", "8/8/8/8/3pP3/8/8/8 b - e3", "D4", "D3", "E3"},
      {"en passant has lapsed", "8/8/8/3pP3/8/8/8/8 w - -", "E5", "E6", ""},
      {"en passant only takes pawns", "8/8/8/3rP3/8/8/8/8 w - d6", "E5", "E6", ""},
      {"en passant does not wrap", "8/8/8/p6P/8/8/8/8 w - a6", "H5", "H6", ""},
      {"only pawns take en passant", "8/8/8/3p4/8/8/8/3R4 w - d6", "D1", "D4 D3 D2 A1 B1 C1 E1 F1 G1 H1",
       "D5"},
  };
  for (const auto& [why, fen, from, moves, attacks] : cases) {
    SCOPED_TRACE(why);
    const Position position = positionOf(fen);
    const Targets targets = targetsOn(position, from);
    EXPECT_EQ(names(targets.moves), moves);
    EXPECT_EQ(names(targets.attacks), attacks);
    // En passant is the one attack that lands on an empty square, so the flag must agree with that
    // difference.
    EXPECT_EQ(targets.enPassant, (targets.attacks - position.placement.occupied()).any());
  }
}

// On an open board a Tank on D4 has 14 squares along its lines and 8 hops, 22 in all. A piece
// standing on D4 itself makes no difference, so a caller can ask about a square before placing
// anything there. Off the board there are no targets.
TEST(Targets, ThePieceNeedNotBeOnThePlacement) {
  const PieceCode tank{Color::WHITE, Piece::TANK};
  EXPECT_EQ(targetsOf({}, tank, square("D4")).moves.count(), 22);
  EXPECT_EQ(targetsOf(positionOf("8/8/8/8/3p4/8/8/8 w - -"), tank, square("D4")).moves.count(), 22);
  EXPECT_TRUE(targetsOf({}, tank, kOffBoard).moves.empty());
}

// The short side comes first in the list. The knight on B1 stops the long side although the king
// would not cross that square, and neither a Tank on A1 nor an enemy rook on H1 will do as
// partner.
TEST(Targets, CastlingNeedsAnUnmovedKingAndRookWithNothingBetween) {
  const Castling kShort{.kingTo = square("G1"), .rookFrom = square("H1"), .rookTo = square("F1")};
  const Castling kLong{.kingTo = square("C1"), .rookFrom = square("A1"), .rookTo = square("D1")};
  const auto options = [](const char* fen) { return targetsOn(positionOf(fen), "E1").castlings; };
  EXPECT_THAT(options("8/8/8/8/8/8/8/R3K2R w KQ -"), ElementsAre(kShort, kLong));
  EXPECT_THAT(options("8/8/8/8/8/8/8/RN2K2R w KQ -"), ElementsAre(kShort));
  EXPECT_THAT(options("8/8/8/8/8/8/8/R3K2R w Q -"), ElementsAre(kLong));
  EXPECT_THAT(options("8/8/8/8/8/8/8/T3K2r w KQ -"), IsEmpty());

  Position kingMoved = positionOf("8/8/8/8/8/8/8/R3K2R w KQ -");
  // The rooks still count as unmoved, so the king's own square must be checked too.
  kingMoved.unmoved -= Bitboard::of(square("E1"));
  EXPECT_THAT(targetsOn(kingMoved, "E1").castlings, IsEmpty());

  // A king that has castled still counts as unmoved.
  Position castled = positionOf("8/8/8/8/8/8/8/R5K1 w Q -");
  // The row from B1 to F1 is empty and the rook on A1 may still castle, so the king's place off E1
  // has to rule it out. Just the five neighbouring squares remain.
  castled.unmoved.set(square("G1"));
  EXPECT_EQ(names(targetsOn(castled, "G1").moves), "F2 G2 H2 F1 H1");
}

}  // namespace
}  // namespace qelvar::rules
