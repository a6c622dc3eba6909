// Which piece stands on which square. Any arrangement is allowed, whether or not a game can reach it.
#pragma once

#include <array>
#include <optional>

#include "enums/piece.h"
#include "rules/bitboard.h"
#include "rules/gait.h"

namespace qelvar::rules {

class Placement {
 public:
  // Nothing stands off the board, and nothing can be put there.
  std::optional<PieceCode> at(Square square) const;
  void set(Square square, std::optional<PieceCode> piece);

  // Moves whatever is on `from`, and nothing else; what stood on `to` is gone.
  void relocate(Square from, Square to);

  Bitboard occupied() const { return pieces(Color::WHITE) | pieces(Color::BLACK); }
  Bitboard pieces(Color color) const { return byColor_[static_cast<int>(color)]; }
  Bitboard pieces(Gait gait) const { return byGait_[static_cast<int>(gait)]; }
  Bitboard pieces(Color color, Gait gait) const { return pieces(color) & pieces(gait); }
  Bitboard pieces(PieceCode code) const;

  friend bool operator==(const Placement&, const Placement&) = default;

 private:
  // Pieces are kept by gait, which is what move generation asks for; the gaits of a square tell its type.
  std::array<Bitboard, kColors.size()> byColor_;
  std::array<Bitboard, kGaits.size()> byGait_;
};

}  // namespace qelvar::rules
