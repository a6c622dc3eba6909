// Whole games of two players on one device.

#include <set>

#include "chessgame_module/match_test.h"
#include "chessgame_module/ui/game_turn_ui.h"

namespace qelvar::test {
namespace {

// Leaves White's pawn on g7, one capture away from h8.
constexpr char kBeforePromotion[] = "h2h4 g7g5 h4g5 a7a6 g5g6 g8f6 g6g7 a6a5";

// The constructor opens a match before the test body runs, so a test that needs another mode or
// rival calls start again. The notation is set first, because a row keeps the notation that was in
// force when its move was made.
struct OfflineMatch : MatchTest {
  OfflineMatch() {
    settings.SETTINGS_NOTATION_TYPE = NotationType::LONG;
    start();
  }

  // Reads the chooser's red buttons, jet before tank, so the result has a fixed order and is empty
  // when neither shows.
  QStringList offeredUnits() {
    QStringList units;
    for (const QString unit : {"jet", "tank"}) {
      if (shows("mc_" + unit + "_red")) units << unit;
    }
    return units;
  }

  // Whether the board and all that turns with it stand with that side at the bottom.
  bool faces(Color side) {
    const BoardArt& board = *match().chessboard->view->gameboard_bg;
    // Even a slightly faded panel counts as not below. The side's own panels must therefore be
    // fully opaque, while those of the other side pass by lying above the centre or by having
    // faded.
    const auto isBelowTheBoard = [&](const Clip* panel) {
      return panel->opacity() == 1 && panel->scenePos().y() > board.stageBounds().center().y();
    };
    // Rotation, panels, backgrounds and flip buttons change together, so a turn still under way
    // fails here. For White bg2 must be at exactly 1 and bg1 at exactly 0, for Black the reverse.
    return match().screen().mc_board_layer->rotation() == angleFacing(side) &&
           std::ranges::all_of(panels(side).all(), isBelowTheBoard) &&
           std::ranges::none_of(panels(opposite(side)).all(), isBelowTheBoard) &&
           ofSide(side, board.bg2, board.bg1)->opacity() == 1 &&
           ofSide(side, board.bg1, board.bg2)->opacity() == 0 &&
           shows("mc_flip_side/up") == (side == WHITE) && shows("mc_flip_side/down") == (side == BLACK) &&
           isInAgreement(match());
  }
};

TEST_F(OfflineMatch, MateEndsTheGameAndTheRematchIsClassic) {
  start(GameMode::BLITZ);
  settings.SETTINGS_SOUND = false;
  play(kFoolsMate);
  EXPECT_EQ(textOf("popup_header"), "CHECKMATE!");
  EXPECT_EQ(match().blackWins, 1);
  EXPECT_THAT(notation(), ElementsAre("f3|e5", "g4|Qh4+#"));
  // With sound switched off the check sound is still played, and it is the whole list: no slide or
  // capture sound may join it.
  EXPECT_THAT(sound.played, ElementsAre("check_snd"));
  EXPECT_THAT(litSquares(), ElementsAre("d8", "h4"));
  EXPECT_EQ(touchablePieces(), 0);
  EXPECT_TRUE(host.menuOpensSidebar);

  const QString stopped = clockText(WHITE);
  wait(10s);
  EXPECT_EQ(clockText(WHITE), stopped);
  tap("mc_send_friend_request");
  EXPECT_THAT(host.calls, IsEmpty());

  tap("mc_rematch");
  // Blitz starts at 7:00, so 20:00 shows that the rematch did not inherit the mode of the game
  // just finished.
  EXPECT_EQ(clockText(WHITE), "20:00");
  EXPECT_TRUE(match().isOffline());
  play("e2e4");
}

TEST_F(OfflineMatch, StalemateIsADraw) {
  // After these 19 half-moves Black's king on g6 has no free square, the queen on e6 pins the f6
  // pawn and blocks the e7 pawn, and no other black piece can move. Black is not in check, hence a
  // draw.
  play("e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 f7g6 c8e6",
       Hand::TAP);
  EXPECT_EQ(textOf("popup_header"), "DRAW");
  EXPECT_TRUE(match().matchDraw);
  EXPECT_EQ(match().whiteWins, 0);

  tap("mc_reward_video_button");
  EXPECT_THAT(host.calls, ElementsAre("video", "home"));
}

TEST_F(OfflineMatch, CastlingMovesTheRookAndKeepsTheKingsOfferForLater) {
  play("g1f3 b8c6 g2g3 d7d6 f1g2 c8e6 a2a3 d8d7");
  makeMove("e1g1");
  wait(1s);
  // Castling is the king's first move, yet no choice holds up the turn. The offer comes with the
  // king's next move, so the tank below lands on g1, the square the king then leaves, and not on
  // e1.
  EXPECT_EQ(match().currentTurn(), BLACK);
  wait(2s);
  play("e8c8 g1h1=T", Hand::TAP);

  EXPECT_EQ(pieceOn("f1"), "WHITERook");
  EXPECT_EQ(pieceOn("d8"), "BLACKRook");
  EXPECT_EQ(pieceOn("g1"), "WHITETank");
  EXPECT_THAT(notation().mid(4), ElementsAre("Rf1|", "Kg1|Kc8", "Kh1T|"));
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_F(OfflineMatch, EnPassantTakesThePassedPawnForOneTurnOnly) {
  play("e2e4 a7a6 e4e5 f7f5 a2a3 d7d5");
  tapSquare("e5");
  // White may take on d6 because d7d5 was the move just made. The chance on f6 lapsed when a2a3
  // was played instead, so f6 must stay dark.
  EXPECT_THAT(litSquares(), ElementsAre("d6", "e6"));
  play("e5d6");
  EXPECT_EQ(pieceOn("d5"), "");
  EXPECT_EQ(notation().last(), "e5xd5|");
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_F(OfflineMatch, CapturedJetDoesNotMakeTheNextOneFree) {
  // The jet that came in on g1 goes to h3 and is taken there. White has then used up its jet,
  // which leaves the tank as the one unit to offer.
  play("g1f3=J e7e5 g1h3 d7d5 a2a3 c8h3");
  makeMove("b1c3");
  wait(1s);
  EXPECT_THAT(offeredUnits(), ElementsAre("tank"));
  EXPECT_THAT(litSquares(), ElementsAre("b1"));

  // The jet is not on offer, so this tap must neither place a unit nor end White's turn.
  tap("mc_checkbox_jet");
  wait(1s);
  EXPECT_EQ(match().currentTurn(), WHITE);
}

TEST_F(OfflineMatch, TheChooserTakesOneChoiceHalfASecondAfterIt) {
  makeMove("g1f3");
  wait(1s);
  tap("mc_checkbox_jet");
  tap("mc_checkbox_tank");
  // The first tap decides and the second is ignored. One millisecond before the half second g1 is
  // still empty; afterwards it holds the jet, and the turn number has gone up once, from 1 to 2.
  wait(499ms);
  EXPECT_EQ(pieceOn("g1"), "");
  wait(5s);
  EXPECT_EQ(pieceOn("g1"), "WHITEJet");
  EXPECT_EQ(match().currentTurnNumber(), 2);
}

TEST_F(OfflineMatch, WithDeploymentSwitchedOffAFirstMovePassesAfterTwoSeconds) {
  tap("mc_deployment_switch");
  EXPECT_TRUE(shows("mc_deployment_switch/off"));
  makeMove("e2e4");
  // The two waits meet exactly at 2000 ms, so a hand-over that comes early fails the first check
  // and one that comes late fails the second.
  wait(1999ms);
  EXPECT_EQ(match().currentTurn(), WHITE);
  wait(1ms);
  EXPECT_EQ(match().currentTurn(), BLACK);
}

TEST_F(OfflineMatch, PromotingToAUnitEarnsTheCreditForAnother) {
  play(kBeforePromotion);
  // The pawn takes on h8 and becomes a jet, which raises the jet credits from 0 to 1. The
  // promotion gets a row of its own after the capture, and Black's reply joins that second row.
  play("g7h8=J a5a4");
  EXPECT_EQ(pieceOn("h8"), "WHITEJet");
  EXPECT_EQ(match().game.whiteJetCredits, 1);
  EXPECT_THAT(notation().mid(4), ElementsAre("g7xh8|", " h8J|a4"));

  // The credit pays for a second jet while the first still stands on h8, and the tank comes from
  // White's ordinary allowance. Both counts end at 0. Black's promotion to a queen then earns
  // nothing, unlike one to a unit.
  play("b1c3=J a4a3 g1f3=T a3b2");
  EXPECT_EQ(match().game.whiteJetCredits, 0);
  EXPECT_EQ(match().game.whiteTankCredits, 0);
  play("e2e3 b2a1=Q");  // White has nothing left to be offered
  EXPECT_EQ(pieceOn("a1"), "BLACKQueen");
  EXPECT_EQ(match().game.blackJetCredits + match().game.blackTankCredits, 0);
  wait(1s);
  EXPECT_TRUE(isInAgreement(match()));
}

TEST_F(OfflineMatch, FigurinesStandInForLettersFromTheMoveAfterTheSettingChanges) {
  play("e2e4 d7d5");
  // The first row is already written and keeps its plain text. In the second the pawn's letter
  // gives way to a figurine before "xd5", and Black's jet is held as a unit beside "f6".
  settings.SETTINGS_NOTATION_TYPE = NotationType::FIGURINE;
  play("e4d5 g8f6=J");
  EXPECT_THAT(textsOf(*match().screen().chessNotation), ElementsAre("1.", "e4", "d5", "2.", "xd5", "f6"));

  const auto& rows = match().screen().chessNotation->rows();
  EXPECT_THAT(rows[0].red.figurines, IsEmpty());
  EXPECT_THAT(rows[1].red.figurines, ElementsAre(PieceCode{WHITE, Piece::PAWN}));
  EXPECT_EQ(rows[1].blue.unit, (PieceCode{BLACK, Piece::JET}));
}

TEST_F(OfflineMatch, ACheckGlowsUntilTheNextMoveAndItsIconForAWhile) {
  play("e2e4 f7f6");
  // The queen checks along h5, g6, f7 and e8. Glow and icon must appear as soon as it lands,
  // before the chooser opens a second later, and g7g6 afterwards closes that line.
  makeMove("d1h5");
  EXPECT_TRUE(match().game.blackKingInCheck);
  EXPECT_EQ(match().chessboard->king_red_glow->scenePos(), centreOfSquare("e8"));
  EXPECT_TRUE(shows("check_icon"));
  wait(1s);
  tap("mc_checkbox_jet");
  wait(3s);
  EXPECT_FALSE(shows("check_icon"));
  EXPECT_TRUE(glows());
  EXPECT_EQ(notation().last(), "Qh5+J+|");

  play("g7g6");
  EXPECT_FALSE(glows());
}

TEST_F(OfflineMatch, TheBoardTurnsToTheSideToMoveWithItsUnits) {
  play("g1f3=J");
  EXPECT_TRUE(faces(BLACK));
  EXPECT_EQ(piece("g1").path(), "pieces/white-jet-far");
  play("g8f6=T");
  EXPECT_TRUE(faces(WHITE));
  EXPECT_EQ(piece("g1").path(), "pieces/white-jet-near");
  EXPECT_EQ(piece("g8").path(), "pieces/black-tank-far");

  // Paths of this kit carry no near or far ending, so the tank's path after the flip names the kit
  // alone.
  settings.SETTINGS_CURRENT_KIT = KitType::ALTERNATE2;
  tap("mc_flip_side");
  EXPECT_EQ(piece("g8").path(), "pieces/black-tank-alternate2");
}

TEST_F(OfflineMatch, AFlipDuringAFlipEndsWithEverythingFacingWhite) {
  // Starting from Black takes three taps, which by count alone would leave Black at the bottom.
  // White is expected from either start, so a tap in mid-flip is not simply one more half turn.
  // The waits include both sides of the half second.
  for (const Color from : kColors) {
    for (const Duration into : {100ms, 499ms, 500ms, 900ms}) {
      start();
      if (from == BLACK) tap("mc_flip_side");
      wait(1s);
      tap("mc_flip_side");
      wait(into);
      tap("mc_flip_side");
      wait(1s);
      EXPECT_TRUE(faces(WHITE)) << toText(from) << ' ' << into.count();
    }
  }
}

TEST_F(OfflineMatch, AFlipAroundTheTurnChangeStillEndsFacingTheSideToMove) {
  settings.SETTINGS_DEPLOY_POPUP_ACTIVE = false;
  // With no unit to choose, the turn passes two seconds after the move. The taps therefore fall
  // before the hand-over, at it, and while the board is turning by itself.
  for (const Duration afterTheMove : {500ms, 1500ms, 2000ms, 2500ms}) {
    start();
    makeMove("e2e4");
    wait(afterTheMove);
    tap("mc_flip_side");
    wait(4s);
    EXPECT_TRUE(faces(BLACK)) << afterTheMove.count();
  }
}

TEST_F(OfflineMatch, TheHiddenTurnWidgetCanStepBackAndForth) {
  play("e2e4 d7d5 e4d5");
  const PieceBase& capturer = piece("d5");
  EXPECT_FALSE(shows("turnBack"));
  match().gameTurnUI->show();

  tap("turnBack");
  wait(500ms);
  EXPECT_EQ(capturer.scenePos(), centreOfSquare("e4"));
  // Ids run along the ranks from a8, so 12 is the pawn that began on d7 and was taken on d5.
  // Stepping back must bring it into view again where it was captured.
  EXPECT_EQ(match().pieceWithId(12)->scenePos(), centreOfSquare("d5"));
  EXPECT_EQ(touchablePieces(), 0);

  tap("turnForward");
  wait(500ms);
  EXPECT_TRUE(isInAgreement(match()));
  EXPECT_EQ(touchablePieces(), 15);
}

TEST_F(OfflineMatch, ResigningAndAskingOnlyLeadHome) {
  for (const char* target :
       {"mc_resign", "mc_offer_draw_button", "mc_yes_offer_draw_button", "mc_settings_icon", "mc_profile_pic",
        "mc_resign", "mc_resign_button", "mc_yes_resign_button"}) {
    tap(target);
  }
  // The draw offer and the profile picture leave no trace here: with no opponent on a server there
  // is nobody to ask and no profile to open.
  EXPECT_THAT(host.calls, ElementsAre("settings", "home"));
  EXPECT_THAT(host.updates, IsEmpty());
  EXPECT_THAT(chat.subscribers, IsEmpty());
}

TEST_F(OfflineMatch, TheLabAndThePawnGameHaveNoClocks) {
  host.startMatch({.GAME_MODE = GameMode::LAB, .LAB_TYPE = LabType::ATTACK_TEST});
  EXPECT_THAT(match().fullPieceList, IsEmpty());

  host.startMatch({.GAME_MODE = GameMode::LAB, .LAB_TYPE = LabType::MOVEMENT_TEST});
  EXPECT_EQ(pieceOn("h4"), "WHITEJet");
  EXPECT_EQ(piece("h4").Id, 20);
  EXPECT_EQ(touchablePieces(), 0);

  start(GameMode::QELVARPAWN);
  play("e2e4 e7e5");
  // An hour is three times the classic 20 minutes, so a hidden clock that still ran would have
  // ended the game and left no piece touchable.
  wait(1h);
  EXPECT_FALSE(shows("timer"));
  EXPECT_EQ(touchablePieces(), 16);
}

TEST_F(OfflineMatch, AMatchLeftAtAnAwkwardMomentGoesQuietly) {
  const std::pair<const char*, Action> moments[] = {
      {"mid-drag", [&] { stage.touchBegin(1, centreOfSquare("e2")); }},
      {"mid-hand-off", [&] { makeMove("e2e4", Hand::TAP); }},
      {"mid-choice", [&] { makeMove("e2e4"), wait(1s), tap("mc_checkbox_jet"); }},
      {"mid-flip", [&] { tap("mc_flip_side"), wait(400ms); }},
      {"mid-search", [&] { makeMove("e2e4"), wait(1s), tap("mc_checkbox_none"), wait(500ms); }},
  };
  settings.SETTINGS_ANIM = true;
  for (const auto& [moment, reach] : moments) {
    start(GameMode::CLASSIC, NetworkGameMode::CPU);
    const QPointer<ChessGameModule> left = &match();
    reach();
    tap("mc_home_icon");
    sound.played.clear();
    // These touches continue the finger that the first case put down on e2, when the piece it held
    // may already be gone.
    stage.touchMove(1, {100, 300});
    stage.touchEnd(1, {100, 300});
    // Long enough for pending timers and even a 20 minute clock to run out. The QPointer turns
    // null once the module is destroyed, so anything that keeps it alive shows up.
    wait(30min);
    EXPECT_FALSE(left) << moment;
    EXPECT_THAT(sound.played, IsEmpty()) << moment;
  }
}

struct CpuMatch : MatchTest {
  CpuMatch() { start(GameMode::CLASSIC, NetworkGameMode::CPU); }
};

TEST_F(CpuMatch, TheCpuThinksMovesAndHandsTheTurnBack) {
  EXPECT_EQ(textOf("username_slot1"), "CPU");
  EXPECT_EQ(textOf("username_slot2"), "ALICE");
  makeMove("e2e4");
  wait(1s);
  tap("mc_checkbox_none");
  wait(500ms);
  EXPECT_EQ(clockText(BLACK), "CPU Thinking...");
  EXPECT_TRUE(shows("Waiting for opponent"));
  // The reply is due 250 ms after the hand-over and is made on the following frame. The history
  // starts with one empty turn, so it counts 2 after White's move and 3 after the CPU's.
  wait(250ms);
  EXPECT_EQ(match().turnHistory().size(), 2U);
  wait(kFrameTime);
  EXPECT_EQ(match().turnHistory().size(), 3U);
  EXPECT_EQ(touchablePieces(), 0);

  awaitOwnTurn();
  EXPECT_EQ(clockText(BLACK), "19:58");
  EXPECT_FALSE(shows("Waiting for opponent"));
  EXPECT_EQ(match().orientation(), 0);
}

TEST_F(CpuMatch, LevelOneMovesAtOnceAndLevelTwoTakesWhatItCan) {
  settings.SETTINGS_CPU_DIFFICULTY = 0;
  play("e2e4");
  wait(1min);
  // At difficulty 0 the CPU makes no move even after a minute. Other tests rely on this to dictate
  // its moves.
  EXPECT_EQ(match().turnHistory().size(), 2U);

  start(GameMode::CLASSIC, NetworkGameMode::CPU);
  // A fixed seed makes the CPU's choice repeatable, since f1a6 below needs its diagonal free.
  match().chance.seed(1);
  settings.SETTINGS_CPU_DIFFICULTY = 1;
  play("e2e4");
  EXPECT_EQ(match().turnHistory().size(), 3U);

  awaitOwnTurn();
  settings.SETTINGS_CPU_DIFFICULTY = 2;
  play("f1a6");
  awaitOwnTurn();
  EXPECT_THAT(pieceOn("a6").toStdString(), testing::StartsWith("BLACK"));
  EXPECT_EQ(host.vibrations, 1);
}

TEST_F(CpuMatch, TheCpuPromotesToAJetATankOrNothingAndEarnsNoCredit) {
  std::set<QString> outcomes;
  // Sixteen seeds are enough to meet the three outcomes. The set drops repeats and sorts by name,
  // which gives the expected order.
  for (int seed = 0; seed < 16; ++seed) {
    start(GameMode::CLASSIC, NetworkGameMode::CPU);
    match().chance.seed(seed);
    match().showPawnPromotion(BLACK, squareNamed("a7"), Mover::CPU);
    outcomes.insert(pieceOn("a7"));
    EXPECT_EQ(match().game.blackJetCredits + match().game.blackTankCredits, 0);
  }
  EXPECT_THAT(outcomes, ElementsAre("BLACKJet", "BLACKPawn", "BLACKTank"));
}

TEST_F(CpuMatch, AMatedCpuStaysStillAndPlaysTheRematch) {
  settings.SETTINGS_CPU_DIFFICULTY = 0;  // so that its moves can be dictated
  settings.SETTINGS_DEPLOY_POPUP_ACTIVE = false;
  for (const QString pair : {"e2e4 f7f6", "d2d4 g7g5"}) {
    play(pair.left(4));
    // The text splits by position: "e2e4 f7f6" gives White's e2e4, then f7 and f6. Passing
    // Mover::CPU makes the black move count as the CPU's own, so the turn comes back to the user.
    piece(pair.mid(5, 2)).movePiece(squareNamed(pair.right(2)), Landing::GLIDE, Mover::CPU);
    awaitOwnTurn();
  }
  settings.SETTINGS_CPU_DIFFICULTY = 4;
  play("d1h5");
  EXPECT_EQ(textOf("popup_header"), "CHECKMATE!");
  EXPECT_FALSE(shows("CPU Thinking..."));
  EXPECT_THAT(sound.played, Not(Contains("check_snd")));

  wait(1s);
  tap("mc_rematch");
  play("e2e4");
  awaitOwnTurn();
  EXPECT_EQ(match().currentTurnNumber(), 3);
}

TEST_F(CpuMatch, ARunOutDropsTheCpusMove) {
  // One second is left to Black, and difficulty 0 keeps the CPU from starting a search itself. The
  // move found at 900 ms must be discarded when the clock runs out, which leaves the history at 2.
  match().blackTotalTime = 1;
  settings.SETTINGS_CPU_DIFFICULTY = 0;
  play("e2e4");
  wait(900ms);
  match().cpuAI->play(4);  // a search that ends just before the clock does
  wait(1min);
  EXPECT_EQ(clockText(WHITE), "Red Wins");
  EXPECT_EQ(match().turnHistory().size(), 2U);
  EXPECT_FALSE(shows("Waiting for opponent"));
}

}  // namespace
}  // namespace qelvar::test
