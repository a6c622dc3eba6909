// The CPU opponent, which plays Black: it runs the rules' search beside the display, and makes the move.
#pragma once

#include "rules/search.h"
#include "runtime/scheduler.h"

namespace qelvar {

class ChessGameModule;

class CPUAI {
 public:
  explicit CPUAI(ChessGameModule& match) : chessGameModule(match) {}

  // Level 1 moves at random and at once; levels 2 to 4 search to depths 0 to 2. Any other plays nothing.
  void play(int level);
  // Drops a search that is under way.
  void stop();

  ChessGameModule& chessGameModule;

 private:
  void calculateRandomMove();
  void startCalculatingSmartMove(int targetDepthLevel);
  void processSmartMove();
  void initiateSelectedMove(rules::Move move);
  rules::RandomIndex lots() const;

  std::optional<rules::Search> search_;
  Task searching_;
};

}  // namespace qelvar
