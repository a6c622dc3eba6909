/*
 * Picks and makes the CPU's moves. A random move is made at once, while a search is spread over
 * frames: play starts it, processSmartMove advances it in slices, and the choice goes to the match
 * as a pending step. Both ways end in initiateSelectedMove.
 */
#include "chessgame_module/cpu_ai/cpu_ai.h"

#include "chessgame_module/chess_game_module.h"

namespace qelvar {
namespace {

constexpr int kRandomLevel = 1;
constexpr Duration kLongestSlice = 500ms;
constexpr Duration kCommitDelay = 250ms;

}  // namespace

void CPUAI::play(int level) {
  // Level 2 gives depth 0 and level 4 depth 2. Level 1 gives -1, so it cannot start a search as
  // well.
  const int depth = level - kRandomLevel - 1;
  if (level == kRandomLevel) calculateRandomMove();
  if (depth >= 0 && depth <= rules::Search::kMaxDepth) startCalculatingSmartMove(depth);
}

void CPUAI::stop() {
  searching_.cancel();
  search_.reset();
}

void CPUAI::calculateRandomMove() {
  if (const auto move = rules::randomMove(chessGameModule.position(), lots())) initiateSelectedMove(*move);
}

void CPUAI::startCalculatingSmartMove(int targetDepthLevel) {
  search_.emplace(chessGameModule.position(), targetDepthLevel);
  TextField& status = *chessGameModule.screen().panelsOf(Color::BLACK).statusBar->timer;
  status.setText("CPU Thinking...");
  status.show();
  searching_ = chessGameModule.eachFrame([this] { processSmartMove(); });
}

void CPUAI::processSmartMove() {
  // The time is looked at between steps, so a long step can overrun the slice. An unfinished
  // search goes on in the next frame.
  const Duration sliceEnd = scheduler().now() + kLongestSlice;
  while (!search_->finished() && scheduler().now() < sliceEnd) search_->step();
  if (!search_->finished()) return;

  // Taken before stop(), which destroys the search.
  const auto choice = search_->choice(lots());
  stop();
  chessGameModule.chessboard->updateClock(Color::BLACK, {});
  if (choice) {
    // As a pending step, the move is dropped if the match ends within the delay.
    chessGameModule.scheduleStep(kCommitDelay, [this, move = *choice] { initiateSelectedMove(move); });
  }
}

void CPUAI::initiateSelectedMove(rules::Move move) {
  const Landing landing = move.type == BitboardType::ATTACK ? Landing::SET_DOWN : Landing::GLIDE;
  // The piece is used without a null test, so the board must still be the one that was searched.
  chessGameModule.pieceAt(move.from)->movePiece(move.to, landing, Mover::CPU);
}

rules::RandomIndex CPUAI::lots() const {
  return [&chance = chessGameModule.chance](int count) { return chance.bounded(count); };
}

}  // namespace qelvar
