// Two whole apps play each other through real touches and a real server.

#include "support/connected_phone.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

constexpr char kDrawQuestion[] = "mc_offer_draw_request_popup";

class OnlinePlay : public testing::Test, private HandDrivenTime {
 protected:
  explicit OnlinePlay(Platform look = Platform::ANDROID) : look_(look) {
    server.addUser("Kai");
    server.addUser("Mia");
    openApp(white, "Kai");
    openApp(black, "Mia");
  }

  // The new app is built before the pointer gives up its old one. To have an app closed for a
  // while, the test has to reset the pointer first.
  void openApp(std::unique_ptr<ConnectedPhone>& phone, const QString& name) {
    phone = std::make_unique<ConnectedPhone>(server, look_);
    phone->signIn(name);
  }

  static void search(ConnectedPhone& phone, const QString& mode) {
    // Classic is expected to be selected already, so only the other modes are tapped.
    if (mode != "Classic") phone.tap(mode);
    phone.tap("Find New Game");
    settle();
  }

  // The server draws the colours, so the phones take their names only now.
  void takeSeats() {
    ASSERT_TRUE(white->comesToShow("mc_board_layer"));
    ASSERT_TRUE(black->comesToShow("mc_board_layer"));
    // Swapping the pointers makes white and black mean the colours played from here on, no longer
    // Kai and Mia. It has to be done again for each new game, as a rematch may draw the colours
    // anew.
    if (white->match().myColor == Color::BLACK) std::swap(white, black);
    ASSERT_EQ(black->match().myColor, Color::BLACK);
    waitOnline(1s);
  }

  void pair(const QString& mode) {
    search(*white, mode);
    search(*black, mode);
    if (mode == "Classic") {  // whose first searcher is not summoned
      white->navigate("Games");
      if (white->shows("gametab")) white->tap("gametab");
    }
    takeSeats();
  }

  // Both phones must have reached the turn, and the replay of the move must have had time to end,
  // before the next touch is made.
  void awaitTurn(int turn) {
    ASSERT_TRUE(eventually([&] {
      return white->match().currentTurnNumber() == turn && black->match().currentTurnNumber() == turn;
    }));
    waitOnline(kReplayTime);
  }

  // Each move is made on its own side's phone, and awaited on the other.
  void play(const QString& moves) {
    for (const QString& move : moves.split(' ')) {
      // Read before the move is made, since the phone's own turn number may advance with it.
      const int turn = white->match().currentTurnNumber();
      ofSide(white->match().currentTurn(), white, black)->play(move);
      // A fatal failure inside awaitTurn() leaves only that function; this wrapper also stops the
      // remaining moves and names the one that got stuck.
      ASSERT_NO_FATAL_FAILURE(awaitTurn(turn + 1)) << move.toStdString();
    }
  }

  void expectOneBoard() {
    waitOnline(2s);
    EXPECT_EQ(white->match().position().placement, black->match().position().placement);
    EXPECT_TRUE(isInAgreement(white->match()));
    EXPECT_TRUE(isInAgreement(black->match()));
  }

  // The figures are the rating points gained, the new rating and the expert points, in that order.
  // A winner who started at 1200 is expected to show 16, 1216 and 100.
  static void expectEnd(ConnectedPhone& phone, const QString& header, const QStringList& figures) {
    ASSERT_TRUE(phone.comesToShow("New Rating"));
    EXPECT_EQ(phone.textOf("popup_header"), header);
    EXPECT_THAT(figures, ElementsAre(phone.textOf("post_game_power_points_earned_value"),
                                     phone.textOf("post_game_new_power_rating_value"),
                                     phone.textOf("post_game_expert_points_value")));
  }

  static void tapEach(ConnectedPhone& phone, const QStringList& targets) {
    for (const QString& target : targets) phone.tap(target);
  }

  static void offerDraw(ConnectedPhone& phone) {
    tapEach(phone, {"mc_resign", "mc_offer_draw_button", "mc_yes_offer_draw_button"});
  }

  static void reopen(ConnectedPhone& phone, const QString& row) {
    phone.navigate("Games");
    phone.tap(row);
    ASSERT_TRUE(phone.comesToShow("mc_board_layer"));
  }

  static void openChat(ConnectedPhone& phone) {
    phone.tap("mc_chatmenu_icon");
    waitOnline(200ms);
  }

  static void say(ConnectedPhone& phone, const QString& text) {
    phone.fill("mc_chat_input_nt", text);
    phone.tap("mc_send_button");
  }

