// An online match against a second device, with the test carrying the records between the two.

#include <QRegularExpression>

#include "chessgame_module/match_test.h"
#include "support/log_capture.h"

namespace qelvar::test {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// A FEN position here, with White to move: the pawn is one step from a8, and b1 is free for a king
// move that needs no promotion.
constexpr char kBeforePromotion[] = "7k/P7/8/8/8/8/8/K7 w - -";

// Works on its own copy, so the caller's record stays as it was. The turn number is untouched:
// such a record ends a match without bringing a new turn. Without a winner both win counts stay as
// they are.
ServerMatchGameDataVO ended(ServerMatchGameDataVO record, GameOverType end, std::optional<Color> winner) {
  record.game_over = 1;
  record.game_over_type = end;
  if (winner) ofSide(*winner, record.whiteWins, record.blackWins) = 1;
  return record;
}

// This device plays White.
struct OnlineMatch : MatchTest {
  explicit OnlineMatch(Platform look = Platform::ANDROID) : MatchTest(look) { openBoth(recordOf()); }

  // Clears White's updates last, so that later counts start from the opening of the match. Those
  // of Black's device are kept.
  void openBoth(const ServerMatchGameDataVO& record) {
    open(record, WHITE);
    black.open(record, BLACK);
    host.updates.clear();
  }
  void receive(const ServerMatchGameDataVO& record) { match().receivedGameUpdate(record); }
  // Plays each move on its side's device and hands it to the other.
  void exchange(const QString& moves) {
    // White's device decides who moves, so both devices must agree on the turn beforehand. The
    // play call has to finish the whole turn, choice of unit included, because the record it
    // posted is what the other side receives next.
    for (const QString& move : moves.split(' ')) {
      const bool isWhites = match().currentTurn() == WHITE;
      Seat& mover = isWhites ? *this : black;
      mover.play(move);
      (isWhites ? black : *this).match().receivedGameUpdate(mover.postedRecord());
    }
  }
  // Needs at least one update since the match was opened, and a field that the latest one
  // contains. The value is the raw text that was posted, so numbers come back as text.
  QString posted(const QString& field) const { return host.updates.back().value(field).value(); }

