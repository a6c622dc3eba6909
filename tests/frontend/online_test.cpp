// Finding, listing and opening online games, and keeping them in step over a bad connection.

#include "chessgame_module/chess_game_module.h"
#include "frontend/list_screen.h"
#include "frontend/lobby/find_new_game_popup.h"
#include "support/app_test.h"
#include "support/log_capture.h"
#include "support/match_player.h"
#include "support/match_records.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// The `data` of an answer about a new game in which the user plays White.
QString gameData(int gameId, const QJsonObject& changes = {}) {
  // special_properties and turn_history are JSON texts inside the JSON record, as their quotes
  // show. A test can therefore break one of them while the record around it still parses.
  QJsonObject record{{"game_id", gameId},
                     {"game_mode", "classic"},
                     {"white_user_id", 7},
                     {"black_user_id", 8},
                     {"white_total_time", 9999},
                     {"black_total_time", 9999},
                     {"current_turn_color", "WHITE"},
                     {"current_turn_number", 1},
                     {"bitboard_full_piece_placement", recordOf().bitboard_full_piece_placement},
                     {"special_properties", R"({"piece_list": []})"},
                     {"turn_history", "[[]]"}};
  // A change replaces a default or adds a key. "turn_history" is overwritten, for instance, while
  // "black_offer_draw_requested" is new to the record.
  for (const QString& key : changes.keys()) record[key] = changes[key];
  return toJsonText(QJsonObject{{"gameInfo", record}});
}

QString aboutGame(int gameId) { return QStringLiteral(R"({"game_id": %1, "username": "Noor"})").arg(gameId); }

// Tests start signed in as user 7 with session "sid-7", which is why the expected requests begin
// with "usid=sid-7" and why White is the user's side in gameData().
class Online : public AppTest {
 protected:
  Online() { signIn(); }

  // Answers the pending load, which must have asked for that game.
  void deliverGame(int gameId) {
    EXPECT_EQ(sent("load_game.php"), "usid=sid-7&gid=" + QString::number(gameId));
    answer("load_game.php", "loadGame", gameData(gameId));
    wait(kFrameTime);
  }

  // Asks for the game and answers at once. A match that is already open is replaced, so tests can
  // call this several times in a row.
  void openGame(int gameId) {
    app->requestGame(gameId);
    deliverGame(gameId);
  }

  // Returns 0 when no match is open. An open match must carry server data, so this suits online
  // matches and not offline ones.
  int openGameId() const {
    return app->activeChessModule ? app->activeChessModule->session.SERVER_MATCH_DATA.value().game_id : 0;
  }
};

TEST_F(Online, ARowThatIsHeldWhileAGameOpensIsNotSelected) {
  navigate("Settings");
  const QPointF row = centreOf("Sign Out");
  // The finger goes down on "Sign Out", the game opens under it, and the finger lifts at the same
  // place. The unchanged session shows that the release did not select the row.
  stage.touchBegin(0, row);
  openGame(31);
  stage.touchEnd(0, row);
  wait(1s);
  EXPECT_EQ(cloud.session, "sid-7");
}

using FindGame = Online;

TEST_F(FindGame, AtMostOneModeIsChosenAndClassicServesForNone) {
  // Blitz is chosen, ":24" takes its place, and the second tap on ":24" clears it. With nothing
  // chosen the search goes out with mClassic=1, and the Classic button moves to its second frame
  // to match.
  tap("Blitz");
  tap(":24");
  tap(":24");
  tap("Find New Game");
  EXPECT_EQ(sent("find_game.php"), "usid=sid-7&mClassic=1&mBlitz=0&m24=0");
  EXPECT_EQ(find("mc_classic_button")->currentFrame(), 2);
  EXPECT_EQ(textOf("status"), "Searching...");
  // A Classic search puts no "activity" cover over the popup, which is what lets the loop below go
  // on tapping the toggles.
  EXPECT_FALSE(shows("activity"));

  const std::pair<QString, QString> waitingTexts[] = {
      {"Blitz", "Searching for Blitz... Please Wait"},
      {":24", "Searching for 24: Game... Please Wait"},
      {"Classic", "Still Searching...\nPlay other modes while you wait."}};
  // "Find New Game" is not tapped between the answers, so the text has to follow the toggle that
  // is chosen when an answer arrives, not the mode that was sent.
  for (const auto& [toggle, text] : waitingTexts) {
    tap(toggle);
    answer("find_game.php", "findGame", R"({"status": "searching"})");
    EXPECT_EQ(textOf("status"), text);
  }
}

