/*
 * Drives matchmaking through a service in the test's own process, on a clock that the tests move
 * by hand. Players search by mode or send each other direct requests. The one whose search
 * completes a pair gets the game id as the answer, while the one who waited learns of it by
 * polling. Loading a game settles its new-game event, so the order of search, poll and load
 * matters in these tests.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

using enum GameMode;
using Pairing = ServiceTest;

TEST_F(Pairing, ANewGameHasTheOpeningRecord) {
  const Table table(kai, mia, CLASSIC);
  // The start time is the hand clock's base plus its initial five hours: 1767225600 + 18000 =
  // 1767243600 seconds. Ids and names are added afterwards, because the pairing decides who is
  // white.
  json::value expected = R"({
    "white_tag": "", "white_level": 1, "black_tag": "", "black_level": 1, "game_mode": "classic",
    "match_start_time": 1767243600, "match_last_move_time": "1767243600",
    "current_turn_color": "WHITE", "current_turn_number": 1, "current_game_time": 1,
    "white_offer_draw_requested": 0, "black_offer_draw_requested": 0,
    "white_take_back_requested": 0, "black_take_back_requested": 0,
    "white_total_time": 9999, "black_total_time": 9999, "whiteWins": 0, "blackWins": 0, "timeExpired": 0,
    "special_properties": "{\"piece_list\":[]}", "turn_history": "[[]]",
    "game_over": 0, "game_over_type": "", "long_auto_resign_time": 24})"_json;
  expected.as_object().insert({{"game_id", table.game},
                               {"white_user_id", table.white.id},
                               {"white_username", table.white.name},
                               {"black_user_id", table.black.id},
                               {"black_username", table.black.name}});
  const json::value answer = kai.post("load_game", {{"gid", table.game}});
  EXPECT_EQ(answer.at("cmd"), "loadGame");
  EXPECT_EQ(answer.at("data").at("power_ranking_info"), R"({"status": "none"})"_json);
  const json::value& record = answer.at("data").at("gameInfo");
  EXPECT_THAT(record, Has(expected.as_object()));

  // The board is JSON text inside JSON, so it is parsed a second time. Row 0 is Black's back rank
  // and row 7 is White's.
  const json::value board = parseJson(record.at("bitboard_full_piece_placement").as_string()).value();
  EXPECT_EQ(board.at(0), R"(["BLACKRook", "BLACKKnight", "BLACKBishop", "BLACKQueen", "BLACKKing",
                             "BLACKBishop", "BLACKKnight", "BLACKRook"])"_json);
  EXPECT_EQ(board.at(1).at(0), "BLACKPawn");
  EXPECT_EQ(board.at(5), "[0, 0, 0, 0, 0, 0, 0, 0]"_json);
  EXPECT_EQ(board.at(6).at(7), "WHITEPawn");
  EXPECT_EQ(board.at(7).at(4), "WHITEKing");
}

TEST_F(Pairing, OnlySearchersOfOneModeMeetAndARepeatChangesNothing) {
  EXPECT_EQ(kai.search(BLITZ), 0);
  EXPECT_EQ(kai.search(BLITZ), 0);
  EXPECT_EQ(mia.search(CLASSIC), 0);
  const GameId game = zed.search(BLITZ);
  EXPECT_NE(game, 0);

  EXPECT_EQ(zed.search(BLITZ), game) << "a second tap crossed the answer";
  EXPECT_EQ(kai.search(BLITZ), game);
  // Mia now waits for blitz as well. Once Kai has loaded his first game, his next search counts as
  // a new one and meets hers, hence the higher id.
  EXPECT_EQ(mia.search(BLITZ), 0);
  kai.load(game);
  EXPECT_GT(kai.search(BLITZ), game);
}

TEST_F(Pairing, AClassicSearchWaitsAndItsPlayerIsToldOnlyAsWhite) {
  std::set<bool> colorsSeen;
  for (int round = 0; round < 10; ++round) {
    kai.search(CLASSIC);
    wait(1h);
    const GameId game = mia.search(CLASSIC);
    const bool kaiIsWhite = mia.load(game).at("white_user_id") == kai.id;
    // Kai's list has one entry if he is white and none if he is black. Mia had the game as her
    // answer, so she gets no event in either colour.
    EXPECT_EQ(kai.poll(), std::vector<std::string>(kaiIsWhite ? 1 : 0, "your_move"));
    EXPECT_THAT(mia.poll(), IsEmpty());
    kai.load(game);
    colorsSeen.insert(kaiIsWhite);
  }
  EXPECT_EQ(colorsSeen.size(), 2);
}

TEST_F(Pairing, TheNewGameEventRepeatsUntilTheGameIsLoadedOrEnds) {
  kai.search(_24);
  const GameId game = mia.search(_24);
  EXPECT_THAT(kai.ask("get_notifications").as_array(),
              ElementsAre(Has({{"event_name", "new_24_game"}, {"event_data", R"({"game_id":1})"}})));
  // A fetch leaves the event standing; the load after it clears it.
  kai.fetch(game);
  EXPECT_THAT(kai.poll(), ElementsAre("new_24_game"));
  kai.load(game);
  EXPECT_THAT(kai.poll(), IsEmpty());

  // Mia got the id from her search, so her event is held back at first: absent after 9 s, present
  // after 10 s.
  wait(9s);
  EXPECT_THAT(mia.poll(), IsEmpty());
  wait(1s);
  EXPECT_THAT(mia.poll(), ElementsAre("new_24_game")) << "her answer may have been lost";
  wait(2min);
  // Two minutes without a move have ended the game. Her colour decides whether she won or lost, so
  // just the prefix is matched.
  EXPECT_THAT(mia.poll(), ElementsAre("game_update", testing::StartsWith("you_")));
  EXPECT_EQ(mia.search(_24), 0) << "the game that she never saw is not found again";
}

TEST_F(Pairing, ALiveSearchEndsWithACancelASilenceOrAnotherLiveGame) {
  kai.search(BLITZ);
  kai.ask("search", {{"ar", "cancel_blitz"}});
  EXPECT_EQ(mia.search(BLITZ), 0);

  // Mia's search is 15 s old when Zed searches. The poll at 14 s comes from a new login and does
  // not keep it alive.
  wait(14s);
  Player::logIn(transport, "Mia").poll();  // Her app has started again, and knows of no search.
  wait(1s);
  EXPECT_EQ(zed.search(BLITZ), 0);

  // Zed's polls, 3 s apart, carry his blitz search through a minute, and cancelling the other mode
  // leaves it in place.
  for (int poll = 0; poll < 20; ++poll, wait(3s)) zed.poll();
  zed.search(_24);
  zed.ask("search", {{"ar", "cancel_24"}});
  kai.search(_24);
  EXPECT_NE(kai.search(BLITZ), 0);
  // Kai's waiting _24 search ended when he was paired for blitz, so Mia finds nobody.
  EXPECT_EQ(mia.search(_24), 0);
}

TEST_F(Pairing, AfterARestartASearchCountsOnceItsPlayerPollsAgain) {
  kai.search(BLITZ);
  restartAfter(1h);
  // Kai's search outlives the restart but is not matched before he polls. Then both are paired
  // without searching again, and both hear of it by event.
  EXPECT_EQ(mia.search(BLITZ), 0);
  kai.poll();
  wait(1s);
  EXPECT_THAT(kai.poll(), ElementsAre("new_bltiz_game"));
  EXPECT_THAT(mia.poll(), ElementsAre("new_bltiz_game"));
}

TEST_F(Pairing, ARequestSentTwiceIsOneAndStartsOneGame) {
  const auto requests = [&] { return mia.ask("game_requests", {{"a", "my_game_requests"}}).at("requests"); };
  const auto answer = [&](const char* action, int id) {
    return mia.post("game_requests", {{"a", action}, {"grid", id}}).at("status");
  };
  // The fourth request repeats the first, so three ids are given out, not four.
  for (const GameMode mode : {BLITZ, CLASSIC, _24, BLITZ}) {
    kai.ask("game_requests", with(modeFlags(mode), {{"a", "game_request"}, {"tid", mia.id}}));
  }
  EXPECT_EQ(column(requests(), "game_request_id"), "[1, 2, 3]"_json);
  EXPECT_EQ(requests().at(0), R"({"game_request_id": 1, "username": "Kai", "skill_rating": 1200})"_json);

  EXPECT_EQ(answer("decline", 3), "success");
  EXPECT_EQ(answer("accept", 1), "success");
  EXPECT_EQ(answer("accept", 1), "error");
  for (const Player& player : {kai, mia}) {
    EXPECT_THAT(player.poll(), ElementsAre("new_bltiz_game"));
    player.load(1);
  }

  EXPECT_EQ(answer("accept", 2), "success");
  const bool kaiIsWhite = kai.load(2).at("white_user_id") == kai.id;
  // Kai has already loaded game 2 here, so if he is white this event has to outlast a load.
  EXPECT_THAT((kaiIsWhite ? kai : mia).poll(), ElementsAre("your_move"));
  EXPECT_THAT((kaiIsWhite ? mia : kai).poll(), IsEmpty());
  EXPECT_EQ(column(kai.ask("my_games").at("game_list"), "game_mode"), R"(["classic", "blitz"])"_json);
  EXPECT_EQ(requests(), "[]"_json);
}

}  // namespace
}  // namespace qelvar::server
