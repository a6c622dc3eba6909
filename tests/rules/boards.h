// Short ways to write positions and sets of squares in the rules tests.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules/fen.h"
#include "rules/legal_moves.h"

namespace qelvar::rules {

inline Position positionOf(std::string_view fen) { return parseFen(fen).value().position; }
inline Square square(std::string_view name) { return parseSquare(name).value(); }

// As in "C5 A3": row by row from the top.
inline std::string names(Bitboard squares) {
  std::string text;
  for (const Square each : squares) text += (text.empty() ? "" : " ") + translateIndexToChessPos(each);
  return text;
}

// As in "E2-E4" and "E4xD5".
inline std::string name(Move move) {
  return translateIndexToChessPos(move.from) + (move.type == BitboardType::ATTACK ? 'x' : '-') +
         translateIndexToChessPos(move.to);
}

inline std::vector<std::string> sortedNames(const std::vector<Move>& moves) {
  std::vector<std::string> texts;
  for (const Move move : moves) texts.push_back(name(move));
  std::ranges::sort(texts);
  return texts;
}

// Anything anywhere: no king or several, pawns on the back rows, either side or both in check.
inline Position scatteredPosition(std::mt19937& random, int pieces) {
  const auto anySquare = [&] { return Square::fromIndex(random() % (kBoardSize * kBoardSize)); };
  Position position{.unmoved = Bitboard(~std::uint64_t{0})};
  for (int i = 0; i < pieces; ++i) {
    const Piece type = random() % 3 == 0 ? Piece::PAWN : static_cast<Piece>(random() % kPieceTypeCount);
    position.lastLanding = anySquare();
    position.placement.set(position.lastLanding, PieceCode{kColors[random() % 2], type});
  }
  return position;
}

}  // namespace qelvar::rules