TEST_F(FindGame, AFastSearchIsLockedUntilItsCancellingIsConfirmed) {
  tap("Blitz");
  tap("Find New Game");
  tap("activity/Cancel");
  tap("No");
  wait(1s);
  EXPECT_FALSE(shows("Cancel Blitz Game Search?"));

  // After a "No" the search is still locked and its Cancel button still works, so the question can
  // be put a second time.
  tap("activity/Cancel");
  EXPECT_TRUE(shows("Cancel Blitz Game Search?"));
  tap("Yes");
  EXPECT_EQ(sent("search.php"), "usid=sid-7&ar=cancel_blitz");
  EXPECT_EQ(textOf("status"), "");
  // The "Yes" itself lifts the lock: the test has given no answer to search.php by now.
  EXPECT_TRUE(shows("Find New Game") && !shows("activity") && !shows("Yes"));
}

TEST_F(FindGame, AFoundGameOpensInPlaceOfTheScreen) {
  navigate("Play Online");
  tap(":24");
  tap("Find New Game");
  answer("find_game.php", "findGame", R"({"status": "game found", "game_id": 12})");
  // 1499 ms and then 1 ms pin the delay before the game opens to exactly 1500 ms. Until then the
  // lock stays, so that no other search can begin.
  wait(1499ms);
  EXPECT_TRUE(shows("Game Found!\nGame will begin shortly...") && shows("activity"));
  wait(1ms);
  EXPECT_FALSE(app->onlineScreenModule.isShown() || shows("activity"));
  deliverGame(12);
  EXPECT_EQ(openGameId(), 12);
  EXPECT_FALSE(app->activeFindGamePopup || app->loadingOnlineGameFromComponent);
}

TEST_F(FindGame, AGameFromThePollLiftsTheLockAndItsScreenDoesNotShowThroughLater) {
  navigate("Play Online");
  tap("Blitz");
  tap("Find New Game");
  // The game comes by notification while find_game.php is still unanswered, so the lock must lift
  // without the search's own answer.
  notify("new_bltiz_game", aboutGame(12));
  EXPECT_FALSE(shows("activity"));
  deliverGame(12);
  EXPECT_EQ(app->activeScreen->screenName, "online screen");

  // The online screen is still the active one beneath the match. The rematch closes the match and
  // brings up another screen, and the old text would show if the online screen had been left
  // behind it.
  app->requestRematch(8, GameMode::BLITZ);
  EXPECT_FALSE(shows("Choose a mode, and we will pair you with another player."));
}

TEST_F(FindGame, TheAdvertComesFirstOnlyIfItWasLoadedWhenThePopupWasMade) {
  // The popup on the home screen exists already, so an advert that becomes ready now does not hold
  // up its search. The popup made by navigate() below finds the advert ready and waits for it.
  adverts.interstitial.ready = true;
  tap("Find New Game");
  EXPECT_EQ(adverts.interstitial.showings, 0);

  navigate("Play Online");
  tap("Find New Game");
  EXPECT_EQ(countOf("find_game.php"), 1);
  // The count is still 1 while the advert is open. Closing it sends the held search, and the
  // repeated closed() must not send another, so the count is 2. The next tap goes out without an
  // advert.
  adverts.interstitial.closed();
  adverts.interstitial.closed();
  EXPECT_EQ(countOf("find_game.php"), 2);
  tap("mc_find_new_game_button");
  EXPECT_EQ(countOf("find_game.php"), 3);
}

