/*
 * Checks the conversions between texts and the piece and square types. Piece codes must survive
 * the way to text and back, and near misses in case or spacing are refused. Squares have two
 * readings: a lenient one that answers with a square for whatever it is given, and a strict one
 * that gives no result for a bad name.
 */
#include <gtest/gtest.h>

#include "enums/piece.h"
#include "enums/square.h"

namespace qelvar {
namespace {

TEST(PieceCodes, OnlyTheSixteenExactTextsParse) {
  for (const Color color : kColors) {
    for (const auto& [type, text] : kTexts<Piece>) {
      const PieceCode code{color, type};
      EXPECT_EQ(parsePieceCode(toText(code)), code);
    }
  }
  EXPECT_EQ(toText(PieceCode{Color::BLACK, Piece::JET}), "BLACKJet");
  for (const char* text : {"", "0", "WHITE", "Pawn", "whitePawn", "WHITE Pawn", "WHITEPawn "}) {
    EXPECT_FALSE(parsePieceCode(text)) << text;
  }
}

TEST(SquareNames, ConversionsNeverFail) {
  // The row is counted from the top, so {6, 4} is column E and 8 - 6 = 2. A row of -1 gives 9 by
  // the same sum.
  const std::pair<Square, const char*> names[] = {{{0, 0}, "A8"},     {{7, 7}, "H1"},  {{6, 4}, "E2"},
                                                  {{-1, -1}, "None"}, {{-1, 3}, "D9"}, {{2, 8}, "Error6"}};
  for (const auto& [square, name] : names) EXPECT_EQ(translateIndexToChessPos(square), name);

  // Parts that cannot be read become 0, as in "e4", where the row survives and the small letter
  // does not. {0, 0} is also A8, so this result cannot reveal a failure.
  const std::pair<const char*, Square> squares[] = {{"E2", {6, 4}},        {"H1", {7, 7}}, {"None", {0, 0}},
                                                    {"WHITEPawn", {0, 0}}, {"e4", {4, 0}}, {"", {0, 0}}};
  for (const auto& [name, square] : squares) EXPECT_EQ(translateChessPosToIndex(name), square) << name;
}

TEST(SquareNames, StrictReadingRefusesWhatIsNoSquare) {
  EXPECT_EQ(parseSquare("A8"), (Square{0, 0}));
  for (const char* text : {"", "None", "e4", "A0", "A9", "I1", "A11"}) {
    EXPECT_FALSE(parseSquare(text)) << text;
  }
}

}  // namespace
}  // namespace qelvar
