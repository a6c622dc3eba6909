// Where the pieces of one side can go, gait by gait, before any thought for their king.
#pragma once

#include "rules/geometry.h"
#include "rules/position.h"

namespace qelvar::rules {

struct Castling {
  Square kingTo;
  Square rookFrom;
  Square rookTo;

  friend constexpr bool operator==(Castling, Castling) = default;
};

// A wing is the column step from the king towards its rook.
inline constexpr int kShortWing = 1;
inline constexpr int kLongWing = -1;

constexpr Castling castlingTowards(int wing, Square king) {
  const int rookDistance = wing == kShortWing ? 3 : 4;
  const auto aside = [&](int cols) { return Square{king.row, king.col + wing * cols}; };
  return {.kingTo = aside(2), .rookFrom = aside(rookDistance), .rookTo = aside(1)};
}

// A view of a position, which must outlive it.
class Reach {
 public:
  Reach(const Position& position, Color color)
      : position_(position),
        color_(color),
        own_(position.placement.pieces(color)),
        occupied_(position.placement.occupied()),
        enPassant_(findEnPassant()) {}

  template <Gait gait>
  Bitboard from(Square square) const {
    if constexpr (gait == Gait::PAWN) {
      Bitboard all;
      forEachPawnStep(Bitboard::of(square), [&](int, Bitboard targets) { all |= targets; });
      return all;
    }
    const Bitboard targets = strikes<gait>(color_, square, occupied_) - own_;
    return gait == Gait::KING ? targets | castlings(square) : targets;
  }

  // Moves many pawns at once. Calls `visit(step, targets)` for the push, the double step and the two
  // captures, where a target's index is its pawn's plus `step`.
  template <typename Visit>
  void forEachPawnStep(Bitboard pawns, Visit visit) const {
    const int forward = forwardOf(color_) * kBoardSize;
    // Pawns double-step from their first two rows, so over the second or the third.
    const Bitboard midway = Bitboard::ofRow(rowFromHome(color_, 1)) | Bitboard::ofRow(rowFromHome(color_, 2));
    const Bitboard prey = (occupied_ - own_) | enPassant_;
    const Bitboard pushed = ahead(color_, pawns) - occupied_;
    visit(forward, pushed);
    visit(2 * forward, ahead(color_, pushed & midway) - occupied_);
    visit(forward - 1, diagonallyAhead(color_, pawns, -1) & prey);
    visit(forward + 1, diagonallyAhead(color_, pawns, 1) & prey);
  }

  // The empty square, if any, on which this side's pawns may capture.
  Bitboard enPassant() const { return enPassant_; }

  // The king's landing squares. Unlike in chess, it may castle out of check and through it.
  Bitboard castlings(Square king) const {
    if (king.row != rowFromHome(color_, 0) || !position_.unmoved.test(king)) return {};
    const Bitboard inSight = rankThrough(king).slide(occupied_) & position_.unmoved;
    if ((inSight & position_.placement.pieces(color_, Gait::ORTHOGONAL)).empty()) return {};
    Bitboard landings;
    for (const int wing : {kShortWing, kLongWing}) {
      const Castling castling = castlingTowards(wing, king);
      if (inSight.test(castling.rookFrom) &&
          position_.placement.at(castling.rookFrom) == PieceCode{color_, Piece::ROOK}) {
        landings.set(castling.kingTo);
      }
    }
    return landings;
  }

 private:
  // Unlike in chess, it does not matter whether the enemy pawn came by one step or by two.
  Bitboard findEnPassant() const {
    const Bitboard victim = Bitboard::of(position_.lastLanding) & Bitboard::ofRow(rowFromHome(color_, 4)) &
                            position_.placement.pieces(opposite(color_), Gait::PAWN);
    return ahead(color_, victim) - occupied_;
  }

  const Position& position_;
  Color color_;
  Bitboard own_;
  Bitboard occupied_;
  Bitboard enPassant_;
};

}  // namespace qelvar::rules