class Games : public Online {
 protected:
  // The user's side follows from white_user_id: 7 means White, anything else Black. Game 1 is thus
  // the user's turn and game 2 the opponent's. With "blackWins" set, game 3 is won as Black and
  // game 4 lost as White; game 5 has no winner and counts as a draw.
  static constexpr auto kLists = R"({
    "game_list": [
      {"game_id": 1, "white_user_id": 7, "black_username": "Ana", "current_turn_color": "WHITE", "game_mode": "24"},
      {"game_id": 2, "white_user_id": 9, "white_username": "Bo", "current_turn_color": "WHITE"}],
    "game_history": [
      {"game_id": 3, "white_user_id": 9, "white_username": "Cy", "blackWins": 1},
      {"game_id": 4, "white_user_id": 7, "black_username": "Di", "blackWins": 1},
      {"game_id": 5, "white_user_id": 7, "black_username": "Ed"}]})";

  Games() { navigate("Games"); }

  // The default "{}" stands for no pending requests. The rows of the screen wait for this answer,
  // so tests give it before the lists.
  void answerRequests(const QString& data = "{}") { answer("game_requests.php", "my_game_requests", data); }
  void answerLists() { answer("my_games.php", "activeGames", kLists); }
};

TEST_F(Games, RowsFollowTheRequestsOnceAndOpenTheirGame) {
  answerLists();  // the home screen's, which is late
  answerRequests(R"({"requests": [{"username": "Kai", "skill_rating": 1300, "game_request_id": 4}]})");
  answerLists();
  // The lists come three times in all, once too early and twice after the requests. Each row must
  // still appear once, with the request above the games.
  answerLists();
  const QStringList rows = textsOf(*find("list"));
  EXPECT_THAT(rows.first(13),
              ElementsAre("Games", "           Kai    1300", "Your Turn", "Ana", "Their Turn", "Bo",
                          "Game History", "You Won!", "Cy", "You Lost", "Di", "Draw", "Ed"));
  EXPECT_EQ(rows.count("Find New Game"), 1);

  // A section heading is inert. Had it opened something, the tap on "Di" would not find its row.
  tap("Game History");
  tap("Di");
  EXPECT_FALSE(app->gamesScreenModule.isShown());
  deliverGame(4);
  EXPECT_EQ(openGameId(), 4);
}

TEST_F(Games, AnsweringARequestSendsItsIdAndAsksAgain) {
  for (const QString action : {"accept", "decline"}) {
    answerRequests(
        R"({"requests": [{"game_request_id": 4}, {"game_request_id": 5}, {"game_request_id": 6}]})");
    // Row 0 is the heading, so index 2 is the second request. Taking the middle one of three shows
    // that the id 5 comes from the row and not from the first or last entry.
    tap(*static_cast<TouchList*>(find("list"))->rows().at(2)->find(action + "_button"));
    const auto calls = http.callsTo("game_requests.php");
    // The answer is followed at once by a new query for the list, so the answer is the last call
    // but one. The old buttons are gone until that query is answered.
    EXPECT_EQ(calls.rbegin()[1].request.form->encoded(), "usid=sid-7&a=" + action.toLatin1() + "&grid=5");
    EXPECT_EQ(calls.back().field("a"), "my_game_requests");
    EXPECT_FALSE(shows("accept_button"));
  }
}

TEST_F(Games, AScreenThatHasLeftTakesNoAnswersFromTheVisiblePopup) {
  answerRequests();
  navigate("Home");
  // The lists arrive when the Games screen has already left. Building its rows now must not
  // redirect the search answer, which belongs to the popup on the home screen.
  answerLists();
  tap("Find New Game");
  answer("find_game.php", "findGame", R"({"status": "searching"})");
  EXPECT_TRUE(textOf("status").startsWith("Still Searching..."));
}

