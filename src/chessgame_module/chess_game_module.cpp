/*
 * Builds a match and keeps its pieces. The constructor makes the board, shows the players and
 * fills the board from an online record or a FEN; outside the lab it then sets the clocks, opens
 * the turn and tests whether the side to move can move at all. The pieces live in two shared forms
 * that have to agree: the placement in the session, which the rules read, and fullPieceList, whose
 * pieces carry the Ids and the first-move marks. position() joins the two for the rules.
 */
#include "chessgame_module/chess_game_module.h"

#include "chessgame_module/gamepiece/piece_views.h"
#include "chessgame_module/ui/game_turn_ui.h"
#include "chessgame_module/vo/match_json.h"
#include "rules/fen.h"

namespace qelvar {
namespace {

constexpr std::string_view kMovementTestFen = "rnbqkbnr/pppppppp/8/t6j/T6J/8/PPPPPPPP/RNBQKBNR w KQkq -";
constexpr int kCpuFlagId = 0;

// Gives the first match in order of creation, or null.
template <typename Matches>
PieceBase* findPiece(const std::vector<PieceBase*>& pieces, Matches matches) {
  const auto found = std::ranges::find_if(pieces, matches);
  return found == pieces.end() ? nullptr : *found;
}

}  // namespace

ChessGameModule::ChessGameModule(MatchHost& frontendModule, GameSessionVO session)
    : frontendModule(frontendModule), session(std::move(session)) {
  // In this body the plain name `session` is the parameter, which has been moved from. The member
  // is reached through `this->` or through methods such as record().
  if (isOnline() && record().white_user_id != frontendModule.user().USER_ID) myColor = Color::BLACK;
  // This comes before showPlayers and setupBoard, because screen() goes through `chessboard`.
  this->session.CHESSBOARD = chessboard = add<ChessBoard>(*this);
  chessboard->offSetChessboardElements();
  showPlayers();
  setupBoard();

  if (!isOnline()) return;
  if (myColor == Color::BLACK) flipBoardTo();
  // A record that is already finished opens straight on its result, with play stopped.
  if (record().game_over == 1) matchCheckMate();
}

// Against the CPU the user is shown as White. Only online pictures react to a tap, since only
// there does each side have an account to show.
void ChessGameModule::showPlayers() {
  ProfileSlot& white = *screen().panelsOf(Color::WHITE).profile;
  ProfileSlot& black = *screen().panelsOf(Color::BLACK).profile;
  if (isOnline()) {
    for (const Color color : kColors) {
      ProfileSlot& slot = ofSide(color, white, black);
      slot.showPlayer(userIdOf(color), userIdOf(color));
      slot.mc_profile_pic->onPress(this, [this, color] { onProfilePicTap(color); });
    }
  } else if (isOffline()) {
    white.showPlayer(kLocalWhitePhotoId);
    black.showPlayer(kLocalBlackPhotoId);
  } else if (session.NETWORK_GAME_MODE == NetworkGameMode::CPU) {
    white.showPlayer(frontendModule.user().USER_ID, frontendModule.user().USER_ID);
    black.showPlayer(kCpuPhotoId, kCpuFlagId);
  }
}

void ChessGameModule::onProfilePicTap(Color color) { frontendModule.showUserProfile(userIdOf(color)); }

void ChessGameModule::setupBoard() {
  if (!session.GAME_MODE) return;
  // The lab gets pieces at most: no clocks, no opened turn, and gameTurnUI stays null.
  if (session.GAME_MODE == GameMode::LAB) {
    if (session.LAB_TYPE == LabType::MOVEMENT_TEST) renderPiecesOnBoard(kMovementTestFen);
    return;
  }

  if (isOnline()) {
    syncMatchDatatoSession(readSnapshot(record()).value());
    // Turns before the current one count as shown already: at turn number 5 the index is 4. A
    // number of 0 would give -1, which the max lifts to 0.
    currentTurnIndex_ = std::max(currentTurnNumber() - 1, 0);
  } else {
    setupLocalGame();
  }
  setupClock();
  gameTurnUI = screen().add<GameTurnUI>(*this);
  openTurn();
  // A loaded position may already be mate or stalemate, so the test cannot wait for a move.
  testSideToMove();
}

void ChessGameModule::setupLocalGame() {
  // The CPU player is made first, because the names below depend on whether it exists.
  if (session.NETWORK_GAME_MODE == NetworkGameMode::CPU) cpuAI.emplace(*this);
  if (session.GAME_MODE != GameMode::QELVARPAWN) {
    screen().panelsOf(Color::WHITE).username->setText(cpuAI ? frontendModule.user().USERNAME : "Player 1");
    screen().panelsOf(Color::BLACK).username->setText(cpuAI ? "CPU" : "Player 2");
  }
  renderPiecesOnBoard(rules::kStartFen);
  session.CURRENT_TURN_NUMBER = 1;
}

void ChessGameModule::cleanupGame() {
  // A step that opens a chooser is the last: that move is not made.
  while (isOnline() && !isMatchOver() && pendingStep_) runPendingStep();
  freezeBoard();
  // A flip that is still waiting would otherwise turn the board after play has stopped.
  pendingFlip_.cancel();
}

// The FEN must be valid, as value() is taken without a test. Moves are worked out only after the
// loop, once all the pieces stand, because they depend on the whole board.
void ChessGameModule::renderPiecesOnBoard(std::string_view fen) {
  session.BITBOARD_FULL_PIECE_PLACEMENT = rules::parseFen(fen).value().position.placement;
  for (const PieceState& piece : piecesOf(session.BITBOARD_FULL_PIECE_PLACEMENT)) {
    fullPieceList.push_back(renderPiece(piece));
    // Ends one above the last piece's Id, where renderSinglePiece goes on counting.
    game.nextPieceID = piece.Id + 1;
  }
  updateAllMoveandAttackBitboards();
}

// Makes only the picture and its state. The caller enters the piece in fullPieceList and sees that
// the placement has it.
PieceBase* ChessGameModule::renderPiece(const PieceState& state) {
  PieceBase* piece = chessboard->view->addChild(createPiece(*this, state.code()));
  piece->setKit(orientation());
  piece->takeState(state);
  return piece;
}

// Keeps placement and list in step, but unlike renderPiecesOnBoard does not refresh the moves of
// the other pieces.
PieceBase* ChessGameModule::renderSinglePiece(PieceCode pieceName, Square square) {
  session.BITBOARD_FULL_PIECE_PLACEMENT.set(square, pieceName);
  return fullPieceList.emplace_back(renderPiece({.Id = game.nextPieceID++,
                                                 .COLOR = pieceName.color,
                                                 .pieceType = pieceName.type,
                                                 .boardPosArray = square}));
}

// The list keeps captured pieces too, so one that still carried this square would be found as
// well.
PieceBase* ChessGameModule::pieceAt(Square square) const {
  return findPiece(fullPieceList, [=](auto* piece) { return piece->boardPosArray == square; });
}

PieceBase* ChessGameModule::pieceWithId(int id) const {
  return findPiece(fullPieceList, [=](auto* piece) { return piece->Id == id; });
}

bool ChessGameModule::isPieceOnBoard(PieceCode pieceName) const {
  return findPiece(fullPieceList, [=](auto* piece) { return piece->code() == pieceName; }) != nullptr;
}

rules::Position ChessGameModule::position() const {
  rules::Position position{session.BITBOARD_FULL_PIECE_PLACEMENT};
  for (const PieceBase* piece : fullPieceList) {
    if (!piece->made_first_move) position.unmoved.set(piece->boardPosArray);
  }
  // The latest turn may be empty, as after a skipped turn; then no last landing is given.
  // Otherwise it is the target of the turn's first action.
  if (const auto& latest = turnHistory_.back(); !latest.empty()) position.lastLanding = latest.front().to();
  return position;
}

void ChessGameModule::playSound(const QString& soundName) const {
  if (settings().SETTINGS_SOUND) frontendModule.services().sound.play(soundName);
}

void ChessGameModule::vibrateAfter(Duration delay) {
  after(delay, [this] { frontendModule.vibrate(500, {250, 250, 250}); });
}

Duration ChessGameModule::randomDelay(Duration limit) {
  // The limit itself is never drawn: a count of 1000 gives 0 to 999.
  return Duration(chance.bounded(static_cast<int>(limit.count())));
}

}  // namespace qelvar
