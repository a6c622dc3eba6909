// The home screen, the header's figures, the notifications and the adverts.

#include <QCoreApplication>

#include "chessgame_module/chess_game_module.h"
#include "frontend/screen.h"
#include "support/app_test.h"
#include "widgets/rank_icon.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Home : public AppTest {
 protected:
  Home() { signIn(); }

  QStringList rows() { return textsOf(*find("list")); }
  QStringList figures() { return textsOf(*find("header_stats_group")); }
  // The badge is the frame of the icon's first child, and 0 stands for no icon as well.
  int badge() { return find("rank_icon") ? find("rank_icon")->childClips().at(0)->currentFrame() : 0; }
};

TEST_F(Home, TheStatsAndThenTheRankFillTheHeader) {
  // Some figures come as numbers and some as text, as in "2" losses or club "5", and both forms
  // must be read.
  answer("my_games.php", "activeGames",
         R"({"my_stats": {"match_wins": 3, "match_losses": "2", "pr_points": 90,
    "skill_rating": 1210.5, "level": 2, "coins": 40, "club_id": "5", "kit2_unlocked": "1"}})");
  EXPECT_THAT(figures(),
              UnorderedElementsAre("Wins: 3", "W/L: 3/2", "EXP: 90", "PWR Rating: 1210.5", "Level: 2", "40"));
  EXPECT_EQ(app->userSession.CLUB_ID, 5);
  EXPECT_EQ(app->UNLOCKED_KIT2, 1);
  EXPECT_EQ(sent("rank.php"), "usid=sid-7&pid=7");
  // The stats set off the request for the rank, and the badge stays at 0 until that is answered.
  EXPECT_EQ(badge(), 0);

  // No level-up is reported here, so the header keeps level 2 and 40 coins although this answer
  // says 99 and 7. The ratio is taken over, and the badge stops at its highest level.
  answer("rank.php", "rank", R"({"profile": {"level": 99, "eff": "1.50", "levelup": 0, "total_coins": 7}})");
  EXPECT_TRUE(shows("W/L:  1.50") && shows("Level: 2") && shows("40"));
  EXPECT_EQ(badge(), RankIcon::kHighestLevel);
  EXPECT_FALSE(shows("level_up_popup"));
}

TEST_F(Home, ALevelUpSlidesInAndAnyTouchSendsItAway) {
  const QString levelUp = R"({"profile": {"level": 7, "levelup": 1, "newcoins": 250, "total_coins": 600}})";
  answerStats();
  answer("rank.php", "rank", levelUp);
  EXPECT_TRUE(shows("Level: 7") && shows("stats_coins") && shows("600"));
  // After two seconds the popup still waits above the screen at -500, and 1010 ms later it has
  // arrived at 200.
  wait(2s);
  EXPECT_EQ(find("level_up_popup")->y(), -500);
  wait(1010ms);
  EXPECT_EQ(find("level_up_popup")->y(), 200);
  EXPECT_EQ(textOf("mc_new_coins"), "250");
  // The touch lands in the header, not on a button of the popup, and sends it away all the same.
  tapAt({240, 28});
  wait(1s);
  EXPECT_FALSE(shows("level_up_popup"));
}