TEST_F(Games, YourMoveOpensTheGameAtOnceFromAListeningScreenOnly) {
  notify("your_move", aboutGame(12), 1);
  EXPECT_FALSE(app->gamesScreenModule.isShown());
  deliverGame(12);
  // The move belongs to the match that is open already, so its notification is used up and does
  // not stay in NOTIFICATIONS under "n" plus its id.
  notify("your_move", aboutGame(12), 2);
  EXPECT_FALSE(app->userSession.NOTIFICATIONS.contains("n2"));

  // The online screen is shown and left again, so a screen that is gone must not react. On the
  // home screen the notice becomes a row instead: no load is sent until that row is tapped, and
  // the tap removes "n3".
  app->showOnlineScreen();
  app->onHomeIconTap();
  notify("your_move", aboutGame(13), 3);
  EXPECT_EQ(countOf("load_game.php"), 1);

  tap(*static_cast<TouchList*>(find("list"))->rows().at(0));
  EXPECT_FALSE(app->homeScreenModule.isShown() || app->userSession.NOTIFICATIONS.contains("n3"));
  deliverGame(13);
}

TEST_F(Games, AScreenUnderAMatchGoesWhenANewerOneTakesItsPlace) {
  // Follows the screen that stays under match 12. The rematch puts a newer screen in its place,
  // from which game 13 opens, and by then the old one must be destroyed. Two loads in total mean
  // that each game was asked for once.
  const QPointer first = app->activeScreen;
  notify("new_bltiz_game", aboutGame(12));
  deliverGame(12);
  app->requestRematch(8, GameMode::BLITZ);
  notify("your_move", aboutGame(13));
  EXPECT_FALSE(first);
  EXPECT_EQ(countOf("load_game.php"), 2);
}

TEST_F(Online, ATakeBackRequestThatNamesNoGameIsForTheOpenOne) {
  openGame(12);
  notify("take_back_move_request", "");
  EXPECT_TRUE(shows("mc_take_back_move_received_popup"));
}

TEST_F(Online, ALoadedGameReplacesTheOpenMatchUnlessItsRecordIsMalformed) {
  const LogCapture log;
  app->requestGame(12);
  // "[[" is not valid JSON, so the record is refused as a whole and the home screen stays.
  answer("load_game.php", "loadGame", gameData(12, {{"turn_history", "[["}}));
  EXPECT_TRUE(!app->activeChessModule && shows("Practice Mode:"));

  deliverGame(12);
  const QPointer first = app->activeChessModule;
  log.lines.clear();
  // "[[0]]" parses but is no full placement. The open match must survive such a record, so nothing
  // of it may be torn down before the new record has proved usable. The refusal leaves one line in
  // the log.
  answer("load_game.php", "loadGame", gameData(13, {{"bitboard_full_piece_placement", "[[0]]"}}));
  EXPECT_EQ(openGameId(), 12);
  EXPECT_EQ(log.lines.size(), 1);

  openGame(13);
  EXPECT_EQ(openGameId(), 13);
  EXPECT_FALSE(first);
}

TEST_F(Online, AGameThatArrivesAfterTheSignOutIsNotOpened) {
  app->requestGame(12);
  // The load is still pending at the sign-out. Its answer comes for a user who is gone and must be
  // dropped.
  signOut();
  deliverGame(12);
  EXPECT_FALSE(app->activeChessModule);
}

