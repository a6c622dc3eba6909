/*
 * Plays moves on the match that a test device shows and reads the board back for assertions. A
 * move waits until the board has its resting rotation, touches two squares, answers a chooser if
 * one opens, and then waits for the turn number to change. The match is searched for in the clip
 * tree on each call, so no pointer to it is kept between moves. The agreement check at the end
 * needs no player and works on a match directly.
 */
#include "support/match_player.h"

namespace qelvar::test {
namespace {

constexpr Duration kGlance = 50ms;
constexpr Duration kPatience = 5s;

// Tests the condition before each wait, so one that already holds costs no time. At most 100
// glances of 50 ms make up the 5 s, after which the condition is read once more. A timeout is
// returned, not asserted: a caller that drops the result goes on.
template <typename Condition>
bool waitUntil(Condition holds) {
  for (Duration waited{}; !holds() && waited < kPatience; waited += kGlance) wait(kGlance);
  return holds();
}

// Searches depth first, testing a child before its own children. The parent passed in is not
// tested itself.
ChessGameModule* findMatch(const Clip& parent) {
  for (Clip* child : parent.childClips()) {
    if (auto* match = dynamic_cast<ChessGameModule*>(child)) return match;
    if (auto* match = findMatch(*child)) return match;
  }
  return nullptr;
}

// Whatever is not J or T falls through to the last line, so both "Q" and no choice give the queen
// in a promotion chooser.
QString checkboxOf(const QString& choice, bool isPromotion) {
  if (choice == "J") return "mc_checkbox_jet";
  if (choice == "T") return "mc_checkbox_tank";
  return isPromotion ? "mc_checkbox_queen" : "mc_checkbox_none";
}

}  // namespace

Square squareNamed(const QString& name) { return parseSquare(name.toUpper().toStdString()).value(); }

QString nameOf(Square square) { return QString::fromStdString(translateIndexToChessPos(square)).toLower(); }

ChessGameModule* MatchPlayer::shownMatch() const { return findMatch(device_.root()); }

ChessGameModule& MatchPlayer::match() const {
  if (ChessGameModule* shown = shownMatch()) return *shown;
  throw std::runtime_error("no match shows; these do: " + device_.texts().join(" | ").toStdString());
}

void MatchPlayer::play(const QString& moves, Hand hand) {
  for (const QString& move : moves.split(' ', Qt::SkipEmptyParts)) {
    const int turn = match().currentTurnNumber();
    makeMove(move, hand);
    // The part after the sign is the choice: "e7e8=Q" gives "Q" and "e2e4" gives an empty text.
    finishTurn(move.section('=', 1));
    // A fatal assertion returns from this method, so later moves are not tried on a wrong
    // position.
    ASSERT_GT(match().currentTurnNumber(), turn) << move.toStdString() << " was not played";
    // Two players on one device let the board turn before the next move.
    if (match().isOffline()) wait(kHandOff + ChessBoard::kTurnTime);
  }
}

void MatchPlayer::makeMove(const QString& move, Hand hand) {
  const QString from = move.left(2);
  const QString to = move.mid(2, 2);
  awaitStillBoard();
  if (hand == Hand::DRAG) {
    device_.drag(centreOfSquare(from), centreOfSquare(to));
  } else {
    tapSquare(from);
    tapSquare(to);
  }
}

void MatchPlayer::finishTurn(const QString& choice) {
  const ChessGameModule& game = match();
  const auto hasPassed = [&game, turn = game.currentTurnNumber()] {
    return game.currentTurnNumber() != turn;
  };
  const auto asks = [&game] { return game.activeDeployPopup || game.activePromotionPopup; };
  waitUntil([&] { return hasPassed() || asks(); });
  if (asks()) {
    // The kind of chooser decides what an empty choice ticks, so it is read while the chooser is
    // still open.
    device_.tap(checkboxOf(choice, game.activePromotionPopup != nullptr));
    waitUntil(hasPassed);
  } else {
    EXPECT_EQ(choice, "") << "no chooser opened";
  }
}

void MatchPlayer::awaitOwnTurn() {
  const ChessGameModule& game = match();
  // The end of the match has to count too, or a game that the CPU's move finishes could run into
  // the time limit and fail here.
  EXPECT_TRUE(waitUntil([&] {
    return game.isMatchOver() || std::ranges::any_of(game.fullPieceList, &PieceBase::activeTouch);
  }));
}

void MatchPlayer::awaitStillBoard() const {
  const ChessGameModule& game = match();
  // Touch points are taken from scene positions, which shift while the board turns.
  waitUntil([&] { return game.screen().mc_board_layer->rotation() == game.orientation(); });
}

QPointF MatchPlayer::centreOfSquare(const QString& square) const {
  return match().chessboard->view->at(squareNamed(square)).scenePos();
}

void MatchPlayer::tapSquare(const QString& square) { device_.tapAt(centreOfSquare(square)); }

QString MatchPlayer::pieceOn(const QString& square) const {
  const auto piece = match().session.BITBOARD_FULL_PIECE_PLACEMENT.at(squareNamed(square));
  return piece ? toQText(*piece) : "";
}

QStringList MatchPlayer::litSquares() const {
  QStringList lit;
  for (const SquareHighlight* highlight : match().chessboard->view->squares()) {
    if (highlight->isVisible()) lit << nameOf(highlight->square);
  }
  return lit;
}

testing::AssertionResult isInAgreement(const ChessGameModule& match) {
  // A copy from which each piece on the board strikes its square. A second piece on the same
  // square then finds it empty and fails, and what is left at the end has no piece in the list.
  rules::Placement unclaimed = match.session.BITBOARD_FULL_PIECE_PLACEMENT;
  for (const PieceBase* piece : match.fullPieceList) {
    const Square square = piece->boardPosArray;
    const auto failure = [&](const char* what) {
      return testing::AssertionFailure()
             << toText(piece->code()) << " of " << translateIndexToChessPos(square) << ' ' << what;
    };
    if (piece->isVisible() != square.onBoard()) return failure(square.onBoard() ? "is hidden" : "shows");
    // A captured or undeployed piece only has to be hidden; it has no square to compare.
    if (!square.onBoard()) continue;
    if (unclaimed.at(square) != piece->code()) return failure("is not in the placement");
    if (piece->pos() != match.chessboard->view->at(square).pos()) return failure("shows elsewhere");
    if (piece->scale() != PieceBase::restingScale() || piece->opacity() != 1) {
      return failure("is not at rest");
    }
    if (piece->rotation() != match.orientation()) return failure("is not upright");
    unclaimed.set(square, std::nullopt);
  }
  if (unclaimed.occupied().any()) return testing::AssertionFailure() << "the placement has a piece too many";
  return testing::AssertionSuccess();
}

}  // namespace qelvar::test