TEST_F(Home, EveryKindOfNotificationHasItsWords) {
  struct Case {
    const char* event;
    const char* title;
    const char* subtext;
    int gameId;
  };
  // The name contains %2, which QString::arg would take for a place to fill if the text were built
  // in several steps. Each event is sent with the same data, yet the friend and club events must
  // leave the game number at 0.
  const Case cases[] = {
      {"your_move", "Your Move", "K%2i is waiting for you to make a move.", 4},
      {"new_friend_request", "New Friend Request", "K%2i sent you a friend request.", 0},
      {"friend_request_accepted", "Friend Request Accepted", "K%2i accepted your friend request!", 0},
      {"new_club_invite", "New Club Invite", "K%2i sent you a club invite.", 0},
      {"you_won", "You Won!", "You beat K%2i in BLITZ mode", 4},
      {"you_lost", "You Lost", "You lost to K%2i in BLITZ mode", 4},
      {"draw", "Draw", "Your match with K%2i ended in a Draw", 4},
  };
  for (const auto& [event, title, subtext, gameId] : cases) {
    // The number stays 5 throughout, so each event replaces the one before it instead of adding a
    // row.
    notify(event, R"({"username": "K%2i", "gamemode": "blitz", "game_id": 4})", 5);
    EXPECT_THAT(rows().first(2), ElementsAre(title, subtext));
    EXPECT_EQ(app->userSession.NOTIFICATIONS.at("n5").GAME_ID, gameId);
  }
  for (const char* ignored : {"level_up", "tutorial_prompt", "practice_mode_prompt", "match_resign", "new"}) {
    notify(ignored, "{}", 6);
  }
  // The seven events share one entry and the ignored ones add none. The other two were there
  // already.
  EXPECT_EQ(app->userSession.NOTIFICATIONS.size(), 3U);
  EXPECT_EQ(http.lastCall("get_notifications.php").request.name, "notification-get_notifications.php");
}

TEST_F(Home, AnUnreadableNotificationIsSkippedAndTheRestHandled) {
  // Lets the next poll go out, so that there is a request to answer.
  wait(3s);
  // Of the six entries the last alone is kept. The others are no object, empty, have broken or
  // null event data, or announce a move without naming its game, and none of them may stop the
  // reading or load a game.
  answer("get_notifications.php", "n", R"([7, {},
    {"notification_id": 1, "event_name": "you_won", "event_data": "{oops"},
    {"notification_id": 2, "event_name": "new_24_game", "event_data": null},
    {"notification_id": 4, "event_name": "your_move", "event_data": "{}"},
    {"notification_id": 3, "event_name": "draw", "event_data": "{\"username\": \"Kai\"}"}])");
  EXPECT_EQ(app->userSession.NOTIFICATIONS.size(), 3U);
  EXPECT_TRUE(shows("Draw"));
  EXPECT_EQ(countOf("load_game.php"), 0);
}

TEST_F(Home, TheNewestFourAreListedAndADismissedRowLetsTheNextIn) {
  // The numbers are out of order on purpose: the list must follow the arrival, with 2 on top, and
  // not the size of the number.
  for (const int id : {9, 10, 2}) notify("draw", QStringLiteral(R"({"username": "P%1"})").arg(id), id);
  EXPECT_THAT(rows().filter("Your match"),
              ElementsAre("Your match with P2 ended in a Draw", "Your match with P10 ended in a Draw",
                          "Your match with P9 ended in a Draw"));
  // Three draws and one of the entries already there fill the four rows, which leaves the practice
  // prompt waiting as the fifth.
  EXPECT_FALSE(shows("Practice Mode:"));

  tap("Your match with P10 ended in a Draw");
  // The dismissed row keeps its place for 500 ms before the next one moves up.
  wait(499ms);
  EXPECT_FALSE(shows("Practice Mode:"));
  wait(1ms);
  EXPECT_TRUE(shows("Practice Mode:"));
  EXPECT_FALSE(app->userSession.NOTIFICATIONS.contains("n10"));
}

TEST_F(Home, ThePracticePromptStartsOfflineBlitzAndDoesNotReturn) {
  tap("Practice Mode:");
  ASSERT_TRUE(app->activeChessModule);
  EXPECT_EQ(app->activeChessModule->session.GAME_MODE, GameMode::BLITZ);
  EXPECT_EQ(app->activeChessModule->session.NETWORK_GAME_MODE, NetworkGameMode::OFFLINE);
  // During a match no other screen is active.
  EXPECT_FALSE(app->activeScreen);
  app->onHomeIconTap();
  wait(1s);
  EXPECT_TRUE(shows("Find New Game"));
  EXPECT_FALSE(shows("Practice Mode:"));
}

