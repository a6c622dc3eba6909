// Seeded random online games over a bad network, with a server restart in each and players who come and go.
// QELVAR_ONLINE_GAMES sets their number; a game's number is its seed.

#include "journeys/bad_network.h"

#include "chessgame_module/vo/match_json.h"
#include "frontend/sidebar_menu.h"
#include "support/connected_phone.h"
#include "support/match_records.h"

namespace qelvar::test {
namespace {

constexpr Duration kReactionTime = 700ms;
constexpr Duration kLongestTurn = 10min;
constexpr Duration kDownTime = 10s;
constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 40;
constexpr GameMode kModes[] = {GameMode::CLASSIC, GameMode::BLITZ, GameMode::_24};

// Unset, zero, negative or unreadable values all give 3 games, which is one for each entry of
// kModes.
int gameCount() {
  const int wanted = qEnvironmentVariableIntValue("QELVAR_ONLINE_GAMES");
  return wanted > 0 ? wanted : 3;
}

// By turn number.
using Moves = std::map<int, QString>;

// Does one thing at a time about what the phone shows, and resigns when the last turn is reached.
class RestlessPlayer : public ConnectedPhone {
 public:
  RestlessPlayer(const RealServer& server, Platform look, QRandomGenerator& chance, int lastTurn)
      : ConnectedPhone(server, look), chance_(chance), lastTurn_(lastTurn) {}

  // The cases are tried in order and the first that applies ends the call, so an open popup is
  // dealt with before another move is tried. Both players draw from one generator, so a new or
  // moved draw changes the rest of the game for a given seed.
  void act() {
    if (!shownMatch()) return findWayBack();
    const ChessGameModule& game = match();
    if (game.isMatchOver()) return;
    if (letsTimeRunOut()) return;
    // Leaving is likelier, 1 in 6 instead of 1 in 25, while the turn in which this player moved is
    // still shown, because that is when the move may still be on its way.
    if (oneIn(game.currentTurnNumber() == movedAt_ ? 6 : 25)) return leaveMatch();
    if (game.activeDeployPopup || game.activePromotionPopup) return choose();
    if (shows("mc_offer_draw_request_popup")) return tap("mc_no_offer_draw_request_button");
    if (oneIn(40)) return useResignGroup("mc_offer_draw_button", "mc_yes_offer_draw_button");
    if (std::ranges::none_of(game.fullPieceList, &PieceBase::activeTouch)) return;
    // Resigning from this turn on bounds the length of the game, as random moves alone might not
    // end it.
    if (game.currentTurnNumber() >= lastTurn_) {
      return useResignGroup("mc_resign_button", "mc_yes_resign_button");
    }
    move();
  }

  bool seesRatedEnd() { return shows("New Rating"); }

  // Those that needed no further choice, or got it: the player counts on them.
  Moves madeMoves;

 private:
  bool oneIn(int cases) { return chance_.bounded(cases) == 0; }

  void findWayBack() {
    if (!app->sidebarMenuScreen->isClosed()) return tap("sidebar/Games");
    if (shows("gametab")) return tap("gametab");
    // Otherwise nothing is done in this call, so a player who left stays away for a random while.
    if (oneIn(6)) tap("mc_menu_icon");
  }

  // Only for a skip, so at most once; it may begin before the move or at its chooser.
  bool letsTimeRunOut() {
    ChessGameModule& game = match();
    if (game.session.GAME_MODE != GameMode::_24 || game.currentTurn() != game.myColor) return false;
    // Turn numbers start at 1, so 0 means that no turn has been picked yet. The draw is repeated
    // at each call in an own turn, and a picked turn is never replaced, which keeps a player from
    // running out of time twice and so losing.
    if (idleAt_ == 0 && oneIn(15)) idleAt_ = game.currentTurnNumber();
    return idleAt_ == game.currentTurnNumber();
  }

  void useResignGroup(const QString& entry, const QString& confirmation) {
    for (const QString& target : {QString("mc_resign"), entry, confirmation}) tap(target);
  }

  void move() {
    const ChessGameModule& game = match();
    // The board has not finished turning to this player's side, so the move is left for a later
    // call.
    if (game.screen().mc_board_layer->rotation() != game.orientation()) return;
    const auto moves = rules::legalMoves(game.position(), game.myColor);
    const rules::Move chosen = moves[chance_.bounded(static_cast<int>(moves.size()))];
    const PieceBase& piece = *game.pieceAt(chosen.from);
    // Taken before the move is made. A piece's first move and a pawn's move may bring up a
    // chooser, and such a move is entered in madeMoves only by choose().
    const bool mayAsk = !piece.made_first_move || piece.pieceType == Piece::PAWN;

    movedAt_ = game.currentTurnNumber();
    // Being asked to move again in a turn that is already recorded would mean that a finished move
    // got lost.
    EXPECT_FALSE(madeMoves.contains(movedAt_)) << "turn " << movedAt_ << " was offered twice";
    move_ = nameOf(chosen.from) + nameOf(chosen.to);
    makeMove(move_, Hand::TAP);
    // The reference still names the piece that was picked up, so this checks that the same piece
    // now stands on the target square.
    EXPECT_EQ(piece.boardPosArray, chosen.to) << move_.toStdString() << " was not made";
    if (!mayAsk) madeMoves[movedAt_] = move_;
  }

  void choose() {
    const QString box =
        QString("mc_checkbox_") + std::array{"jet", "tank", "none", "queen"}[chance_.bounded(4)];
    Clip* checkbox = find(box);
    // The picked box may be missing from this popup or faded out; a later call then draws again.
    if (!checkbox || checkbox->opacity() < 1) return;
    tap(*checkbox);
    // Filed under the turn in which the move was made, whatever turn the phone shows by now.
    madeMoves[movedAt_] = move_;
  }

