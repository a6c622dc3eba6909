// How the CPU, which always plays Black, chooses its move.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/legal_moves.h"

namespace qelvar::rules {

// The source of chance: given a count above 0, a number from 0 to count - 1, each as likely.
using RandomIndex = std::function<int(int count)>;

// Any of Black's legal moves, each as likely; nothing if there is none.
std::optional<Move> randomMove(const Position& position, const RandomIndex& random);

// Looks for the move below which the material gets lowest on any line, however badly White must play for
// it. Among equals it takes the best against White's best reply, and then draws lots.
//
// It works on its own copy of the position, a step at a time, so the caller may pause or drop it anywhere.
class Search {
 public:
  static constexpr int kMaxDepth = 2;

  // Depth 0 values Black's moves, 1 White's replies too, and 2 Black's second moves as well.
  Search(const Position& position, int depth);

  bool finished() const { return rootIndex_ == rootAllPieceMoves_.size(); }

  // Values one root move at depth 0, and one reply to it otherwise. Does nothing once finished.
  void step();

  // The best of the root moves valued so far; nothing if Black has no move.
  std::optional<Move> choice(const RandomIndex& random) const;

 private:
  struct Node {
    Placement placement;
    int value = 0;

    Node after(Move move) const;
    int lowestAfterBlackMoves() const;
  };

  // Lower is better for Black, and the first member counts first.
  struct Score {
    int minvalue = 0;
    int afterBestReply = 0;

    friend auto operator<=>(Score, Score) = default;
  };

  void openRootMove();
  void valueReply(Move reply);
  void closeRootMove();

  int targetDepthLevel_;
  Node start_;
  std::vector<Move> rootAllPieceMoves_;
  std::size_t rootIndex_ = 0;

  Node root_;
  Score score_;
  std::vector<Move> replies_;
  std::size_t replyIndex_ = 0;

  Score bestScore_;
  std::vector<Move> bestMoves_;
};

// A whole choice at once: level 1 moves at random, and levels 2 to 4 search to depths 0 to 2.
std::optional<Move> chooseMove(const Position& position, int level, const RandomIndex& random);

}  // namespace qelvar::rules