TEST_F(Home, NoAnswerThatIsUnusableChangesAnything) {
  answerStats();
  const QStringList before = texts();
  std::vector<HttpAnswer> answers = {
      std::nullopt,
      "",
      "Bad Gateway",
      "[]",
      "{}",
      R"({"status": "session_expired", "cmd": "coins_req", "data": {"coins": 1}})",
      successText("unheard_of", "{}")};
  // Pairs each command the app knows with data of the wrong shape. They all come as answers to the
  // same request, which works because the answer itself names its command.
  for (const auto& command : kTexts<ResponseCommand>) {
    for (const char* data :
         {"null", "[]", R"("text")", "{}", R"({"my_stats": 1, "profile": [], "gameInfo": 2, "coins": {}})"}) {
      answers.emplace_back(successText(toQText(command.value), data));
    }
  }
  for (const HttpAnswer& unusable : answers) {
    reply("my_games.php", unusable);
    // Stops at the first answer that changes a text and prints it, since later comparisons would
    // fail as well.
    ASSERT_EQ(texts(), before) << unusable.value_or("none").toStdString();
  }
}

TEST_F(Home, VeryLongTextsStayInTheirPlaces) {
  // A hundred thousand digits without a space, so that no line break can help to fit them in.
  const QString endless(100'000, '8');
  answerStats(toJsonText(QJsonObject{{"coins", endless}, {"skill_rating", endless}}));
  notify("draw", toJsonText(QJsonObject{{"username", endless}}));
  savePicture("home-long-texts");
  // The coins must end to the right of the wordmark instead of growing over it, and the other
  // fields must stay inside the scene.
  EXPECT_GT(find("stats_coins")->stageBounds().left(), find("wordmark")->stageBounds().right());
  for (const char* field : {"stats_skill_rating", "subtext"}) {
    EXPECT_TRUE(stage.sceneRect().contains(find(field)->stageBounds())) << field;
  }
}

TEST_F(Home, NothingIsRepaintedWhileNothingHappens) {
  answerStats();
  int repaints = 0;
  QObject::connect(&stage, &Stage::changed, app, [&] { ++repaints; });
  // Changes are reported from the event loop. Running it before the reset keeps the repaint caused
  // by the stats out of the count.
  QCoreApplication::processEvents();
  repaints = 0;
  wait(3s);
  answer("get_notifications.php", "n", "[]");
  QCoreApplication::processEvents();
  EXPECT_EQ(repaints, 0);

  // Shows that the counter works, as the zero above would otherwise prove nothing.
  notify("draw", "{}");
  QCoreApplication::processEvents();
  EXPECT_GT(repaints, 0);
}

using Advertising = Home;

TEST_F(Advertising, TheRankingsButtonShowsALoadedInterstitialAndTheNextIsLoaded) {
  FakeAdUnit& unit = adverts.interstitial;
  navigate("Rankings");
  // No advert is ready yet, so the button leads on without one.
  EXPECT_EQ(unit.showings, 0);
  for (const int round : {1, 2}) {
    unit.ready = true;
    navigate("Rankings");
    unit.closed();
    EXPECT_EQ(unit.showings, round);
    // One load comes before the first showing and one after each closing, which makes round + 1.
    EXPECT_EQ(unit.loads, QStringList(round + 1, "interstitial"));
  }
}

TEST_F(Advertising, AVideoCreditsItsRewardUntilTheUserSignsOut) {
  FakeAdUnit& unit = adverts.rewardedVideo;
  unit.ready = true;
  app->showRewardVideo();
  unit.rewarded(20, "coins");
  unit.closed();
  // The amount posted is the one the advert reports, and the header changes with the server's
  // answer, not with the reward.
  EXPECT_EQ(sent("coins.php"), "usid=sid-7&a=add&c=20");
  EXPECT_EQ(http.lastCall("coins.php").request.name, "frontend-club.php");
  EXPECT_THAT(unit.loads, ElementsAre("video", "video"));
  answer("coins.php", "coins_req", R"({"coins": 370})");
  EXPECT_EQ(textOf("stats_coins"), "370");

  signOut();
  signIn();
  unit.ready = true;
  // After a sign-out and a new sign-in the video is not shown again, although it is ready, and a
  // reward reported now posts nothing. Both counts stay at one.
  app->showRewardVideo();
  unit.rewarded(20, "coins");
  EXPECT_EQ(unit.showings, 1);
  EXPECT_EQ(countOf("coins.php"), 1);
}

}  // namespace
}  // namespace qelvar::test