  QRandomGenerator& chance_;
  const int lastTurn_;
  QString move_;
  int movedAt_ = 0;
  int idleAt_ = 0;
};

class OverABadNetwork : public testing::TestWithParam<int>, private HandDrivenTime {
 protected:
  // The game is written into the database, for a pairing would draw colours that no seed decides.
  OverABadNetwork() {
    // Users, sign-in and the game row are set up before carry(), so the bad network affects only
    // what the phones send afterwards.
    const int whiteId = server.addUser("Kai");
    const int blackId = server.addUser("Mia");
    white.signIn("Kai");
    black.signIn("Mia");
    server.sql("UPDATE users SET level = 20");  // so that no level-up gets in the way
    const ServerMatchGameDataVO start = recordOf();
    // The single empty entry in turn_history takes index 0, so that the moves of turn 1 are found
    // at index 1, as expectAgreement() looks them up. The start of the turn is taken from the
    // server's own clock through the uptime table.
    server.sql(QStringLiteral("INSERT INTO games (mode, white_id, black_id, placement, special_properties, "
                              "turn_history, turn_start_uptime) "
                              "SELECT '%1', %2, %3, '%4', '%5', '[[]]', milliseconds FROM uptime")
                   .arg(toQText(kModes[GetParam() % 3]), QString::number(whiteId), QString::number(blackId),
                        start.bitboard_full_piece_placement, start.special_properties));
    network.carry(white);
    network.carry(black);
  }

  ~OverABadNetwork() override {
    if (!HasFailure()) return;
    white.savePicture(QStringLiteral("failed-game-%1-white").arg(GetParam()));
    black.savePicture(QStringLiteral("failed-game-%1-black").arg(GetParam()));
  }

  // There is no WHERE clause, so this relies on the database holding exactly one game.
  QString stored(const QString& column) const { return server.sql("SELECT " + column + " FROM games"); }

  void playFor(Duration duration) {
    for (Duration played{}; played < duration; played += kReactionTime) {
      white.act();
      black.act();
      network.run(kReactionTime);
    }
  }

  bool hasEnded() { return white.seesRatedEnd() && black.seesRatedEnd(); }

  // Returns once the server has stored a later turn or both phones show the end. The assertion
  // leaves only this function, so the caller has to check for a failure itself.
  void playTurn() {
    const QString turn = stored("turn");
    const Duration deadline = scheduler().now() + kLongestTurn;
    while (stored("turn") == turn && !hasEnded()) {
      ASSERT_LT(scheduler().now(), deadline) << "the game is stuck at turn " << turn.toStdString();
      // Three rounds of 700 ms, so the database is asked once in 2.1 s of the apps' time.
      playFor(3 * kReactionTime);
    }
  }

  void expectAgreement(const RestlessPlayer& player) const {
    const ChessGameModule& match = player.match();
    EXPECT_TRUE(isInAgreement(match));
    EXPECT_EQ(placementToJson(match.position().placement), stored("placement"));
    EXPECT_EQ(turnHistoryToJson(match.turnHistory()), stored("turn_history"));
    EXPECT_EQ(match.currentTurnNumber(), stored("turn").toInt());
    EXPECT_EQ(toQText(match.gameOverType.value()), stored("end_type"));

    EXPECT_FALSE(player.madeMoves.empty());
    for (const auto& [turn, move] : player.madeMoves) {
      QStringList recorded;
      // A turn can hold several actions, so it is enough that one of them is the player's move.
      // Squares are put in lower case to match names such as e2e4.
      for (const auto& action : match.turnHistory().at(turn)) recorded << (action.FROM + action.TO).toLower();
      EXPECT_THAT(recorded, testing::Contains(move)) << "turn " << turn;
    }
  }

  // Members are initialised in the order of their declaration, so chance must come first, and
  // lastTurn draws before the seed of the network does. Swapping them would give each seed a
  // different game.
  QRandomGenerator chance{static_cast<quint32>(GetParam())};
  const Platform look = GetParam() % 2 == 0 ? Platform::ANDROID : Platform::IOS;
  // The upper bound is exclusive, so this is 10 to 39.
  const int lastTurn = chance.bounded(kFewestTurns, kMostTurns);
  RealServer server;
  BadNetwork network{server.url(), chance.generate()};
  RestlessPlayer white{server, look, chance, lastTurn};
  RestlessPlayer black{server, look, chance, lastTurn};
};
INSTANTIATE_TEST_SUITE_P(Seeds, OverABadNetwork, testing::Range(0, gameCount()));

TEST_P(OverABadNetwork, BothBoardsAndTheServerEndInAgreementWithNoMoveLost) {
  // Counts calls of playTurn() down to the restart. With a lastTurn of 10 the draw is 0 to 4, so
  // the server goes down well before the players resign; 0 means before the first turn.
  for (int untilRestart = chance.bounded(lastTurn / 2); !hasEnded() && !HasFailure(); --untilRestart) {
    if (untilRestart == 0) {
      server.kill();
      playFor(kDownTime);
      server.start();
    }
    playTurn();
  }
  if (HasFailure()) return;
  // A request and its answer can each be held back for just under 12 s, about 24 s together, so 30
  // s lets the last pair through.
  network.run(30s);  // for the stragglers
  expectAgreement(white);
  expectAgreement(black);
}

}  // namespace
}  // namespace qelvar::test