  // Declared before the phones so that it is destroyed after them, and no app outlives its server.
  RealServer server;
  std::unique_ptr<ConnectedPhone> white;
  std::unique_ptr<ConnectedPhone> black;

 private:
  const Platform look_;
};

using OnlinePlayInBothLooks = InBothLooks<OnlinePlay>;
QELVAR_IN_BOTH_LOOKS(OnlinePlayInBothLooks);

TEST_F(OnlinePlay, AClassicGameWithEverySpecialMoveOutlastsAClosedAppAndEndsByResignation) {
  pair("Classic");
  // The pawn on e5 takes en passant on d6, which must empty d5. A unit chosen with a move is
  // placed on the square just left: the Tank on g8 and the Jet on f1.
  play("e2e4 g8f6=T e4e5 d7d5 e5d6 e7e6 g1f3 h7h6 f1e2=J h6h5");
  EXPECT_EQ(black->pieceOn("d5"), "");
  EXPECT_EQ(black->pieceOn("f1"), "WHITEJet");
  EXPECT_EQ(white->pieceOn("g8"), "BLACKTank");
  // The Jet has to leave f1 before White can castle, after which the rook stands there.
  play("d6c7 f8e7 f1e3 h5h4 e1g1");
  EXPECT_EQ(black->pieceOn("f1"), "WHITERook");

  // The colours were drawn, so White may be either user; the name is kept to sign the same one in
  // again.
  const QString name = white->app->userSession.USERNAME;
  // The app is closed while Black moves, so the new one has to learn of a7a6 from the server.
  white.reset();
  black->play("a7a6");
  openApp(white, name);
  ASSERT_TRUE(white->comesToShow("Your Move"));
  white->tap("Your Move");
  takeSeats();
  // The pawn that reached c7 captures on b8 and becomes a Tank there, which differs from a unit
  // placed on the square left behind.
  play("c7b8=T");
  EXPECT_EQ(black->pieceOn("b8"), "WHITETank");
  expectOneBoard();

  tapEach(*black, {"mc_resign", "mc_resign_button", "mc_yes_resign_button"});
  expectEnd(*white, "Opponent Resigned!", {"16", "1216", "100"});
  ASSERT_TRUE(black->comesToShow("You Lost"));
  reopen(*black, "You Lost");
  expectEnd(*black, "You Resigned", {"-16", "1184", "0"});
  expectOneBoard();
}

TEST_P(OnlinePlayInBothLooks, ABlitzMateIsRatedAndItsRematchIsAgreedDrawn) {
  pair("Blitz");
  play("f2f3 e7e5 g2g4");
  white->inspect("online-waiting");
  play("d8h4");
  expectEnd(*white, "CHECKMATE!", {"-16", "1184", "0"});
  expectEnd(*black, "CHECKMATE!", {"16", "1216", "100"});
  waitOnline(2s);
  black->inspect("online-mate");

  black->tap("Rematch");
  EXPECT_TRUE(black->comesToShow("Rematch Request Sent!"));
  white->navigate("Games");
  white->inspect("online-rematch-request");
  white->tap("accept_button");
  // The rematch is a new game with its own colours, so the phones are seated again.
  takeSeats();
  EXPECT_EQ(white->match().session.GAME_MODE, GameMode::BLITZ);

  offerDraw(*white);
  ASSERT_TRUE(black->comesToShow(kDrawQuestion));
  black->inspect("online-draw-offer");
  black->tap("mc_no_offer_draw_request_button");
  // Leaves time for further updates from the server, none of which may bring the refused offer
  // back.
  waitOnline(12s);
  EXPECT_FALSE(black->shows(kDrawQuestion));
  play("e2e4 e7e5");
  // The rematch is the second game in the database. Playing on must have cleared White's offer, or
  // Black's offer below could not be told from an answer to it.
  EXPECT_EQ(server.sql("SELECT white_offers_draw FROM games WHERE id = 2"), "0");

  offerDraw(*black);
  ASSERT_TRUE(white->comesToShow(kDrawQuestion));
  white->tap("mc_yes_offer_draw_request_button");
  EXPECT_TRUE(black->comesToShow("DRAW"));
  EXPECT_TRUE(white->comesToShow("Draw"));
  // The draw moves one point from the higher rating to the lower, 1216 to 1215 and 1184 to 1185.
  // Sorting makes the result independent of which user won the first game.
  EXPECT_EQ(server.sql("SELECT group_concat(rating) FROM (SELECT rating FROM users ORDER BY 1)"),
            "1185,1215");
}

