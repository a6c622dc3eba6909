// The controller of one match. Each group of operations below has a source file of its own.
#pragma once

#include <QRandomGenerator>

#include "chessgame_module/clock_time.h"
#include "chessgame_module/cpu_ai/cpu_ai.h"
#include "chessgame_module/gameboard/chess_board.h"
#include "chessgame_module/gamepiece/piece_base.h"
#include "chessgame_module/match_host.h"
#include "chessgame_module/vo/turn_history_action_vo.h"

namespace qelvar {

class GameTurnUI;
class PawnPromotionPopup;
class SpecialUnitScreen;
struct MatchSnapshot;

// The pause between a move and what follows it.
inline constexpr Duration kHandOff = 1s;
// How long the picture of a recorded turn takes.
inline constexpr Duration kReplayTime = 300ms;

class ChessGameModule : public Clip {
 public:
  // Where a starter places the match in the root controller.
  static constexpr QPointF kPosition{-24, 200};

  // --- Set-up and pieces (chess_game_module.cpp) ---

  // An online session must come from `onlineSession`.
  ChessGameModule(MatchHost& frontendModule, GameSessionVO session);

  // Stops play for good. An online move that needs no further choice is first passed and posted.
  void cleanupGame();

  bool isOnline() const { return session.NETWORK_GAME_MODE == NetworkGameMode::ONLINE; }
  bool isOffline() const { return session.NETWORK_GAME_MODE == NetworkGameMode::OFFLINE; }
  UserSettings& settings() const { return frontendModule.settings(); }
  ChessBoardUIView& screen() const { return *chessboard->ui_view; }

  // Each gives none when there is no such piece.
  PieceBase* pieceAt(Square square) const;
  PieceBase* pieceWithId(int id) const;
  // Whether such a piece was ever in the match, captured or not.
  bool isPieceOnBoard(PieceCode pieceName) const;
  // The match as the rules see it.
  rules::Position position() const;

  void playSound(const QString& soundName) const;
  void vibrateAfter(Duration delay);
  Duration randomDelay(Duration limit);

  // --- Turns (turn_flow.cpp) ---

  Color currentTurn() const { return session.CURRENT_TURN_COLOR; }
  int currentTurnNumber() const { return session.CURRENT_TURN_NUMBER; }
  const TurnHistory& turnHistory() const { return turnHistory_; }
  // Whether the user of this device moves that side's pieces.
  bool isPlayable(Color color) const;

  // From a move to its turn change the match goes a step at a time, and only one step is ever pending: a
  // skipped turn or the end of the match drops it.
  void scheduleStep(Duration delay, Action step);
  void scheduleTurnChange();
  void passTurn() { changeTurnTo(opposite(currentTurn())); }
  void addToTurnHistory(TurnHistoryActionVO action);
  // Throws off whichever piece stands there. Only a promoting pawn goes without an attacker.
  void removePieceFromBoardAt(Square square, Duration delay, const PieceBase* attacker);

  void activateSideToMove();
  void deactivateAllPieces();
  // For the time of a drag.
  void deactivateAllPutOne(int pieceID);
  void reactivatePiecesFromTempList();
  void forgetTempList() { tempActivationList_.clear(); }

  void showValidMoves(PieceBase& piece);
  void hideAllMoveSquares();

  // --- Check, mate and stalemate (check_tests.cpp) ---

  // Whether that move would leave a king of the mover's attacked.
  bool performCheckVulnerability(const PieceBase& src_pieceObj, Square target) const;
  // The test after a move of `color`, with its signs and its sound.
  void performCheckValidation(Color color);

  // --- Deployment and promotion (special_units.cpp) ---

  void showSpecialUnitsAvailable(Color color, Square vacated, Mover mover);
  void showPawnPromotion(Color color, Square square, Mover mover);
  // Puts a new piece on the board and into the history, and sees what that does to the opposing king.
  void introduceUnit(PieceCode unit, Square square);
  // Takes no choice and passes no turn.
  void closeChoosers();

  // --- The end (end_of_game.cpp) ---

  bool isMatchOver() const;
  int& wins(Color color) { return ofSide(color, whiteWins, blackWins); }
  // These two post the end of an online match, and do nothing in any other.
  void resignFromMatch();
  void isMatchDraw();
  // On one device the rematch is a classic game, whatever this one was.
  void startOfflineRematch();
  void startRematchWithCPU();
  void requestOnlineRematch();

  // --- Online play (online_sync.cpp) ---

