// Picking pieces up and putting them down, and what a move looks and sounds like.

#include "chessgame_module/gamepiece/piece_views.h"
#include "chessgame_module/match_test.h"

namespace qelvar::test {
namespace {

struct Touching : InBothLooks<MatchTest> {
  Touching() { start(); }
};
QELVAR_IN_BOTH_LOOKS(Touching);

TEST_P(Touching, ANewMatchHasNumberedPiecesOfWhichOnlyWhitesAnswer) {
  EXPECT_EQ(match().fullPieceList.size(), 32U);
  // Numbering row by row from 1 puts 24 pieces before White's back row, so its fifth piece, the
  // king, gets 29, and the next free number after 32 pieces is 33.
  EXPECT_EQ(piece("e1").Id, 29);
  EXPECT_TRUE(dynamic_cast<WhiteKingView*>(&piece("e1")));
  EXPECT_EQ(match().game.nextPieceID, 33);
  EXPECT_TRUE(isInAgreement(match()));

  tapSquare("e7");
  EXPECT_THAT(litSquares(), IsEmpty());
  tapSquare("e2");
  EXPECT_THAT(litSquares(), ElementsAre("e4", "e3"));
  tapSquare("g1");
  EXPECT_THAT(litSquares(), ElementsAre("f3", "h3"));
  // Two sounds for three taps: the black pawn on e7 is not picked up and stays silent.
  EXPECT_THAT(sound.played, ElementsAre("whoosh", "whoosh"));
}

TEST_P(Touching, OnlyATouchLongerThanAQuarterSecondDropsThePiece) {
  // Exactly 250 ms still counts as too short, and one millisecond more drops the piece. After the
  // refusal White's 16 pieces answer again.
  drag(centreOfSquare("e2"), centreOfSquare("e4"), 250ms);
  EXPECT_EQ(pieceOn("e4"), "");
  EXPECT_TRUE(isInAgreement(match()));
  EXPECT_EQ(touchablePieces(), 16);

  drag(centreOfSquare("e2"), centreOfSquare("e4"), 251ms);
  EXPECT_EQ(pieceOn("e4"), "WHITEPawn");
  EXPECT_EQ(touchablePieces(), 0);
}

TEST_P(Touching, ADropSnapsToATargetWithinFiftyUnits) {
  // The limit itself is outside: 50 units off the centre is refused, 49 is taken.
  drag(centreOfSquare("e2"), centreOfSquare("e4") + QPointF(50, 0));
  EXPECT_EQ(pieceOn("e4"), "");
  drag(centreOfSquare("e2"), centreOfSquare("e4") + QPointF(49, 0));
  wait(250ms);
  EXPECT_EQ(pieceOn("e4"), "WHITEPawn");
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_P(Touching, ASecondFingerNeitherMovesNorDropsTheDraggedPiece) {
  stage.touchBegin(1, centreOfSquare("e2"));
  wait(300ms);
  drag(centreOfSquare("e2"), centreOfSquare("e4"), 300ms, 2);
  drag(centreOfSquare("d2"), centreOfSquare("d4"), 300ms, 2);
  tapSquare("e3");
  // The history holds one entry before any move, so a size of 1 means that none of the second
  // finger's attempts was played.
  EXPECT_EQ(match().turnHistory().size(), 1U);

  stage.touchEnd(1, centreOfSquare("e2"));
  EXPECT_EQ(touchablePieces(), 16);
}

TEST_P(Touching, WithoutHintsTheUnlitTargetsStillTakeAPress) {
  settings.SETTINGS_MOVES = false;
  tapSquare("e2");
  wait(1s);
  // The target is invisible yet takes the press below. After the move both its squares are lit in
  // spite of the setting, as they mark the move and are no hint.
  EXPECT_EQ(match().chessboard->view->at(squareNamed("e4")).opacity(), 0);
  play("e2e4", Hand::TAP);
  EXPECT_THAT(litSquares(), ElementsAre("e4", "e2"));
  EXPECT_EQ(match().chessboard->view->at(squareNamed("e4")).opacity(), 1);
}

TEST_P(Touching, ACapturedPieceTakesNoTouchesWhileItFliesOff) {
  play("e2e4 d7d5");
  // Taken before the capture, since looking up d5 afterwards would find the capturing pawn. The
  // captured piece has to outlive the capture for the checks below.
  const PieceBase& victim = piece("d5");
  makeMove("e4d5", Hand::TAP);
  wait(499ms);
  EXPECT_EQ(host.vibrations, 0);
  wait(1ms);
  EXPECT_EQ(host.vibrations, 1);
  EXPECT_EQ(sound.played.last(), "wood_fall");

  wait(500ms);
  EXPECT_TRUE(victim.isVisible());
  EXPECT_FALSE(victim.activeTouch());
  // It is Black's turn, with 16 pieces less the captured one.
  EXPECT_EQ(touchablePieces(), 15);
  wait(2s);
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_P(Touching, ALandingShakesTheNeighboursOnlyWithAnimationsOn) {
  play("e2e4 e7e5");
  EXPECT_THAT(sound.played, Not(Contains("thud_soft")));

  settings.SETTINGS_ANIM = true;
  makeMove("d2d3");
  wait(250ms);
  EXPECT_EQ(sound.played.last(), "thud_soft");
  // The pawn on e4 touches d3 at a corner and is shaken, while the queen on d1 is two rows away
  // and keeps its resting scale.
  EXPECT_NE(piece("e4").scale(), PieceBase::restingScale());
  EXPECT_EQ(piece("d1").scale(), PieceBase::restingScale());
  wait(500ms);
  EXPECT_TRUE(isInAgreement(match()));
}

}  // namespace
}  // namespace qelvar::test