TEST_F(OnlinePlay, In24TheFirstRunOutSkipsTheTurnAndTheSecondLoses) {
  pair(":24");
  // The pawn has moved on White's board, but the turn is not finished while the chooser is open.
  // The time runs out in that state, and the move must still reach Black.
  white->makeMove("e2e4");  // and its chooser is left open
  waitOnline(22s);
  ASSERT_TRUE(white->comesToShow("Turn Skipped"));
  awaitTurn(2);
  EXPECT_EQ(black->pieceOn("e4"), "WHITEPawn");
  play("e7e5 g1f3");
  // Turn 4 is Black's, whose first run-out leads to turn 5. White has already used up one skip in
  // turn 1, so the next run-out loses the game.
  waitOnline(22s);
  ASSERT_TRUE(black->comesToShow("Turn Skipped"));
  awaitTurn(5);
  expectOneBoard();

  waitOnline(22s);
  expectEnd(*black, "Time Expired. You Won!", {"16", "1216", "100"});
  expectEnd(*white, "Time Expired. You Lost", {"-16", "1184", "0"});
}

TEST_F(OnlinePlay, ACancelledSearchPairsNobody) {
  search(*white, "Blitz");
  EXPECT_TRUE(white->shows("Searching for Blitz... Please Wait"));
  tapEach(*white, {"activity/Cancel", "Yes"});
  settle();
  search(*black, "Blitz");
  waitOnline(5s);
  EXPECT_EQ(server.sql("SELECT count(*) FROM games"), "0");

  // Black's search is still open, so a new search by White must pair the two at once.
  white->tap("Find New Game");
  takeSeats();
  EXPECT_FALSE(white->shows("activity") || black->shows("activity"));
}

TEST_P(OnlinePlayInBothLooks, ChatRaisesItsBadgeAndShowsEachMessageOnce) {
  pair("Classic");
  openChat(*white);
  say(*white, "Good luck!");
  ASSERT_TRUE(black->comesToShow("mc_notification_icon"));
  black->inspect("online-chat-badge");
  openChat(*black);
  EXPECT_FALSE(black->shows("mc_notification_icon"));

  server.kill();
  // Both messages are written while the server is down and have to be delivered after its return.
  // The second also checks that markup is shown as plain text and that the accented letter
  // survives.
  say(*black, "You too");
  say(*black, "<b>1 + 1</b> & café");
  server.start();
  const auto expectWholeChat = [](ConnectedPhone& phone) {
    ASSERT_TRUE(phone.comesToShow("<b>1 + 1</b> & café"));
    for (const char* text : {"Good luck!", "You too", "<b>1 + 1</b> & café"}) {
      // A message that was sent again after the outage must not appear twice.
      EXPECT_EQ(phone.texts().count(text), 1) << text;
    }
  };
  expectWholeChat(*white);
  expectWholeChat(*black);
  black->inspect("online-chat");

  black->tap("mc_chat_interface/mc_close_button");
  // White has not moved yet, so Black finds the game under this row. Messages already read must
  // not raise the badge again on reopening.
  reopen(*black, "Their Turn");
  waitOnline(2s);
  EXPECT_FALSE(black->shows("mc_notification_icon"));
  openChat(*black);
  expectWholeChat(*black);
}

TEST_F(OnlinePlay, AMoveMadeOnTheWayOutReachesAnAbsentOpponentByPush) {
  pair("Blitz");
  play("g1f3 e7e5");
  black->leaveMatch();
  QStringList pushes;
  black->services.push.notificationReceived.connect(&black->stage,
                                                    [&](const QString& payload) { pushes << payload; });
  white->makeMove("f3e5");
  // White leaves without waiting for the move to be confirmed, so it has to be delivered although
  // the match screen is gone.
  white->leaveMatch();
  ASSERT_TRUE(eventually([&] { return !pushes.empty(); }));
  EXPECT_TRUE(pushes.first().contains("your_move"));

  ASSERT_TRUE(black->comesToShow("Your Move"));
  black->tap("Your Move");
  // White has to be back in the match too, since play() reads the turn from both phones.
  reopen(*white, "Their Turn");
  EXPECT_EQ(black->pieceOn("e5"), "WHITEKnight");
  play("d7d6");
  expectOneBoard();
}

}  // namespace
}  // namespace qelvar::test
