// Where the pieces of one side can go, gait by gait, before any thought for their king.
#pragma once

#include <optional>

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
    const Bitboard struck = strikes<gait>(color_, square, occupied_);
    if constexpr (gait == Gait::PAWN) return pushes(square) | (struck & ((occupied_ - own_) | enPassant_));
    if constexpr (gait == Gait::KING) return (struck - own_) | castlings(square);
    return struck - own_;
  }

  // The empty square, if any, on which this side's pawns may capture.
  Bitboard enPassant() const { return enPassant_; }

  // The king's landing squares. Unlike in chess, it may castle out of check and through it.
  Bitboard castlings(Square king) const {
    if (king.row != rowFromHome(color_, 0) || !position_.unmoved.test(king)) return {};
    const Bitboard partners = strikes<Gait::ORTHOGONAL>(color_, king, occupied_) & position_.unmoved;
    Bitboard landings;
    for (const int wing : {kShortWing, kLongWing}) {
      const Castling castling = castlingTowards(wing, king);
      if (partners.test(castling.rookFrom) &&
          position_.placement.at(castling.rookFrom) == PieceCode{color_, Piece::ROOK}) {
        landings.set(castling.kingTo);
      }
    }
    return landings;
  }

 private:
  Bitboard pushes(Square pawn) const {
    const Bitboard step = ahead(color_, Bitboard::of(pawn)) - occupied_;
    const Bitboard midway = Bitboard::ofRow(rowFromHome(color_, 1)) | Bitboard::ofRow(rowFromHome(color_, 2));
    return step | (ahead(color_, step & midway) - occupied_);
  }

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
