/*
 * Picks Black's move by material alone. A search takes Black's legal moves in turn: step() opens
 * one, values at most one of White's replies per call, and closes the move after its last reply,
 * when its score is set against the best so far. The two indices hold the place between calls, and
 * equally good moves are gathered for choice() to draw from.
 */
#include "rules/search.h"

#include <algorithm>
#include <cassert>

#include "rules/material.h"

namespace qelvar::rules {
namespace {

std::optional<Move> drawFrom(const std::vector<Move>& moves, const RandomIndex& random) {
  if (moves.empty()) return std::nullopt;
  return moves.at(random(static_cast<int>(moves.size())));
}

int valueOn(const Placement& placement, Square square) {
  const auto piece = placement.at(square);
  return piece ? getPieceValue(*piece) : 0;
}

}  // namespace

std::optional<Move> randomMove(const Position& position, const RandomIndex& random) {
  return drawFrom(legalMoves(position, Color::BLACK), random);
}

// Only the piece itself moves: the search sees no castling rook, pawn taken en passant or promotion.
Search::Node Search::Node::after(Move move) const {
  // Taking a white rook lowers the value by 50; taking a black one raises it by 50, as its worth
  // is negative.
  Node next{placement, value - valueOn(placement, move.to)};
  next.placement.relocate(move.from, move.to);
  return next;
}

// Only a capture changes the material, so the last ply needs no nodes: the dearest victim decides.
int Search::Node::lowestAfterBlackMoves() const {
  int dearest = 0;
  // Black's targets hold no black pieces, so each victim counts in Black's favor. Without a victim
  // the value stands.
  for (const Square victim : allLegalTargets({placement}, Color::BLACK) & placement.occupied()) {
    dearest = std::max(dearest, valueOn(placement, victim));
  }
  return value - dearest;
}

Search::Search(const Position& position, int depth)
    : targetDepthLevel_(depth),
      start_{position.placement, evaluateTmpBitboard(position.placement)},
      rootAllPieceMoves_(legalMoves(position, Color::BLACK)) {
  assert(depth >= 0 && depth <= kMaxDepth);
}

void Search::step() {
  if (finished()) return;
  if (replyIndex_ == 0) openRootMove();
  if (replyIndex_ < replies_.size()) valueReply(replies_[replyIndex_++]);
  // At depth 0 there are no replies, so the root move is closed in the same call that opened it.
  if (replyIndex_ == replies_.size()) closeRootMove();
}

std::optional<Move> Search::choice(const RandomIndex& random) const { return drawFrom(bestMoves_, random); }

void Search::openRootMove() {
  root_ = start_.after(rootAllPieceMoves_[rootIndex_]);
  score_ = {root_.value, root_.value};
  // A position with no past has neither castling nor en passant.
  if (targetDepthLevel_ > 0) getAllValidMoves({root_.placement}, Color::WHITE, replies_);
}

void Search::valueReply(Move reply) {
  const Node node = root_.after(reply);
  const int lowest = targetDepthLevel_ > 1 ? node.lowestAfterBlackMoves() : node.value;
  const bool isFirstReply = reply == replies_.front();
  score_.minvalue = std::min(score_.minvalue, lowest);
  // The first reply replaces the starting value, which might otherwise exceed that of every reply.
  // From a root value of 0, replies worth -50 and then 30 leave minvalue at -50 and afterBestReply
  // at 30.
  score_.afterBestReply = isFirstReply ? lowest : std::max(score_.afterBestReply, lowest);
}

void Search::closeRootMove() {
  // bestScore_ means nothing until a first move is in, hence the test for an empty list.
  if (bestMoves_.empty() || score_ < bestScore_) {
    bestScore_ = score_;
    bestMoves_.clear();
  }
  if (score_ == bestScore_) bestMoves_.push_back(rootAllPieceMoves_[rootIndex_]);
  ++rootIndex_;
  replyIndex_ = 0;
}

std::optional<Move> chooseMove(const Position& position, int level, const RandomIndex& random) {
  constexpr int kFirstSearchingLevel = 2;
  if (level < kFirstSearchingLevel) return randomMove(position, random);
  Search search(position, level - kFirstSearchingLevel);
  while (!search.finished()) search.step();
  return search.choice(random);
}

}  // namespace qelvar::rules