TEST_F(Online, OffersOpenTheirPopupsOnlyInTheOnlineMatchThatTheyName) {
  tap("Practice Mode:");
  // This time the open match is not an online one, so an offer that names no game has nothing to
  // refer to, unlike in the test with game 12 open.
  notify("take_back_move_request", "");
  EXPECT_FALSE(shows("mc_take_back_move_received_popup"));

  openGame(12);
  for (const auto& [event, popup] : {std::pair{"draw_request", "mc_offer_draw_request_popup"},
                                     {"take_back_move_request", "mc_take_back_move_received_popup"}}) {
    notify(event, aboutGame(13));
    EXPECT_FALSE(shows(popup));
    notify(event, aboutGame(12));
    EXPECT_TRUE(shows(popup));
  }
}

TEST_F(Online, AnUpdateReachesOnlyItsOwnGameAndIsFetchedAgainIfItOvertookTheLoad) {
  const QJsonObject offer{{"black_offer_draw_requested", 1}};
  openGame(12);
  EXPECT_EQ(countOf("get_game_update.php"), 0);
  notify("game_update", "13");
  app->requestGame(13);
  // The update for game 13 comes before the game itself, while 12 is open, and must not touch 12.
  // The record that is loaded next does not contain the offer, so without the second fetch the
  // offer would be lost.
  answer("get_game_update.php", "gameInfo", gameData(13, offer));
  EXPECT_FALSE(shows("mc_offer_draw_request_popup"));

  deliverGame(13);
  EXPECT_EQ(countOf("get_game_update.php"), 2);
  EXPECT_EQ(sent("get_game_update.php"), "usid=sid-7&gid=13");
  answer("get_game_update.php", "gameInfo", gameData(13, offer));
  EXPECT_TRUE(shows("mc_offer_draw_request_popup"));
}

TEST_F(Online, ASecondAnswerToALoadLeavesTheMoveUnderWayAlone) {
  MatchPlayer player(*this);
  openGame(12);
  player.makeMove("e2e4");
  // Opening the match again from this answer would put the pawn back on e2 and close the deploy
  // popup in the middle of the move.
  deliverGame(12);
  wait(kHandOff);
  EXPECT_EQ(player.pieceOn("e4"), "WHITEPawn");
  EXPECT_TRUE(player.match().activeDeployPopup);
}

TEST_F(Online, AGameReopensWithTheMoveOrResignationThatTheServerHasYetToGet) {
  const QString script = "submit_game_update.php";
  MatchPlayer player(*this);
  openGame(12);
  player.play("e2e4");
  const QString update = sent(script);
  player.leaveMatch();
  // The delivered record still says turn 1 with White to move, because the move's update was never
  // answered. The pawn on e4 and Black's turn therefore come from the unsent update, which is also
  // posted again unchanged.
  openGame(12);
  EXPECT_EQ(player.pieceOn("e4"), "WHITEPawn");
  EXPECT_EQ(player.match().currentTurn(), Color::BLACK);
  EXPECT_EQ(countOf(script), 2);
  EXPECT_EQ(sent(script), update);

  openGame(13);
  // Three taps open the resign popup, choose to resign and confirm it.
  for (const char* target : {"mc_resign", "mc_resign_button", "mc_yes_resign_button"}) tap(target);
  openGame(13);
  EXPECT_TRUE(shows("You Resigned"));
}

TEST_F(Online, AWaitingMatchAsksUnpromptedAndTakesOnlyNews) {
  const QString script = "get_game_update.php";
  openGame(12);
  // It is the user's own turn, so there is nothing to wait for and no query goes out. After e2e4
  // one follows every ten seconds.
  wait(15s);
  EXPECT_EQ(countOf(script), 0);

  MatchPlayer(*this).play("e2e4");
  wait(10s);
  // The record has reached turn 2, which the match already knows, so even the draw offer in it is
  // passed over. The next record ends the game and is taken, although its turn number is back at
  // the default of 1.
  answer(script, "gameInfo", gameData(12, {{"current_turn_number", 2}, {"black_offer_draw_requested", 1}}));
  EXPECT_FALSE(shows("mc_offer_draw_request_popup"));
  wait(10s);
  answer(script, "gameInfo",
         gameData(12, {{"game_over", 1}, {"game_over_type", "resign"}, {"whiteWins", 1}}));
  EXPECT_TRUE(shows("Opponent Resigned!"));
  // A finished game stops asking: a minute of further queries would raise the count from 2 to 8.
  wait(1min);
  EXPECT_EQ(countOf(script), 2);
}

