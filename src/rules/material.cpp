/*
 * Gives each piece a fixed worth, signed by its color, and adds these up over a placement.
 */
#include "rules/material.h"

namespace qelvar::rules {
namespace {

constexpr int worth(Piece type) {
  switch (type) {
    case Piece::PAWN: return 10;
    case Piece::KNIGHT:
    case Piece::BISHOP: return 30;
    case Piece::ROOK: return 50;
    case Piece::JET:
    case Piece::TANK: return 80;
    case Piece::QUEEN: return 90;
    case Piece::KING: return 900;
  }
  return 0;
}

}  // namespace

int getPieceValue(PieceCode piece) {
  // A white rook against a black queen comes to 50 - 90 = -40, which is good for Black.
  return piece.color == Color::WHITE ? worth(piece.type) : -worth(piece.type);
}

int evaluateTmpBitboard(const Placement& placement) {
  int sum = 0;
  for (const Square square : placement.occupied()) sum += getPieceValue(*placement.at(square));
  return sum;
}

}  // namespace qelvar::rules
