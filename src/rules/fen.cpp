/*
 * Reads a position by splitting the text at spaces and giving each of the first four fields to its
 * own parser. A parser returns nothing for malformed input, and one such field rejects the whole
 * text. The side to move must be known before the en passant field can be checked. What is stored
 * for that field is the square where the pawn landed, not the one behind it.
 */
#include "rules/fen.h"

#include <algorithm>
#include <vector>

#include "rules/geometry.h"

namespace qelvar::rules {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// Keeps empty parts, so n separators give n + 1 parts, and a doubled space makes an extra field
// that parseFen refuses. The parts point into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto end = text.find(separator); end != kNotFound; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::optional<PieceCode> parsePiece(char letter) {
  constexpr std::string_view kLetters = "KQRBNPJTkqrbnpjt";  // in the order of Color and of Piece
  const auto index = kLetters.find(letter);
  if (index == kNotFound) return std::nullopt;
  // With eight types a colour, 'n' at index 12 gives colour 12 / 8 = 1 and type 12 % 8 = 4, the
  // knight.
  return PieceCode{kColors[index / kPieceTypeCount], static_cast<Piece>(index % kPieceTypeCount)};
}

std::optional<Placement> parsePlacement(std::string_view field) {
  const auto rows = split(field, '/');
  if (rows.size() != kBoardSize) return std::nullopt;
  Placement placement;
  for (int row = 0; row < kBoardSize; ++row) {
    int col = 0;
    for (const char letter : rows[row]) {
      if (letter >= '1' && letter <= '8') {
        col += letter - '0';
      } else if (const auto piece = parsePiece(letter)) {
        placement.set({row, col++}, piece);
      } else {
        return std::nullopt;
      }
    }
    // Refuses rows that are too short or too long. "3p4" fits, with 3 + 1 + 4 = 8.
    if (col != kBoardSize) return std::nullopt;
  }
  return placement;
}

std::optional<Color> parseColor(std::string_view field) {
  if (field == "w") return Color::WHITE;
  if (field == "b") return Color::BLACK;
  return std::nullopt;
}

// Collects the home squares of kings and rooks that may still castle. "K" gives columns 4 and 7 of
// White's home row. "-" gives an empty set, which is valid, unlike an empty field.
std::optional<Bitboard> parseUnmoved(std::string_view field) {
  constexpr int kKingCol = 4;
  if (field.empty()) return std::nullopt;
  Bitboard unmoved;
  if (field == "-") return unmoved;
  for (const char letter : field) {
    const auto wing = parsePiece(letter);
    if (!wing || (wing->type != Piece::KING && wing->type != Piece::QUEEN)) return std::nullopt;
    const int row = rowFromHome(wing->color, 0);
    const Square rook{row, wing->type == Piece::KING ? kBoardSize - 1 : 0};
    // Refuses a repeated letter. Only the rook's square can tell, because both wings of a colour
    // share the king's.
    if (unmoved.test(rook)) return std::nullopt;
    unmoved |= Bitboard::of(rook) | Bitboard::of({row, kKingCol});
  }
  return unmoved;
}

// Turns the square behind the pawn into the one where it stands. "e3" with Black to move is row
// '8' - '3' = 5, which is two ahead of White's home row 7; the pawn is at row 5 - 1 = 4, on e4.
// "-" gives kOffBoard, which is a valid answer, while nothing means an error.
std::optional<Square> parseLastLanding(std::string_view field, Color toMove) {
  if (field == "-") return kOffBoard;
  if (field.size() != 2) return std::nullopt;
  const Square behind{'8' - field[1], field[0] - 'a'};
  if (!behind.onBoard() || behind.row != rowFromHome(opposite(toMove), 2)) return std::nullopt;
  return Square{behind.row - forwardOf(toMove), behind.col};
}

bool isCounter(std::string_view field) {
  // The test for emptiness is needed because all_of is true of an empty field.
  return !field.empty() && std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Fen> parseFen(std::string_view text) {
  const auto fields = split(text, ' ');
  const bool hasCounters = fields.size() == 6 && isCounter(fields[4]) && isCounter(fields[5]);
  // Four fields or six: a single counter is refused.
  if (fields.size() != 4 && !hasCounters) return std::nullopt;
  const auto placement = parsePlacement(fields[0]);
  const auto toMove = parseColor(fields[1]);
  const auto unmoved = parseUnmoved(fields[2]);
  if (!placement || !toMove || !unmoved) return std::nullopt;
  const auto lastLanding = parseLastLanding(fields[3], *toMove);
  if (!lastLanding) return std::nullopt;
  return Fen{{*placement, *unmoved, *lastLanding}, *toMove};
}

}  // namespace qelvar::rules
