/*
 * Brings games to the edge of their deadlines and checks that the side to move loses at the
 * expected second and no earlier. Table starts a game between two players, the tests let time pass
 * with or without polls, and expectLastSecond looks at the record before and after the final
 * second. Restarts in between check that time spent down is not charged to a player.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

using enum GameMode;

class Deadlines : public ServiceTest {
 protected:
  // Asks only the side that is waiting, since any request is a sign of life.
  static json::value recordOf(const Table& table) {
    return (table.turn % 2 == 1 ? table.black : table.white).load(table.game);
  }

  void waitPolling(const Player& player, Millis time) {
    for (; time > 0s; time -= 1s) {
      // Polling comes before each wait, so the last sign of life lies one second before the end of
      // `time`.
      player.poll();
      wait(1s);
    }
  }

  // The game runs now, and in a second the side to move has resigned.
  void expectLastSecond(const Table& table) {
    EXPECT_EQ(recordOf(table).at("game_over"), 0);
    wait(1s);
    EXPECT_THAT(recordOf(table), Has({{"game_over", 1},
                                      {"game_over_type", "resign"},
                                      {table.turn % 2 == 1 ? "blackWins" : "whiteWins", 1}}));
  }
};

TEST_F(Deadlines, ClassicAllowsADayForEachMoveNotCountingDowntime) {
  Table table(kai, mia, CLASSIC);
  wait(23h);
  table.play(2);
  wait(11h + 30min);
  // Of 24h, 11.5h are spent, and the 12.5h left are shown rounded up.
  EXPECT_EQ(recordOf(table).at("long_auto_resign_time"), 13);
  restartAfter(72h);
  wait(12h + 30min - 1s);
  expectLastSecond(table);
  EXPECT_THAT(table.white.poll(), ElementsAre("game_update", "you_lost"));
  EXPECT_EQ(table.black.stats().at("skill_rating"), 1216);
}

TEST_F(Deadlines, ATurnNotFetchedInAMinuteLosesAndAnEarlyEndIsNotRated) {
  Table table(kai, mia, BLITZ);
  table.play();
  // Polls keep black from falling silent, so only the missing fetch can end the game.
  waitPolling(table.black, 59s);
  expectLastSecond(table);
  EXPECT_EQ(kai.stats().at("skill_rating"), 1200);
  EXPECT_EQ(mia.stats().at("skill_rating"), 1200);
}

TEST_F(Deadlines, AMinuteOfSilenceLoses) {
  const Table table(kai, mia, BLITZ);
  waitPolling(table.white, 100s);
  // The last poll came at second 99, so second 158 is still within the minute and second 159
  // completes it.
  wait(58s);
  expectLastSecond(table);
}

TEST_F(Deadlines, SilenceCountsAnewAfterARestart) {
  const Table table(kai, mia, BLITZ);
  waitPolling(table.white, 100s);
  restartAfter(1h);
  // If the silence before the restart still counted, the game would be over after this wait.
  wait(59s);
  expectLastSecond(table);
}

TEST_F(Deadlines, AGameBegunJustBeforeACrashKeepsItsDeadline) {
  wait(5h);
  const Table table(kai, mia, BLITZ);
  restartAfter(1h);
  wait(59s);
  expectLastSecond(table);
}

TEST_F(Deadlines, TheAllowanceCountsFromTheFirstFetchAndMayBeOverrunByHalfAMinute) {
  const struct {
    GameMode mode;
    int storedClock;
    Millis allowance;
  } cases[] = {{BLITZ, 100, 100s}, {BLITZ, 9999, 420s}, {_24, 3, 24s}};
  for (const auto& [mode, storedClock, allowance] : cases) {
    Table table(kai, mia, mode);
    table.play(1, {{"black_total_time", storedClock}});
    wait(50s);
    table.black.fetch(table.game);
    wait(10s);
    table.black.load(table.game);
    // The load must not start the allowance anew. Since the fetch, 10s and allowance + 19s pass,
    // so the last second completes allowance + 30s, which is 130s in the first case.
    waitPolling(table.black, allowance + 19s);
    expectLastSecond(table);
  }
}

TEST_F(Deadlines, ABlitzGameReopenedShowsTheTimeReallyLeft) {
  Table table(kai, mia, BLITZ);
  wait(20s);
  EXPECT_THAT(table.white.load(table.game), Has({{"white_total_time", 400}, {"black_total_time", 420}}));

  table.play(1, {{"white_total_time", 395}, {"black_total_time", 30}});
  wait(5s);
  // The 5s before the fetch are not taken from black's 30s.
  EXPECT_THAT(table.black.fetch(table.game), Has({{"white_total_time", 395}, {"black_total_time", 30}}));
  wait(12s);
  restartAfter(1h);
  EXPECT_THAT(table.black.load(table.game), Has({{"white_total_time", 395}, {"black_total_time", 18}}));
  // 12s and 25s overrun the 30s by 7s, yet the running game shows 1 and nothing lower.
  wait(25s);
  EXPECT_EQ(table.black.load(table.game).at("black_total_time"), 1);
}

}  // namespace
}  // namespace qelvar::server
