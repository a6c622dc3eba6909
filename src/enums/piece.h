// The piece types, the two colours, and the piece code that joins them.
#pragma once

#include <cstdint>
#include <string>

#include "enums/enum_text.h"

namespace qelvar {

enum class Piece : std::uint8_t { KING, QUEEN, ROOK, BISHOP, KNIGHT, PAWN, JET, TANK };

constexpr auto textsOf(Piece) {
  using enum Piece;
  return std::to_array<EnumText<Piece>>({
      {KING, "King"},
      {QUEEN, "Queen"},
      {ROOK, "Rook"},
      {BISHOP, "Bishop"},
      {KNIGHT, "Knight"},
      {PAWN, "Pawn"},
      {JET, "Jet"},
      {TANK, "Tank"},
  });
}

// On screen White is the Red side and Black the Blue side.
enum class Color : std::uint8_t { WHITE, BLACK };

constexpr auto textsOf(Color) {
  using enum Color;
  return std::to_array<EnumText<Color>>({{WHITE, "WHITE"}, {BLACK, "BLACK"}});
}

inline constexpr int kPieceTypeCount = kTexts<Piece>.size();
inline constexpr std::array kColors{Color::WHITE, Color::BLACK};

constexpr Color opposite(Color color) { return color == Color::WHITE ? Color::BLACK : Color::WHITE; }

// The Jet and the Tank: the pieces that are deployed, and that have kits.
constexpr bool isSpecialUnit(Piece type) { return type == Piece::JET || type == Piece::TANK; }

// Written as colour followed by type, as in "WHITEPawn".
struct PieceCode {
  Color color;
  Piece type;

  friend constexpr bool operator==(PieceCode, PieceCode) = default;
};

std::string toText(PieceCode code);
std::optional<PieceCode> parsePieceCode(std::string_view text);

}  // namespace qelvar
