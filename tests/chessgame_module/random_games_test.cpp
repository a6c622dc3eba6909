// Seeded random games through the real pieces, checked against the rules at every turn.

#include "chessgame_module/match_test.h"

namespace qelvar::test {
namespace {

constexpr int kLongestGame = 160;

QString textOf(rules::Move move) { return nameOf(move.from) + nameOf(move.to); }

// Collects the targets of the pieces whose side is on turn and compares them with the legal moves
// in whatever order, so a missing, extra or doubled target fails. The match must be over exactly
// when no legal move is left, which covers mate and stalemate alike, and the red glow must show
// exactly when the king on turn is attacked.
void expectBoardsFollowTheRules(const ChessGameModule& match) {
  QStringList offered;
  for (const PieceBase* piece : match.fullPieceList) {
    if (piece->COLOR != match.currentTurn()) continue;
    for (const Square to : piece->targets()) offered << textOf({piece->boardPosArray, to});
  }
  QStringList legal;
  for (const rules::Move move : rules::legalMoves(match.position(), match.currentTurn())) {
    legal << textOf(move);
  }
  EXPECT_THAT(offered, testing::UnorderedElementsAreArray(legal));
  EXPECT_EQ(match.isMatchOver(), legal.empty());
  EXPECT_EQ(match.chessboard->king_red_glow->isVisible(),
            rules::isKingAttacked(match.position().placement, match.currentTurn()));
  EXPECT_TRUE(isInAgreement(match));
}

struct RandomGames : testing::WithParamInterface<int>, MatchTest {
  // Seeds 0 and 2 play on Android, 1 and 3 on iOS.
  RandomGames() : MatchTest(GetParam() % 2 == 0 ? Platform::ANDROID : Platform::IOS) {}

  // Prefers pawns, so that some get promoted, and tries the chooser's boxes until one answers.
  void playRandomTurn(Seat& seat, Device& device) {
    ChessGameModule& game = seat.match();
    const auto moves = rules::legalMoves(game.position(), game.currentTurn());
    // There must be at least one legal move, since bounded() needs a positive limit. The loops
    // below ensure it by asking goesOn() before each turn.
    const auto anyMove = [&] { return moves[chance.bounded(static_cast<int>(moves.size()))]; };
    rules::Move move = anyMove();
    // Up to two redraws: if a quarter of the moves were pawn moves, one would be picked in 37 of
    // 64 cases instead of 16.
    for (int tries = 0; tries < 2 && game.pieceAt(move.from)->pieceType != Piece::PAWN; ++tries) {
      move = anyMove();
    }

    const int turn = game.currentTurnNumber();
    seat.makeMove(test::textOf(move), chance.bounded(2) == 0 ? Hand::DRAG : Hand::TAP);
    wait(kHandOff);
    // The turn number tells when the move is complete, because a promotion holds it back until a
    // box is answered. Fifty tries of 250 ms allow 12.5 seconds, and a box that is not on show
    // costs a try too.
    for (int tries = 0; game.currentTurnNumber() == turn && tries < 50; ++tries) {
      const QString box =
          QStringLiteral("mc_checkbox_") + std::array{"jet", "tank", "none", "queen"}[chance.bounded(4)];
      if (device.shows(box)) device.tap(box);
      wait(250ms);
    }
    ASSERT_GT(game.currentTurnNumber(), turn);
  }

  // The assertion in playRandomTurn() leaves that function alone, so the loop has to look for
  // failures itself.
  bool goesOn() {
    return !match().isMatchOver() && match().currentTurnNumber() < kLongestGame && !HasFailure();
  }

  QRandomGenerator chance{static_cast<quint32>(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGames, testing::Range(0, 4));

TEST_P(RandomGames, BetweenTwoPlayers) {
  // Seeds 2 and 3 play with animations. As odd and even seeds differ in platform, the four seeds
  // cover each pairing of the two.
  settings.SETTINGS_ANIM = GetParam() >= 2;
  start();
  while (goesOn()) {
    playRandomTurn(*this, *this);
    wait(2s);
    expectBoardsFollowTheRules(match());
  }
}

TEST_P(RandomGames, AgainstTheCpu) {
  settings.SETTINGS_CPU_DIFFICULTY = GetParam() + 1;
  start(GameMode::CLASSIC, NetworkGameMode::CPU);
  // The match draws from a generator of its own. It is seeded after start(), once the match
  // exists, to make the run repeatable.
  match().chance.seed(GetParam());
  while (goesOn()) {
    playRandomTurn(*this, *this);
    awaitOwnTurn();
    wait(2s);
    expectBoardsFollowTheRules(match());
  }
  EXPECT_EQ(match().game.blackJetCredits + match().game.blackTankCredits, 0);
}

TEST_P(RandomGames, BetweenTwoDevicesThatReopenTheGameNowAndThen) {
  Device otherDevice(CURRENT_PLATFORM);
  Seat other(otherDevice);
  open(recordOf(), WHITE);
  other.open(recordOf(), BLACK);
  while (goesOn()) {
    // Read before the move, because the turn has passed to the other side by the time the waiter
    // is updated.
    const Color side = match().currentTurn();
    Seat& mover = ofSide<Seat&>(side, *this, other);
    Seat& waiter = ofSide<Seat&>(side, other, *this);
    playRandomTurn(mover, ofSide<Device&>(side, *this, otherDevice));
    // About one turn in ten the waiter reopens the game from the posted record instead of
    // receiving it as an update. Both ways must lead to the mover's position.
    if (chance.bounded(10) == 0) {
      waiter.open(mover.postedRecord(), opposite(side));
    } else {
      waiter.match().receivedGameUpdate(mover.postedRecord());
    }
    wait(2s);
    expectBoardsFollowTheRules(waiter.match());
    EXPECT_EQ(waiter.match().position().placement, mover.match().position().placement);
    EXPECT_EQ(waiter.match().position().unmoved, mover.match().position().unmoved);
  }
}

}  // namespace
}  // namespace qelvar::test