  // Members are built in the order they are declared, and the seat is built on the device, so the
  // device has to come first. Both exist before the constructor's body opens the match on them.
  Device blackDevice{CURRENT_PLATFORM};
  Seat black{blackDevice};
};

using OnlineMatchInBothLooks = InBothLooks<OnlineMatch>;
QELVAR_IN_BOTH_LOOKS(OnlineMatchInBothLooks);

TEST_F(OnlineMatch, EachUserSitsAtTheBottomAndOnlyTheSideToMovePlays) {
  wait(1s);
  EXPECT_EQ(textOf("username_slot2"), "ALICE  [RED]");
  EXPECT_EQ(textOf("username_slot1"), "BOB");
  EXPECT_EQ(black.match().orientation(), 180);
  EXPECT_EQ(touchablePieces(), 16);
  EXPECT_EQ(black.touchablePieces(), 0);

  exchange("e2e4");
  wait(5s);
  // Unlike a game on one device, the board stays with its user: White remains at the bottom
  // although Black is to move.
  EXPECT_EQ(match().orientation(), 0);
  EXPECT_EQ(touchablePieces(), 0);
  EXPECT_EQ(black.touchablePieces(), 16);
  EXPECT_THAT(black.litSquares(), ElementsAre("e4", "e2"));
  tap("mc_profile_icon_slot1/mc_profile_pic");
  EXPECT_THAT(host.calls, ElementsAre("profile 8"));
}

TEST_F(OnlineMatch, ATurnIsPostedInTheWireFormat) {
  // Ids follow the placement from the eighth rank down: king 1, pawn 2, knight 3, king 4, rook 5.
  // The new jet becomes 6, which leaves 7 as the next one.
  openBoth(recordOf("4k3/8/8/8/8/p7/8/1N2K2R w K -"));
  play("b1a3=J");
  ASSERT_THAT(host.updates, SizeIs(1));

  QStringList fields;
  for (const auto& [name, value] : host.updates[0].fields()) {
    // Short values are compared in full. Those of nine characters or more, such as the placement
    // and the history, appear by name and are checked separately below.
    fields << (value.size() < 9 ? name + '=' + value : name);
  }
  EXPECT_EQ(fields.join(' '),
            "gid=57 bitBoard current_turn_color=BLACK current_turn_number=2 current_game_time=1 "
            "white_offer_draw_requested=0 black_offer_draw_requested=0 white_take_back_requested=0 "
            "black_take_back_requested=0 white_total_time=1199 black_total_time=1200 whiteWins=0 blackWins=0 "
            "endType= timeExpired=0 special_properties turn_history");
  EXPECT_TRUE(posted("bitBoard").endsWith(R"([0,"WHITEJet",0,0,"WHITEKing",0,0,"WHITERook"]])"));

  // Rows count from the eighth rank down, so the last move from b1 to a3 reads as x 7, y 1 and
  // then x 5, y 0.
  const QJsonObject properties = parseJsonObject(posted("special_properties")).value();
  EXPECT_EQ(toJsonText(properties["game"]), toJsonText(*parseJsonObject(R"({
      "whiteKingInCheck": false, "blackKingInCheck": false, "blackTimeExpiredCount": 0,
      "whiteTimeExpiredCount": 0, "nextPieceID": 7, "whiteJetCredits": 0, "whiteTankCredits": 0,
      "blackJetCredits": 0, "blackTankCredits": 0, "turnSkipped": 0,
      "lastBoardMoveArr": [{"x": 7, "y": 1}, {"x": 5, "y": 0}, "WHITE"]})")));
  // The captured pawn keeps its place in the list and is marked by row -1, so the entries after it
  // do not shift.
  EXPECT_EQ(properties["piece_list"][1]["row"], -1);
  EXPECT_EQ(toJsonText(properties["piece_list"][3]), toJsonText(*parseJsonObject(R"({
      "Id": 4, "special_en_passant": false, "special_castling": true, "made_first_move": false,
      "castlingArr": [{"PosArr": [7, 6], "RookID": 5, "RockPosArr": [7, 5]}],
      "row": 7, "col": 4, "piece_name": "WHITEKing"})")));

  // The times come from the real clock and differ from run to run, so they are cut out before
  // comparing. The history opens with an empty turn, and the capture precedes the move that made
  // it.
  const QRegularExpression time(R"("MOVE_TIME":"\d{4}-[-\d]+T[:\d]+Z",)");
  EXPECT_EQ(posted("turn_history").remove(time), toJsonText(*parseJsonArray(R"([[], [
      {"PIECE_ID": 2, "ACTION": "capture", "FROM": "A3", "TO": "WHITEKnight", "PIECE_TYPE": "BLACKPawn",
       "ROW": 7, "COL": 1},
      {"PIECE_ID": 3, "ACTION": "move", "FROM": "B1", "TO": "A3", "PIECE_TYPE": "WHITEKnight", "ROW": 0, "COL": 0},
      {"PIECE_ID": 6, "ACTION": "new_piece", "FROM": null, "TO": "B1", "PIECE_TYPE": "WHITEJet",
       "ROW": 7, "COL": 1}]])")));
}

TEST_P(OnlineMatchInBothLooks, TheOpponentsTurnIsReplayed) {
  openBoth(recordOf("4k1n1/8/7P/8/8/8/8/K7 b - -"));
  // Both references are taken before the exchange, because a lookup of g8 afterwards finds the new
  // tank. Right after the record arrives the knight still stands on g8, its victim is visible and
  // the tank is almost too small to see.
  const PieceBase& knight = piece("g8");
  const PieceBase& victim = piece("h6");
  exchange("g8h6=T");
  EXPECT_EQ(knight.scenePos(), centreOfSquare("g8"));
  EXPECT_TRUE(victim.isVisible());
  EXPECT_LT(piece("g8").scale(), 0.01);
  EXPECT_THAT(sound.played, ElementsAre("wood_fall", "whoosh_slide"));

  wait(kReplayTime);
  EXPECT_TRUE(isInAgreement(match()));
  // The loss of a piece is felt on its owner's device and not on the one that captured it.
  EXPECT_EQ(host.vibrations, 1);
  EXPECT_EQ(black.host.vibrations, 0);
}

TEST_F(OnlineMatch, AnUpdateFarAheadShowsEveryPieceWhereTheRecordHasIt) {
  exchange("g1f3=J e7e5=T f3e5 e7e5");
  // White's device goes back to the first turn while Black's record is four turns on. Such a gap
  // is not replayed: the pieces stand in their final places at once, without a sound. The next
  // single turn is replayed again.
  open(recordOf());
  sound.played.clear();
  receive(black.postedRecord());
  EXPECT_TRUE(isInAgreement(match()));
  EXPECT_EQ(pieceOn("e5"), "BLACKTank");
  EXPECT_THAT(sound.played, IsEmpty());

  exchange("a2a3 a7a6");
  EXPECT_THAT(sound.played, Contains("whoosh_slide"));
}

TEST_F(OnlineMatch, AUnitThatTheServerNeverTookGivesWayToTheRecords) {
  exchange("g1f3=T e7e5");
  open(recordOf());
  // The local jet and the record's tank are each the first unit added to 32 pieces, so both get Id
  // 33. The record must win on the kind of unit and on its square, not merely match the Id.
  play("b1c3=J");
  receive(black.postedRecord());
  wait(1s);
  EXPECT_EQ(pieceOn("g1"), "WHITETank");
  EXPECT_FALSE(match().isPieceOnBoard({WHITE, Piece::JET}));
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_F(OnlineMatch, ACheckWarnsItsVictimAndLeavesNoMarkInTheMoveList) {
  settings.SETTINGS_SOUND = false;
  // The queen checks through g3 and f2. With a2a3 played instead of g2g4 White can still block, so
  // this is a check and not yet a mate.
  exchange("f2f3 e7e5 a2a3 d8h4");
  EXPECT_THAT(sound.played, ElementsAre("check_snd"));
  EXPECT_THAT(blackDevice.sound.played, Not(Contains("check_snd")));
  EXPECT_TRUE(glows() && shows("check_icon"));

  exchange("g2g3 a7a6");
  EXPECT_FALSE(glows());
  EXPECT_THAT(notation(), ElementsAre("f3|e5", "a3|h4", "g3|a6"));
}

TEST_F(OnlineMatch, ARecordWithoutANewTurnDeliversOnlyItsOffers) {
  exchange("e2e4 e7e5");
  ServerMatchGameDataVO repeat = black.postedRecord();
  wait(1min);
  // White is now ahead of the record, with its choice still open. The minute before makes the
  // clocks differ, so a position or time wrongly copied from either old record would show.
  makeMove("d2d4");
  const QString time = clockText(WHITE);
  repeat.black_offer_draw_requested = 1;
  receive(repeat);
  receive(recordOf());
  EXPECT_EQ(pieceOn("d4"), "WHITEPawn");
  EXPECT_EQ(touchablePieces(), 0);
  EXPECT_EQ(clockText(WHITE), time);
  EXPECT_TRUE(shows("mc_offer_draw_request_popup"));
}

TEST_F(OnlineMatch, AnEndedMatchNeverResumes) {
  exchange("e2e4");
  // Black's reply is made before it hears of the end. Its record carries a newer turn than White
  // has, and must still be ignored once the match is over.
  black.play("e7e5");
  receive(ended(postedRecord(), GameOverType::RESIGN, WHITE));
  receive(black.postedRecord());
  wait(1min);
  EXPECT_EQ(textOf("popup_header"), "Opponent Resigned!");
  EXPECT_EQ(pieceOn("e5"), "");
  EXPECT_EQ(touchablePieces(), 0);
  EXPECT_FALSE(shows("mc_secondary_status"));

  match().resignFromMatch();
  // The one update is the e2e4 from before the end; resigning a finished match adds none.
  EXPECT_THAT(host.updates, SizeIs(1));
}

TEST_F(OnlineMatch, AnEndThatArrivesInMidTurnDropsTheChooser) {
  // The first wait ends before the chooser opens, the second while it is open. In both cases
  // White's move stays on the board and is not posted.
  for (const Duration afterTheMove : {500ms, 1500ms}) {
    openBoth(recordOf());
    makeMove("e2e4");
    wait(afterTheMove);
    receive(ended(recordOf(), GameOverType::RESIGN, WHITE));
    wait(5s);
    EXPECT_FALSE(shows("mc_checkbox_none"));
    EXPECT_THAT(litSquares(), ElementsAre("e4", "e2"));
    EXPECT_THAT(host.updates, IsEmpty());
  }
}

TEST_F(OnlineMatch, AMalformedRecordIsRefusedWhole) {
  exchange("e2e4");
  black.play("e7e5");
  using Record = ServerMatchGameDataVO;
  // Each entry names a field, a piece of its text and the replacement. Most damages keep the JSON
  // readable but break a rule: a ninth column, a row 8, two pieces with the same Id, or an Id so
  // large that no next one fits in an int.
  const std::tuple<QString Record::*, const char*, const char*> damages[] = {
      {&Record::bitboard_full_piece_placement, "[[", "[{"},
      {&Record::bitboard_full_piece_placement, "[0,0,0,0,0,0,0,0],", ""},
      {&Record::bitboard_full_piece_placement, "[0,0,0,0,0,0,0,0]", "[0,0,0,0,0,0,0,0,0]"},
      {&Record::bitboard_full_piece_placement, "[0,0,0,0,0,0,0,0]", R"(["WHITEJet",0,0,0,0,0,0,0])"},
      {&Record::special_properties, "}]}", "}]"},
      {&Record::special_properties, R"("row":7)", R"("row":8)"},
      {&Record::special_properties, R"("col":7)", R"("col":0)"},
      {&Record::special_properties, R"("Id":2,)", R"("Id":1,)"},
      {&Record::special_properties, R"("Id":2,)", R"("Id":2147483647,)"},
      {&Record::special_properties, R"("whiteJetCredits":0)", R"("whiteJetCredits":2147483647)"},
      {&Record::special_properties, R"("x":1)", R"("x":-3)"},
      {&Record::turn_history, "[[],", "[7,"},
      {&Record::turn_history, R"("E5")", R"("E9")"},
      {&Record::turn_history, R"("move")", R"("leap")"},
  };
  for (const auto& [text, whole, damaged] : damages) {
    // Every damage starts from a fresh good record. If the text to replace were not found, the
    // record would be accepted and the turn number would become 3, so an entry that has gone stale
    // fails too.
    Record record = black.postedRecord();
    (record.*text).replace(whole, damaged);
    const LogCapture log;
    receive(record);
    EXPECT_EQ(match().currentTurnNumber(), 2) << damaged;
    EXPECT_FALSE(onlineSession(record)) << damaged;
    EXPECT_THAT(log.text().toStdString(), HasSubstr("Refused the record of game 57"));
  }

  // The largest int leaves no room to count the following turn.
  Record endless = black.postedRecord();
  endless.current_turn_number = std::numeric_limits<int>::max();
  EXPECT_FALSE(onlineSession(endless));

  // Two departures are tolerated: empty squares written as the text "0", and special properties
  // that are missing altogether. Accepting this record also shows that the refusals before it left
  // the match able to go on.
  Record lenient = black.postedRecord();
  lenient.bitboard_full_piece_placement.replace("0", R"("0")");
  lenient.special_properties.clear();
  receive(lenient);
  EXPECT_EQ(pieceOn("e5"), "BLACKPawn");
}

TEST_F(OnlineMatch, ANewUnitGetsAnIdOfItsOwnWhateverTheRecordSays) {
  ServerMatchGameDataVO record = recordOf("4k3/8/8/8/8/8/8/4K1N1 w - -");
  // Three pieces hold Ids 1 to 3, but the record claims that 2 is free. The jet must get 4, or two
  // pieces would answer to the same Id.
  record.special_properties.replace(R"("nextPieceID":4)", R"("nextPieceID":2)");
  open(record);
  play("g1f3=J");
  EXPECT_EQ(match().pieceAt(squareNamed("g1"))->Id, 4);
}

TEST_F(OnlineMatch, OnlyTheSideToMoveCanBeMatedOrStalemated) {
  // In the first two positions Black has no legal move and is not in check. With White to move
  // that means nothing; with Black to move it is stalemate. In the third the queen on g7, covered
  // by its king, gives mate.
  const std::pair<const char*, const char*> positions[] = {
      {"7k/5Q2/6K1/8/8/8/8/8 w - -", ""},
      {"7k/5Q2/6K1/8/8/8/8/8 b - -", "DRAW"},
      {"7k/6Q1/6K1/8/8/8/8/8 b - -", "CHECKMATE!"},
  };
  for (const auto& [fen, header] : positions) {
    ServerMatchGameDataVO record = recordOf(fen);
    // Makes the record newer than the starting one, so that it counts as a new turn when received
    // below. Each position is judged both on opening and on arrival, and neither way posts a
    // result.
    record.current_turn_number += 2;
    open(record);
    EXPECT_EQ(shows("popup_header") ? textOf("popup_header") : "", header) << fen;
    open(recordOf());
    receive(record);
    EXPECT_EQ(shows("popup_header") ? textOf("popup_header") : "", header) << fen;
  }
  EXPECT_THAT(host.updates, IsEmpty());
}

TEST_F(OnlineMatch, AMateByAPinnedPieceIsAMate) {
  // The knight lands in the bishop's pin, and the bishop is pinned itself.
  open(recordOf("5N1k/5K2/8/4N2b/8/8/8/7R w - -"));
  // The g6 knight checks h8. The king on f7 guards g7 and g8, the other knight guards h7, and the
  // bishop cannot take on g6 without opening the h-file to the rook.
  play("e5g6");
  EXPECT_TRUE(glows());
  EXPECT_EQ(posted("endType") + posted("whiteWins"), "checkmate1");
}

TEST_F(OnlineMatch, AUnitThatBlocksAnUncoveredCheckLiftsIt) {
  // The knight uncovers the rook on a1. With a Jet in its place Black has no move, but is not in check.
  open(recordOf("6R1/8/8/8/8/4K3/R7/RN5k w - -"));
  // Black's king on h1 is shut in by the rooks on g8 and a2. The check along the first rank lasts
  // until the jet fills b1, so the result has to be worked out after the choice: a draw, not a
  // mate.
  makeMove("b1c3");
  EXPECT_TRUE(glows());
  wait(1s);
  tap("mc_checkbox_jet");
  wait(500ms);
  EXPECT_FALSE(glows() || match().game.blackKingInCheck);
  EXPECT_EQ(posted("endType") + posted("whiteWins"), "draw0");
}

TEST_F(OnlineMatch, AMateByANewUnitIsAMate) {
  open(recordOf("7k/P7/6K1/8/8/8/8/8 w - -"));
  // The pawn gives no check on reaching a8; the tank that replaces it does. Judging the game
  // before the choice would miss the mate.
  play("a7a8=T");
  EXPECT_TRUE(glows());
  EXPECT_EQ(posted("endType") + posted("whiteWins"), "checkmate1");
}

TEST_F(OnlineMatch, AnEndedRecordOpensWithItsOwnResult) {
  using enum GameOverType;
  const std::tuple<GameOverType, std::optional<Color>, const char*> ends[] = {
      {RESIGN, WHITE, "Opponent Resigned!"},
      {RESIGN, BLACK, "You Resigned"},
      {RESIGN, {}, "Opponent Resigned"},
      {TIME_EXPIRED, WHITE, "Time Expired. You Won!"},
      {TIME_EXPIRED, BLACK, "Time Expired. You Lost"},
      {CHECKMATE, BLACK, "CHECKMATE!"},
      {DRAW, {}, "DRAW"},
  };
  for (const auto& [end, winner, header] : ends) {
    // The position itself is a stalemate, so any header but "DRAW" shows that the recorded end
    // outranks what the board would say.
    open(ended(recordOf("7k/5Q2/6K1/8/8/8/8/8 b - -", GameMode::BLITZ), end, winner));
    wait(1min);
    EXPECT_EQ(textOf("popup_header"), header);
    EXPECT_EQ(clockText(BLACK), "7:00");
    EXPECT_FALSE(shows("New Rating"));
  }
  EXPECT_TRUE(host.menuOpensSidebar);
}

TEST_F(OnlineMatch, AMateIsPostedAndItsRankingFollows) {
  exchange(kFoolsMate);
  EXPECT_EQ(black.postedRecord().game_over_type, GameOverType::CHECKMATE);
  EXPECT_EQ(textOf("popup_header"), "CHECKMATE!");

  // The ranking comes with a second copy of a record that White already has, and must still fill
  // the popup. White is the loser, so it sees -16 and its new rating of 1184.
  match().receivedGameUpdate(black.postedRecord(), PowerRankingInfo({{"status", "found"},
                                                                     {"loser_user_id", kWhiteUserId},
                                                                     {"loser_points_earned", -16},
                                                                     {"loser_new_rating", 1184}}));
  EXPECT_THAT(textsOf(*find("mc_checkmate_popup")).mid(0, 6),
              ElementsAre("Points Earned", "-16", "New Rating", "1184", "Expert Points", "0"));
  tap("mc_send_friend_request");
  tap("mc_rematch");
  EXPECT_THAT(host.calls, ElementsAre("profile 8", "rematch 8 classic"));
  blackDevice.tap("mc_find_new_game");
  EXPECT_THAT(black.host.calls, ElementsAre("search"));
}

TEST_F(OnlineMatch, ADrawIsOfferedAndAcceptedOrDeclinedByMoving) {
  exchange("e2e4");
  for (const char* target : {"mc_resign", "mc_offer_draw_button", "mc_yes_offer_draw_button"}) tap(target);
  EXPECT_THAT(host.calls, ElementsAre("action_requests.php?gid=57&ar=draw_request"));
  const ServerMatchGameDataVO offer = postedRecord();
  // The user who made the offer must not be asked to answer it.
  receive(offer);
  EXPECT_FALSE(shows("mc_offer_draw_request_popup"));

  black.match().receivedGameUpdate(offer);
  // Moving is a refusal: it closes the popup and clears the flag in the record Black posts. The
  // late copy that follows belongs to an earlier turn and must not revive the offer.
  black.play("b8a6");
  EXPECT_FALSE(blackDevice.shows("mc_offer_draw_request_popup"));
  EXPECT_EQ(black.postedRecord().white_offer_draw_requested, 0);
  black.match().receivedGameUpdate(offer);  // a late copy
  EXPECT_FALSE(blackDevice.shows("mc_offer_draw_request_popup"));

  // Forces the popup open so that the next real turn, which carries no offer, has something to
  // close.
  black.match().screen().mc_offer_draw_request_popup->show();  // as a late poll does
  receive(black.postedRecord());
  play("d2d4");
  black.match().receivedGameUpdate(postedRecord());
  EXPECT_FALSE(blackDevice.shows("mc_offer_draw_request_popup"));

  black.open(offer, BLACK);
  blackDevice.tap("mc_yes_offer_draw_request_button");
  EXPECT_EQ(black.host.updates.back().value("endType"), "draw");
  EXPECT_THAT(black.host.calls, ElementsAre("home"));
}

TEST_F(OnlineMatch, AskingForATakeBackAndResigningLeadHome) {
  for (const char* target : {"mc_resign", "mc_take_back_move_button", "mc_yes_take_back_button"}) tap(target);
  EXPECT_THAT(host.calls, ElementsAre("action_requests.php?gid=57&ar=take_back_move_request", "home"));
  EXPECT_THAT(host.updates, IsEmpty());

  open(recordOf(rules::kStartFen, GameMode::_24));
  match().screen().onMenuTapIn24Mode();
  // Answering no closes the question, so the yes that follows has nothing to confirm and posts
  // nothing. The menu has to be opened again before yes resigns.
  tap("mc_no");
  tap("mc_yes");
  EXPECT_THAT(host.updates, IsEmpty());
  match().screen().onMenuTapIn24Mode();
  EXPECT_EQ(textOf("mc_title"), "Resign :24 Game?");
  tap("mc_yes");
  EXPECT_EQ(posted("endType") + posted("whiteWins") + posted("blackWins"), "resign01");
  EXPECT_FALSE(shownMatch());
}

TEST_F(OnlineMatch, LeavingPostsAMoveThatNeedsNoFurtherChoice) {
  struct Case {
    const char* fen;
    const char* move;
    bool offersUnits;
    const char* choice;
    const char* shows;  // in the placement that is posted, if one is
  };
  const char* start = rules::kStartFen.data();
  // A turn is posted on leaving if nothing is left to choose or the choice was already tapped,
  // even before its half second is over. With the choice still open nothing is posted. In the
  // second case a row that starts with a pawn and an empty square can only come from the pawn on
  // a4.
  const Case cases[] = {
      {kBeforePromotion, "a1b1", true, nullptr, R"([0,"WHITEKing")"},
      {start, "a2a4", false, nullptr, R"(["WHITEPawn",0)"},
      {start, "a2a4", true, "mc_checkbox_tank", "WHITETank"},
      {kBeforePromotion, "a7a8", true, "mc_checkbox_queen", "WHITEQueen"},
      {start, "a2a4", true, nullptr, nullptr},
      {kBeforePromotion, "a7a8", true, nullptr, nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    settings.SETTINGS_DEPLOY_POPUP_ACTIVE = each.offersUnits;
    openBoth(recordOf(each.fen));
    makeMove(each.move);
    if (each.choice) wait(1s), tap(each.choice);
    tap("mc_home_icon");
    wait(5s);
    ASSERT_THAT(host.updates, SizeIs(each.shows ? 1 : 0));
    if (!each.shows) continue;
    EXPECT_EQ(posted("current_turn_color"), "BLACK");
    EXPECT_THAT(posted("bitBoard").toStdString(), HasSubstr(each.shows));
  }
}

TEST_F(OnlineMatch, InClassicNoClockRunsWhileTheOpponentThinks) {
  play("e2e4");
  // The status changes every ten seconds and returns to the first text, while Black's clock stays
  // at its full 20 minutes.
  for (const char* status : {"Waiting for opponent", "Auto-resign in 12 hr(s)", "Waiting for opponent"}) {
    EXPECT_EQ(textOf("mc_secondary_status"), status);
    wait(10s);
  }
  EXPECT_EQ(clockText(BLACK), "20:00");
}

TEST_F(OnlineMatch, TheCopyOfTheOpponentsBlitzClockStartsLateAndClaimsNothing) {
  ServerMatchGameDataVO record = recordOf("4k3/8/8/8/8/8/8/4K3 b - -", GameMode::BLITZ);
  record.white_total_time = 100;
  record.black_total_time = 2;
  open(record);
  wait(3s);
  // The copy waits three seconds and then counts 2, 1, 0. At zero it goes back to 1 instead of
  // declaring a loss, because the end has to come from the opponent's own device.
  for (const char* time : {"0:02", "0:01", "0:00", "0:01", "0:00"}) {
    EXPECT_EQ(clockText(BLACK), time);
    wait(1s);
  }
  EXPECT_THAT(host.updates, IsEmpty());
}

TEST_F(OnlineMatch, AQuickReplyDropsTheOpponentsLateStart) {
  openBoth(recordOf(rules::kStartFen, GameMode::BLITZ));
  wait(1s);
  exchange("e2e4 e7e5");
  wait(10s);
  // White has used 12 seconds: one before moving, one on its move and the last ten. Black has used
  // the one its record reports. Had its delayed start survived the reply, its clock would have
  // gone on falling during those ten.
  EXPECT_EQ(clockText(WHITE), "6:48");
  EXPECT_EQ(clockText(BLACK), "6:59");
}

TEST_F(OnlineMatch, ATwentyFourGamePostsItsSkipAndThenItsLoss) {
  openBoth(recordOf(rules::kStartFen, GameMode::_24));
  // The first time White's 24 seconds run out the turn merely passes to Black, which is why the
  // exchange below can begin with a black move. That move sets the skip count back to 0.
  wait(24s);
  EXPECT_THAT(posted("special_properties").toStdString(), HasSubstr(R"("turnSkipped":1)"));
  black.match().receivedGameUpdate(postedRecord());
  exchange("e7e5");
  EXPECT_THAT(black.postedRecord().special_properties.toStdString(), HasSubstr(R"("turnSkipped":0)"));

  // White runs out a second time, and now loses. The two updates are the skip and the loss. The
  // header names the loser only after the posted record has come back.
  wait(1min);
  EXPECT_THAT(host.updates, SizeIs(2));
  EXPECT_EQ(posted("endType") + posted("timeExpired") + posted("blackWins"), "time_expired11");
  EXPECT_EQ(textOf("popup_header"), "Time Expired");
  receive(postedRecord());
  EXPECT_EQ(textOf("popup_header"), "Time Expired. You Lost");
  EXPECT_EQ(clockText(WHITE), "You Lose");
}

}  // namespace
}  // namespace qelvar::test
