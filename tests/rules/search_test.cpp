/*
 * Checks the computer player from material values up to the move it picks. Black seeks low scores,
 * and a move is ranked first by the lowest material found anywhere at or below it, then by its
 * minimax value. possibleChoices replaces the random draw with each outcome in turn, so a test
 * sees the whole set of tied moves. A plain recursive visit to every node serves as the reference
 * for the stepwise search.
 */
#include "rules/search.h"

#include <gmock/gmock.h>

#include "rules/boards.h"
#include "rules/material.h"

namespace qelvar::rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The move played for each outcome of the draw.
std::vector<std::string> possibleChoices(const Position& position, int level) {
  std::vector<Move> moves;
  // The draw itself tells how many outcomes there are. Starting from one guarantees a first call;
  // if that call reports three candidates, the loop goes on with outcomes 1 and 2. Without a draw
  // there is just one round.
  for (int outcome = 0, outcomes = 1; outcome < outcomes; ++outcome) {
    const auto move = chooseMove(position, level, [&](int count) {
      outcomes = count;
      return outcome;
    });
    if (move) moves.push_back(*move);
  }
  return sortedNames(moves);
}

TEST(Material, CountsWhiteUpAndBlackDown) {
  const std::pair<std::string, int> cases[] = {{"P", 10}, {"n", -30}, {"B", 30}, {"r", -50},
                                               {"J", 80}, {"t", -80}, {"Q", 90}, {"k", -900}};
  // The letter stands on both A8 and H1, hence twice the value.
  for (const auto& [letter, value] : cases) {
    EXPECT_EQ(evaluateTmpBitboard(positionOf(letter + "7/8/8/8/8/8/8/7" + letter + " w - -").placement),
              2 * value);
  }
}

TEST(Cpu, Level1GivesEveryLegalMoveOneChance) {
  EXPECT_THAT(possibleChoices(positionOf("k7/8/8/8/8/8/8/KR6 b - -"), 1), ElementsAre("A8-A7"));
  EXPECT_THAT(possibleChoices(positionOf("k7/P6p/8/8/8/8/8/KR6 b - -"), 1),
              ElementsAre("A8xA7", "H7-H5", "H7-H6"));
}

// The rook on D4 reaches the Queen (90), the Jet (80) and the king, whose 900 must not tempt it.
TEST(Cpu, TakesTheDearestPieceButNeverTheKing) {
  EXPECT_THAT(possibleChoices(positionOf("7k/8/3Q4/8/1J1r2K1/8/8/8 b - -"), 2), ElementsAre("D4xD6"));
}

// Material starts at 920 - 990 = -70. Taking D5 gives -80, and the recapture of the Queen brings
// it to 10, but the lowest point, -80, is compared first and beats every quiet move.
TEST(Cpu, TakesAGuardedPawnHoweverItIsPunished) {
  EXPECT_THAT(possibleChoices(positionOf("3q3k/8/8/3P4/4P3/8/8/K7 b - -"), 3), ElementsAre("D8xD5"));
}

// Either capture takes material from -60 to -70, a tie at level 2. One reply deeper, E4xD5 lifts
// the second line to 20 while the Queen on A8 stays out of reach at -70.
TEST(Cpu, BreaksATieByWhitesBestReply) {
  const Position oneGuarded = positionOf("P2q3k/8/8/3P4/4P3/8/8/7K b - -");
  EXPECT_THAT(possibleChoices(oneGuarded, 2), ElementsAre("D8xA8", "D8xD5"));
  EXPECT_THAT(possibleChoices(oneGuarded, 3), ElementsAre("D8xA8"));
}

TEST(Cpu, ChoosesNothingWithNoLegalMove) {
  for (const int level : {1, 2, 3, 4}) {
    EXPECT_THAT(possibleChoices(positionOf("k7/8/1Q6/8/8/8/8/K7 b - -"), level), IsEmpty());
  }
}

// At depth 0 a step covers one of the 20 root moves. From depth 1 on it covers one reply, 20 * 20
// = 400, and anything deeper is searched within that step.
TEST(Search, TakesOneStepForEachRootMoveOrReply) {
  for (const auto& [depth, expected] : {std::pair{0, 20}, {1, 400}, {2, 400}}) {
    Search search(positionOf(kStartFen), depth);
    int steps = 0;
    for (; !search.finished(); ++steps) search.step();
    EXPECT_EQ(steps, expected) << "depth " << depth;
  }
}

// The lowest material at or below a move, and its minimax value, by visiting every node.
std::pair<int, int> scoreTheSlowWay(Placement placement, Move move, Color replier, int depth) {
  placement.relocate(move.from, move.to);
  int lowest = evaluateTmpBitboard(placement);
  std::vector<int> values;
  for (const Move reply : depth > 0 ? legalMoves({placement}, replier) : std::vector<Move>()) {
    const auto [below, value] = scoreTheSlowWay(placement, reply, opposite(replier), depth - 1);
    lowest = std::min(lowest, below);
    values.push_back(value);
  }
  // A node without replies, by depth or for want of a legal move, counts as its own material; mate
  // earns no bonus.
  if (values.empty()) return {lowest, lowest};
  return {lowest, replier == Color::WHITE ? std::ranges::max(values) : std::ranges::min(values)};
}

TEST(Search, AgreesWithAVisitToEveryNode) {
  std::mt19937 random(2);
  for (int round = 0; round < 150; ++round) {
    const Position position = scatteredPosition(random, 4 + round % 11);
    const int depth = round % 3;
    std::pair bestScore{9999, 0};
    std::vector<Move> best;
    for (const Move move : legalMoves(position, Color::BLACK)) {
      const auto score = scoreTheSlowWay(position.placement, move, Color::WHITE, depth);
      // The list is cleared before bestScore is lowered, since afterwards no score could be less
      // than it. Equal scores pile up as ties.
      if (score < bestScore) best.clear();
      bestScore = std::min(bestScore, score);
      if (score == bestScore) best.push_back(move);
    }
    // Level 2 searches no replies, so the level is the depth plus 2.
    ASSERT_EQ(possibleChoices(position, depth + 2), sortedNames(best)) << "round " << round;
  }
}

}  // namespace
}  // namespace qelvar::rules
