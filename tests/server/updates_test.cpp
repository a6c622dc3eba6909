/*
 * Checks how a running game takes moves, offers and claims of a result, and what it then tells and
 * credits to the players. A posted update carries the whole state after a given number of moves,
 * so a number that does not advance the game stands for a claim without a move. Tests compare the
 * stored record, the polled events and, where nothing may change, the database's version. The hand
 * clock stands still unless a test moves it, and two tests depend on that or on a long wait.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

// Starts each test with a classic game, which has id 1. Kai or Mia may be white, so the tests
// speak of `white` and `black`, which refer into `table` and have to be declared after it.
class Updates : public ServiceTest {
 protected:
  void offer(const Player& player, const char* kind) {
    player.ask("action_requests", {{"gid", table.game}, {"ar", kind}});
  }
  // Reads as Kai, who is one of the two players in either colour.
  json::value record() { return kai.load(table.game); }

  Table table{kai, mia, GameMode::CLASSIC};
  const Player& white = table.white;
  const Player& black = table.black;
};

TEST_F(Updates, AMoveIsKeptAsPostedAndAnnouncedUntilItIsFetched) {
  Fields update = updateAfter(table.game, 1);
  EXPECT_THAT(white.post("submit_game_update", update), Has({{"status", "success"}, {"cmd", ""}}));

  const json::object details{{"username", white.name}, {"game_id", table.game}};
  EXPECT_THAT(black.ask("get_notifications").as_array(),
              ElementsAre(Has({{"event_name", "game_update"}, {"event_data", table.game}}),
                          Has({{"event_name", "your_move"}, {"event_data", json::serialize(details)}})));
  // `your_move` was told once, by the request before. `game_update` is repeated until the fetch.
  EXPECT_THAT(black.poll(), ElementsAre("game_update"));
  // The board, properties and history have to come back as the very text that was posted, not as
  // equal JSON written differently.
  EXPECT_THAT(black.fetch(table.game), Has({{"bitboard_full_piece_placement", update["bitBoard"].text},
                                            {"special_properties", update["special_properties"].text},
                                            {"turn_history", update["turn_history"].text},
                                            {"current_turn_color", "BLACK"},
                                            {"current_turn_number", 2},
                                            {"white_total_time", 400},
                                            {"black_total_time", 410}}));
  EXPECT_THAT(black.poll(), IsEmpty());
  EXPECT_THAT(white.poll(), IsEmpty());

  black.move(table.game, 2);
  white.move(table.game, 3);
  // Black's move 2 made it White's turn, but White has played move 3 before polling.
  EXPECT_THAT(white.poll(), testing::Not(testing::Contains("your_move"))) << "it is out of date";
}

TEST_F(Updates, EveryKindOfActionPassesTheShapeCheck) {
  // Shows three forms that plain moves lack: a capture whose target is a piece, a promotion with
  // -1 for row and column, and a new piece that comes from nowhere, with a null origin. The turn
  // number of 2 shows that the update was taken.
  table.play(1, {{"special_properties", R"({"game": {"lastBoardMoveArr": [0, 0, "color"]}})"},
                 {"turn_history", R"([[], [], [
    {"PIECE_ID": 1, "ACTION": "capture", "FROM": "A8", "TO": "WHITEPawn", "PIECE_TYPE": "BLACKRook", "ROW": 1, "COL": 1},
    {"PIECE_ID": 18, "ACTION": "capture", "FROM": "A8", "TO": "PROMOTE", "PIECE_TYPE": "WHITEPawn", "ROW": -1, "COL": -1},
    {"PIECE_ID": 33, "ACTION": "new_piece", "FROM": null, "TO": "A8", "PIECE_TYPE": "WHITEJet", "ROW": 0, "COL": 0}]])"}});
  EXPECT_EQ(record().at("current_turn_number"), 2);
}

TEST_F(Updates, WhatDoesNotPassTheTurnChangesNothingAndIsNoError) {
  // Two moves are played, so White is due to play move 3. The numbers in the list are to be read
  // against that.
  table.play(2);
  const int before = dataVersion();
  const struct {
    const char* what;
    const Player& sender;
    int turn;
    Fields changes;
  } updates[] = {
      {"a repeat", black, 2, {}},
      {"a stale one", white, 1, {}},
      {"from the middle of a turn", white, 2, {}},
      {"out of turn", black, 3, {}},
      {"out of turn, with the sender's colour moved", black, 3, {{"current_turn_color", "WHITE"}}},
      {"ahead of the game", white, 5, {}},
      {"keeping the move", white, 3, {{"current_turn_color", "WHITE"}}},
      {"an offer by flag", white, 2, {{"white_offer_draw_requested", 1}, {"black_offer_draw_requested", 1}}},
      {"a mate without a move", white, 2, {{"whiteWins", 1}, {"endType", "checkmate"}}},
      {"a mate out of turn", black, 3, {{"blackWins", 1}, {"endType", "checkmate"}}},
      {"a draw that nobody offered", black, 2, {{"endType", "draw"}}},
  };
  for (const auto& [what, sender, turn, changes] : updates) {
    // A different clock time is posted with each update, so one that was wrongly applied would
    // have something to write. The version is read over a connection other than the service's,
    // which is why it shows the service's commits.
    sender.move(table.game, turn, with({{"white_total_time", 1}}, changes));
    EXPECT_EQ(dataVersion(), before) << what;
  }
}

// White is the sender throughout. White may concede with or without a move, and may claim a mate
// or a draw along with a move. White may not declare that Black resigned or ran out of time, name
// a winner of a draw, or claim a mate without a winner. In those cases the claim is dropped, yet
// the move counts and the turn becomes 2.
TEST_F(Updates, OnlyAResultThatTheSenderMayClaimEndsTheGame) {
  const struct {
    bool moves;
    Fields claim;
    const char* type;
    int whiteWins;
    int blackWins;
  } cases[] = {
      {true, {{"whiteWins", 1}, {"endType", "checkmate"}}, "checkmate", 1, 0},
      {true, {{"endType", "draw"}}, "draw", 0, 0},
      {true, {{"blackWins", 1}, {"endType", "resign"}}, "resign", 0, 1},
      {false, {{"blackWins", 1}, {"endType", "resign"}}, "resign", 0, 1},
      {false, {{"blackWins", 1}, {"endType", "time_expired"}, {"timeExpired", 1}}, "time_expired", 0, 1},
      {true, {{"whiteWins", 1}, {"endType", "resign"}}, "", 0, 0},
      {true, {{"whiteWins", 1}, {"endType", "time_expired"}, {"timeExpired", 1}}, "", 0, 0},
      {true, {{"whiteWins", 1}, {"endType", "draw"}}, "", 0, 0},
      {true, {{"endType", "checkmate"}}, "", 0, 0},
  };
  for (const auto& [moves, claim, type, whiteWins, blackWins] : cases) {
    const Table fresh(kai, mia, GameMode::CLASSIC);
    // Move 1 is White's opening move; 0 posts the untouched opening, so the claim stands alone.
    fresh.white.move(fresh.game, moves ? 1 : 0, claim);
    EXPECT_THAT(kai.load(fresh.game), Has({{"game_over", *type ? 1 : 0},
                                           {"game_over_type", type},
                                           {"whiteWins", whiteWins},
                                           {"blackWins", blackWins},
                                           {"timeExpired", type == std::string("time_expired") ? 1 : 0},
                                           {"current_turn_number", moves ? 2 : 1}}))
        << encode(claim);
  }
}

TEST_F(Updates, AnEndedGameIsToldToBothScoredOnceAndNeverChanges) {
  // The ratings are set apart so that the change shows the expected score at work. At 1200 against
  // 1400, White is expected to score 1 / (1 + 10^(200/400)), about 0.24, so winning earns 32 *
  // 0.76, rounded to 24: 1224 and 1376.
  db.run("UPDATE users SET rating = 1400 WHERE id = ?", {black.id});
  table.play(2);
  table.play(1, {{"whiteWins", 1}, {"endType", "checkmate"}});

  const json::object details{{"username", white.name}, {"gamemode", "classic"}, {"game_id", table.game}};
  EXPECT_THAT(black.ask("get_notifications").as_array(),
              ElementsAre(Has({{"event_name", "game_update"}}),
                          Has({{"event_name", "you_lost"}, {"event_data", json::serialize(details)}})));
  EXPECT_THAT(white.poll(), ElementsAre("game_update", "you_won"));
  EXPECT_THAT(black.ask("get_game_update", {{"gid", table.game}}).at("power_ranking_info"),
              Has({{"status", "found"},
                   {"winner_user_id", white.id},
                   {"winner_points_earned", 24},
                   {"winner_new_rating", 1224},
                   {"winner_advanced_points", 100},
                   {"loser_user_id", black.id},
                   {"loser_points_earned", -24},
                   {"loser_new_rating", 1376}}));

  // The game is over and both players have been told. A repeated mate, a further move, a
  // resignation, an offer and two days of waiting must not commit anything, so the score cannot be
  // counted twice.
  const int before = dataVersion();
  white.move(table.game, 3, {{"whiteWins", 1}, {"endType", "checkmate"}});
  black.move(table.game, 4);
  table.resign(white);
  offer(black, "draw_request");
  wait(48h);
  EXPECT_EQ(dataVersion(), before);
  EXPECT_THAT(white.stats(), Has({{"match_wins", 1}, {"pr_points", 100}, {"skill_rating", 1224}}));
  EXPECT_THAT(black.stats(), Has({{"match_losses", 1}, {"pr_points", 25}, {"skill_rating", 1376}}));
}

TEST_F(Updates, OnlyTheOpponentsStandingOfferCanBeAccepted) {
  db.run("UPDATE users SET rating = 1400 WHERE id = ?", {white.id});
  offer(white, "draw_request");
  // White tries to accept White's own offer, which has no effect. White's move after it leaves the
  // offer standing.
  white.move(table.game, 0, {{"endType", "draw"}});
  table.play();
  EXPECT_THAT(record(),
              Has({{"game_over", 0}, {"white_offer_draw_requested", 1}, {"black_offer_draw_requested", 0}}));
  const json::object details{{"username", white.name}, {"game_id", table.game}};
  EXPECT_THAT(black.ask("get_notifications").at(0),
              Has({{"event_name", "draw_request"}, {"event_data", json::serialize(details)}}));

  // Posts the state after move 1, which adds no move, so the draw rests on White's offer alone.
  black.move(table.game, 1, {{"endType", "draw"}});
  EXPECT_THAT(white.poll(), ElementsAre("game_update", "draw"));
  EXPECT_THAT(record(), Has({{"game_over_type", "draw"}, {"white_offer_draw_requested", 0}}));
  // White, at 1400, was expected to score about 0.76, so a draw costs 32 * 0.26, rounded to 8.
  // Black gains the same 8, and neither a win nor a loss is counted.
  EXPECT_THAT(white.stats(),
              Has({{"skill_rating", 1392}, {"pr_points", 50}, {"match_wins", 0}, {"match_losses", 0}}));
  EXPECT_EQ(black.stats().at("skill_rating"), 1208);
}

TEST_F(Updates, MovingDeclinesTheOffersReceived) {
  offer(black, "draw_request");
  offer(black, "take_back_move_request");
  EXPECT_THAT(record(), Has({{"black_offer_draw_requested", 1}, {"black_take_back_requested", 1}}));
  offer(white, "take_back_move_request");
  // White's move repeats Black's flags as set, but they are cleared all the same. Black's offers
  // are no longer announced to White, while White's own request still reaches Black.
  table.play(1, {{"black_offer_draw_requested", 1}, {"black_take_back_requested", 1}});
  EXPECT_THAT(white.poll(), IsEmpty());
  EXPECT_THAT(black.poll(), testing::Contains("take_back_move_request"));

  // Tries to take up the draw offer that the move has just declined, so the game goes on.
  white.move(table.game, 1, {{"endType", "draw"}});
  EXPECT_THAT(record(),
              Has({{"game_over", 0}, {"black_offer_draw_requested", 0}, {"black_take_back_requested", 0}}));
}

TEST_F(Updates, TheHistoryListsTheTwentyGamesThatEndedLast) {
  // These games have ids 2 to 22, since the fixture's own game is 1. They end at the same instant
  // of the hand clock, so their order in the history goes by id, the highest first.
  for (int round = 0; round < 21; ++round) Table(kai, zed, GameMode::CLASSIC).resign(zed);
  EXPECT_THAT(kai.ask("my_games").at("game_list").as_array(), ElementsAre(Has({{"game_id", table.game}})));
  // The second that passes makes game 1 the last to end. It therefore heads the list in spite of
  // its low id, and with 22 games ended, 2 and 3 drop out of the twenty.
  wait(1s);
  table.resign(kai);

  const json::value games = kai.ask("my_games");
  EXPECT_EQ(games.at("game_list"), "[]"_json);
  EXPECT_EQ(column(games.at("game_history"), "game_id"),
            "[1, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4]"_json);
}

}  // namespace
}  // namespace qelvar::server
