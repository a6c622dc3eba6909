// The clocks of a match on one device.

#include "chessgame_module/match_test.h"

namespace qelvar::test {
namespace {

struct Clocks : MatchTest {
  // Waits until the side to move has that much left.
  void waitUntilLeft(int seconds) {
    const ChessGameModule& game = match();
    while (ofSide(game.currentTurn(), game.whiteTotalTime, game.blackTotalTime) > seconds) wait(10ms);
  }

  void expectLostOnTime(Color loser) {
    wait(1min);
    EXPECT_EQ(clockText(loser), "You Lose");
    EXPECT_EQ(clockText(opposite(loser)), ofSide<QString>(loser, "Blue Wins", "Red Wins"));
    EXPECT_EQ(match().wins(opposite(loser)), 1);
    EXPECT_EQ(match().currentTurn(), loser);
    EXPECT_EQ(touchablePieces(), 0);
    EXPECT_FALSE(shows("mc_checkbox_none"));
    EXPECT_FALSE(shows("mc_checkmate_popup"));
  }
};

TEST_F(Clocks, OnlyTheClockOfTheSideToMoveRuns) {
  start();
  wait(1s);
  EXPECT_EQ(clockText(WHITE), "19:59");
  wait(599s);
  EXPECT_TRUE(shows("mc_match_status_bar_near/mc_turndot_icon/dot_on"));
  EXPECT_NEAR(panels(WHITE).clockBar->coverWidth(), 240, 0.5);

  play("e2e4");
  wait(1133s);
  EXPECT_EQ(clockText(WHITE), "9:59");
  EXPECT_EQ(clockText(BLACK), "1:05");
  EXPECT_TRUE(shows("mc_match_status_bar_far/mc_turndot_icon/dot_on"));
  EXPECT_TRUE(shows("mc_match_status_bar_near/mc_turndot_icon/dot_off"));
}

TEST_F(Clocks, ARunOutEndsTheGameWhateverWasUnderWay) {
  const std::pair<const char*, std::function<void(const QString& move)>> moments[] = {
      {"targets lit", [&](auto& move) { waitUntilLeft(1), tapSquare(move.left(2)); }},
      {"hand-off", [&](auto& move) { waitUntilLeft(1), makeMove(move); }},
      {"chooser", [&](auto& move) { waitUntilLeft(3), makeMove(move); }},
      {"choice", [&](auto& move) { waitUntilLeft(2), makeMove(move), wait(1400ms), tap("mc_checkbox_jet"); }},
  };
  for (const GameMode mode : {GameMode::CLASSIC, GameMode::BLITZ, GameMode::_24}) {
    for (const Color loser : kColors) {
      for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(testing::Message() << toText(mode) << ' ' << toText(loser) << ' ' << moment);
        start(mode);
        match().game.timeExpiredCount(loser) = 1;
        if (loser == BLACK) play("a2a3");
        ofSide(loser, match().whiteTotalTime, match().blackTotalTime) = 5;
        reach(ofSide<QString>(loser, "e2e4", "e7e5"));
        expectLostOnTime(loser);
        EXPECT_EQ(match().fullPieceList.size(), 32U);
        EXPECT_EQ(litSquares().size(), match().game.lastBoardMoveArr ? 2 : 0);
        EXPECT_THAT(litSquares(), Not(Contains("e3")));
      }
    }
  }
}

TEST_F(Clocks, TheFirstRunOutOfATwentyFourGameSkipsTheTurnAndTheSecondLoses) {
  start(GameMode::_24);
  wait(24s);
  EXPECT_EQ(clockText(WHITE), "Turn Skipped");
  EXPECT_THAT(match().turnHistory(), ElementsAre(IsEmpty(), IsEmpty()));
  wait(2s);
  play("e7e5 e2e4 d7d5");
  EXPECT_THAT(notation(), ElementsAre("|e5", "e4|d5"));

  wait(21s);
  EXPECT_EQ(clockText(WHITE), "0:01");
  expectLostOnTime(WHITE);
}

TEST_F(Clocks, ASkipAfterAMoveKeepsTheMoveAndPassesTheTurnOnce) {
  for (const int secondsLeft : {1, 3}) {  // in the hand-off, and with the chooser open
    start(GameMode::_24);
    waitUntilLeft(secondsLeft);
    makeMove("e2e4");
    wait(6s);
    EXPECT_EQ(match().currentTurnNumber(), 2);
    EXPECT_FALSE(shows("mc_checkbox_none"));

    play("e7e5");
    EXPECT_EQ(match().turnHistory().at(1).front().TO, "E4");
    EXPECT_EQ(match().turnHistory().at(2).front().TO, "E5");
  }
}

TEST_F(Clocks, AKingLeftInCheckByASkipCannotBeCaptured) {
  start(GameMode::_24);
  play("e2e4 f7f6 d1h5");
  wait(26s);
  ASSERT_EQ(match().currentTurn(), WHITE);
  tapSquare("h5");
  EXPECT_THAT(litSquares(), testing::AllOf(Contains("f7"), Not(Contains("e8"))));
}

TEST_F(Clocks, ASkipCutsADragShort) {
  start(GameMode::_24);
  wait(23s);
  stage.touchBegin(1, centreOfSquare("e2"));
  stage.touchMove(1, centreOfSquare("e4"));
  wait(3s);
  stage.touchEnd(1, centreOfSquare("e4"));
  EXPECT_FALSE(match().chessboard->placementSpotlight->isVisible());
  EXPECT_TRUE(isInAgreement(match()));

  tapSquare("e7");  // its end must not wake the pieces that the cut drag had put to sleep
  EXPECT_EQ(touchablePieces(), 16);
  EXPECT_FALSE(piece("d2").activeTouch());
}

}  // namespace
}  // namespace qelvar::test
