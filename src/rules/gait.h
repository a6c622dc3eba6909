// The five ways of moving, of which every piece type has one or two.
#pragma once

#include <array>

#include "enums/piece.h"

namespace qelvar::rules {

enum class Gait { DIAGONAL, ORTHOGONAL, HOP, KING, PAWN };

inline constexpr std::array kGaits{Gait::DIAGONAL, Gait::ORTHOGONAL, Gait::HOP, Gait::KING, Gait::PAWN};

constexpr bool hasGait(Piece type, Gait gait) {
  using enum Piece;
  switch (gait) {
    case Gait::DIAGONAL: return type == BISHOP || type == QUEEN || type == JET;
    case Gait::ORTHOGONAL: return type == ROOK || type == QUEEN || type == TANK;
    case Gait::HOP: return type == KNIGHT || type == JET || type == TANK;
    case Gait::KING: return type == KING;
    case Gait::PAWN: return type == PAWN;
  }
  return false;
}

// Calls `visit.operator()<gait>()` for each gait, so that each gets its own straight-line code.
template <typename Visit>
constexpr void forEachGait(Visit visit) {
  visit.template operator()<Gait::DIAGONAL>();
  visit.template operator()<Gait::ORTHOGONAL>();
  visit.template operator()<Gait::HOP>();
  visit.template operator()<Gait::KING>();
  visit.template operator()<Gait::PAWN>();
}

}  // namespace qelvar::rules