  // Refuses a malformed record. One that brings no new turn delivers only its offers and its result.
  void receivedGameUpdate(const ServerMatchGameDataVO& matchInfo, const PowerRankingInfo& ranking = {});
  // For the opponent's turn, or for its word on an end that was reached here.
  bool awaitsServer() const;
  void sendActionRequest(ActionRequestType actionRequestType);
  int opponentId() const { return userIdOf(opposite(myColor)); }

  // --- Pictures of recorded turns, which change no state (replay.cpp) ---

  void changeGameTurnForward(int turn);
  void changeGameTurnBack(int turn);

  // --- Turning the board (board_flip.cpp) ---

  // To the other side; a board that is still turning goes to White's.
  void flipBoardTo();
  qreal orientation() const { return chessboard->orientation(); }

  // --- State ---

  MatchHost& frontendModule;
  GameSessionVO session;
  Color myColor = Color::WHITE;  // the side of the user, unless two share the device
  QRandomGenerator chance{QRandomGenerator::global()->generate()};

  ChessBoard* chessboard = nullptr;
  GameTurnUI* gameTurnUI = nullptr;
  SpecialUnitScreen* activeDeployPopup = nullptr;
  PawnPromotionPopup* activePromotionPopup = nullptr;
  std::optional<CPUAI> cpuAI;

  std::vector<PieceBase*> fullPieceList;  // in the order of their creation, captured ones included
  GameProperties game;
  int whiteTotalTime = kTimeNotSet;  // in seconds
  int blackTotalTime = kTimeNotSet;

  int whiteWins = 0;
  int blackWins = 0;
  bool matchDraw = false;
  int timeExpired = 0;
  std::optional<GameOverType> gameOverType;

 private:
  // chess_game_module.cpp
  void showPlayers();
  void onProfilePicTap(Color color);
  void setupBoard();
  void setupLocalGame();
  void renderPiecesOnBoard(std::string_view fen);
  PieceBase* renderPiece(const PieceState& state);
  PieceBase* renderSinglePiece(PieceCode pieceName, Square square);

  // turn_flow.cpp
  void changeTurnTo(Color color);
  void openTurn();
  void endTurnHistoryTurn();
  void showLastMoves();
  void runPendingStep();
  void freezeBoard();

  // check_tests.cpp
  void updateAllMoveandAttackBitboards();
  void clearCheck();
  void hideCheck();
  void showKingGlow();
  void playCheckSound() const;
  void testSideToMove();
  bool hasLegalMove(Color color) const;
  void checkForCheckMate(Color color);
  void checkForDraw(Color color);

  // clocks.cpp
  int& totalTime(Color color) { return ofSide(color, whiteTotalTime, blackTotalTime); }
  void setupClock();
  void updateTimeClock(Color color, bool clockStartng = false);
  void startTimer(Color color);
  void stopTimers();
  void onTimerTick(Color color);
  void onRunOut(Color color);
  void loseOnTime(Color color);
  void skipTurn(Color color);
  void startSecondaryTimer();
  void stopSecondaryTimer();
  void onSecondaryTimerListener();
  void endTurnTimers(Color color);
  void checkGameModeTimers(Color color);

  // special_units.cpp
  std::vector<Piece> availableUnits(Color color);
  void openDeploymentChooser(Color color, Square vacated, const std::vector<Piece>& units);
  std::optional<Piece> drawUnitOrNone(const std::vector<Piece>& units);
  void onPromotionIconSelected(PieceCode choice, Square square);
  void promote(PieceCode choice, Square square);

  // end_of_game.cpp
  void stopPlay();
  void matchCheckMate();

  // online_sync.cpp
  ServerMatchGameDataVO& record() { return *session.SERVER_MATCH_DATA; }
  int userIdOf(Color color) const;
  void sendGameUpdate();
  void takeNewTurn(const ServerMatchGameDataVO& matchInfo, MatchSnapshot snapshot);
  void takeOffersAndResult(const ServerMatchGameDataVO& matchInfo);
  void syncMatchDatatoSession(MatchSnapshot snapshot);
  void syncServerPieceInfo(const std::vector<PieceState>& pieces);
  void readResult();
  void showDrawOffer();

  // board_flip.cpp
  void turnBoardTo(qreal angle);
  void faceSideToMoveSoon();

  TurnHistory turnHistory_{1};
  int currentTurnIndex_ = 0;  // the first turn that has not been shown
  std::vector<PieceBase*> tempActivationList_;
  Action pendingStep_;
  Task stepTimer_;
  Task clockTimer_;  // the ticks of the one clock that runs, or the wait before them
  Task secondaryTimer_;
  Task pendingFlip_;
};

}  // namespace qelvar
