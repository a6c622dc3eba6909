// The two game clocks, what happens when one runs out, and the status text of a turn spent waiting.

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

constexpr Duration kTick = 1s;
// An opponent on another device gets the move with their next poll.
constexpr Duration kOpponentHeadStart = 3s;
// What the copy of an opponent's clock goes back to, until their own account of the time arrives.
constexpr int kSecondsOfGrace = 2;
constexpr int kRunOutsThatLose24 = 2;

constexpr Duration kStatusPeriod = 10s;
constexpr char kWaiting[] = "Waiting for opponent";

}  // namespace

// If White's clock is not set, both sides get the full time; otherwise only a side still at
// kTimeNotSet does, and a time already known stays. Modes without a full time show no clock.
void ChessGameModule::setupClock() {
  const auto fullTime = fullTimeOf(session.GAME_MODE);
  if (!fullTime) return;
  session.CHESSBOARD->showClock();
  const bool isFresh = whiteTotalTime == kTimeNotSet;
  for (const Color color : kColors) {
    if (isFresh || totalTime(color) == kTimeNotSet) totalTime(color) = *fullTime;
    updateTimeClock(color, session.GAME_MODE != GameMode::_24);
  }
}

void ChessGameModule::updateTimeClock(Color color, bool clockStartng) {
  const auto fullTime = fullTimeOf(session.GAME_MODE);
  if (!fullTime) return;
  session.CHESSBOARD->updateClock(color, translateSecondsToTimeClock(totalTime(color)));
  ClockBar& bar = *screen().panelsOf(color).clockBar;
  // In classic, 600 seconds left of 1200 give a bar at 0.5.
  const qreal fraction = static_cast<qreal>(totalTime(color)) / *fullTime;
  clockStartng ? bar.jumpTo(fraction) : bar.glideTo(fraction);
}

void ChessGameModule::endTurnTimers(Color color) {
  stopTimers();
  updateTimeClock(color);
}

// Starts the clock of the side whose turn begins. In "24" the time is refilled each turn; in the
// other timed modes a side that is not played here brings up the waiting text instead. Offline and
// against the CPU either side's clock runs at once. Online, an opponent's clock starts after the
// head start, and in classic it does not run here at all.
void ChessGameModule::checkGameModeTimers(Color color) {
  const auto fullTime = fullTimeOf(session.GAME_MODE);
  if (!fullTime || isMatchOver()) return;

  if (session.GAME_MODE == GameMode::_24) {
    totalTime(color) = *fullTime;
  } else if (!isPlayable(color)) {
    startSecondaryTimer();
  }

  if (!isOnline() || isPlayable(color)) {
    startTimer(color);
  } else if (session.GAME_MODE != GameMode::CLASSIC) {
    // The wait sits in clockTimer_ too, so stopTimers cancels it like the ticks.
    clockTimer_ = after(kOpponentHeadStart, [this, color] { startTimer(color); });
  }
}

void ChessGameModule::startTimer(Color color) {
  // One task serves both sides, so whatever ran before must have been stopped or have finished.
  Q_ASSERT(!clockTimer_.isPending());
  clockTimer_ = every(kTick, [this, color] { onTimerTick(color); });
}

void ChessGameModule::stopTimers() {
  clockTimer_.cancel();
  stopSecondaryTimer();
}

void ChessGameModule::onTimerTick(Color color) {
  int& seconds = totalTime(color);
  seconds = std::max(seconds - 1, 0);
  // Drawn before the run-out is handled, so that 0:00 is seen and any text set by onRunOut comes
  // last.
  updateTimeClock(color);
  if (seconds == 0) onRunOut(color);
}

// An online opponent's loss is not decided here: the copy goes back to 2 seconds and ticks on,
// reaching zero again two ticks later. In "24" the first run-out raises the count to 1 and skips
// the turn; the second makes it 2 and loses. In other modes the first one loses.
void ChessGameModule::onRunOut(Color color) {
  if (isOnline() && !isPlayable(color)) {
    totalTime(color) = kSecondsOfGrace;
  } else if (session.GAME_MODE == GameMode::_24 && ++game.timeExpiredCount(color) < kRunOutsThatLose24) {
    skipTurn(color);
  } else {
    loseOnTime(color);
  }
}

void ChessGameModule::skipTurn(Color color) {
  freezeBoard();
  game.turnSkipped = 1;
  // The skipped turn still takes its place in the history, as an empty one.
  turnHistory_.emplace_back();
  passTurn();
  // Written after passTurn, so that nothing drawn during the change of turn replaces it.
  session.CHESSBOARD->updateClock(color, "Turn Skipped");
}

void ChessGameModule::loseOnTime(Color color) {
  const Color winner = opposite(color);
  wins(winner) = 1;
  timeExpired = 1;
  gameOverType = GameOverType::TIME_EXPIRED;
  // White reads as Red here, and Black as Blue.
  session.CHESSBOARD->updateClock(winner, ofSide<QString>(winner, "Red Wins", "Blue Wins"));
  session.CHESSBOARD->updateClock(color, "You Lose");

  // The result is set above, before it is posted. A local match gets no popup, so the texts on the
  // clocks tell the result.
  if (isOnline()) {
    sendGameUpdate();
    matchCheckMate();
  } else {
    stopPlay();
  }
}

void ChessGameModule::startSecondaryTimer() {
  screen().mc_secondary_status->setText(kWaiting);
  screen().mc_secondary_status->show();
  if (isOnline()) secondaryTimer_ = every(kStatusPeriod, [this] { onSecondaryTimerListener(); });
}

void ChessGameModule::stopSecondaryTimer() {
  secondaryTimer_.cancel();
  screen().mc_secondary_status->hide();
}

// Swaps the two texts at each period, so a full round takes 20 seconds. It runs only online, which
// is why record() can be read.
void ChessGameModule::onSecondaryTimerListener() {
  TextField& status = *screen().mc_secondary_status;
  if (status.text() != kWaiting) {
    status.setText(kWaiting);
  } else if (session.GAME_MODE == GameMode::CLASSIC) {
    status.setText(QStringLiteral("Auto-resign in %1 hr(s)").arg(record().long_auto_resign_time));
  } else {
    status.setText("Auto-resign in under a minute");
  }
}

}  // namespace qelvar