TEST_F(Online, ALostUpdateIsPostedAgainUntilItIsAnswered) {
  const QString script = "submit_game_update.php";
  app->postGameUpdate(12, {{"gid", 12}});
  // Another user signs in while the update is unanswered. The repeats must keep "sid-7", the
  // session under which the move was made.
  signOut();
  signIn("noor", 8);
  // No answer and an unreadable page both count as lost. The JSON error further down is an answer,
  // even though it refuses the update, so it ends the repeats.
  for (const HttpAnswer& lost : {HttpAnswer(), HttpAnswer("<html>")}) {
    reply(script, lost);
    wait(Courier::kPause);
  }
  EXPECT_EQ(countOf(script), 3);
  EXPECT_EQ(sent(script), "usid=sid-7&gid=12");

  reply(script, R"({"status": "error"})");
  wait(1min);
  EXPECT_EQ(countOf(script), 3);
}

TEST_F(Online, ALaterUpdateReplacesALostOneOfTheSameGameOnly) {
  const QString script = "submit_game_update.php";
  for (const int gameId : {12, 13}) {
    app->postGameUpdate(gameId, {{"gid", gameId}});
    reply(script, std::nullopt);
  }
  app->postGameUpdate(12, {{"gid", 12}});
  wait(1min);
  // The four posts are 12, 13, the new 12 and the repeat of 13. A fifth would mean that the lost
  // update for 12 was sent again after a newer one had replaced it.
  EXPECT_EQ(countOf(script), 4);
  EXPECT_EQ(sent(script), "usid=sid-7&gid=13");
}

TEST_F(Online, ALostFetchIsTriedAgainForABoundedTime) {
  const QString script = "get_game_update.php";
  notify("game_update", "12");
  // Goes on as long as each lost answer has led to another request. The limit of 1000 ends the
  // test should the app never give up.
  for (int asked = 0; asked < countOf(script) && asked < 1000; ++asked) {
    reply(script, std::nullopt);
    wait(Courier::kPause);
  }
  // The first request comes on top of the repeats, one for each pause that fits into the patience.
  EXPECT_EQ(countOf(script), 1 + Courier::kPatience / Courier::kPause);
}

TEST_F(Online, TheRematchNoticeShowsAtOnceAndAdmitsAFailure) {
  const std::pair<HttpAnswer, QString> cases[] = {{successText("", "{}"), "Rematch Request Sent!"},
                                                  {R"({"status": "error"})", "Connection Error. Try Again."},
                                                  {std::nullopt, "Connection Error. Try Again."}};
  for (const auto& [outcome, notice] : cases) {
    openGame(12);
    app->requestRematch(8, GameMode::BLITZ);
    // Checked before any answer, so the notice is shown in the expectation of success and changed
    // only by a failure.
    EXPECT_TRUE(shows("Rematch Request Sent!") && shows("list/Games") && !app->activeChessModule);

    // Closing the match brings up the Games screen, which sends its own query to the same script.
    // The rematch is therefore the last call but one and is answered through its own done().
    const FakeHttp::Call request = http.callsTo("game_requests.php").rbegin()[1];
    EXPECT_EQ(request.request.form->encoded(), "usid=sid-7&tid=8&mClassic=0&mBlitz=1&m24=0&a=game_request");
    request.done(outcome);
    wait(0ms);
    EXPECT_EQ(textOf("mc_title"), notice);
    wait(5s);
    EXPECT_FALSE(shows("mc_title"));
  }
}

}  // namespace
}  // namespace qelvar::test
