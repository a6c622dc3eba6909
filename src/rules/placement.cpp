/*
 * Keeps a piece as one bit in a color board and one in the board of each gait it has, and works
 * its type out again on demand. Changes have to go through all the boards together, since the type
 * is read from the full set of gaits on a square.
 */
#include "rules/placement.h"

namespace qelvar::rules {
namespace {

template <typename Has>
constexpr unsigned gaitMask(Has has) {
  unsigned mask = 0;
  forEachGait([&]<Gait gait> { mask = mask << 1 | has(gait); });
  return mask;
}

// Inverts hasGait(), and so relies on no two types having the same set of gaits. Lookups must
// build their mask with gaitMask() too, so that the bit order agrees.
constexpr auto kTypeByGaitMask = [] {
  std::array<Piece, 1 << kGaits.size()> types{};
  for (const auto& entry : kTexts<Piece>) {
    types[gaitMask([&](Gait gait) { return hasGait(entry.value, gait); })] = entry.value;
  }
  return types;
}();

void assign(Bitboard& board, Bitboard squares, bool member) {
  board = (board - squares) | (member ? squares : Bitboard());
}

}  // namespace

std::optional<PieceCode> Placement::at(Square square) const {
  if (!occupied().test(square)) return std::nullopt;
  return PieceCode{pieces(Color::BLACK).test(square) ? Color::BLACK : Color::WHITE,
                   kTypeByGaitMask[gaitMask([&](Gait gait) { return pieces(gait).test(square); })]};
}

void Placement::set(Square square, std::optional<PieceCode> piece) {
  for (const Color color : kColors) {
    assign(byColor_[static_cast<int>(color)], Bitboard::of(square), piece && piece->color == color);
  }
  for (const Gait gait : kGaits) {
    assign(byGait_[static_cast<int>(gait)], Bitboard::of(square), piece && hasGait(piece->type, gait));
  }
}

void Placement::relocate(Square from, Square to) {
  const auto carry = [origin = Bitboard::of(from), target = Bitboard::of(to)](Bitboard& board) {
    // Read before the origin is cleared, so that a move onto the same square keeps the piece.
    const bool carried = (board & origin).any();
    board -= origin;
    assign(board, target, carried);
  };
  for (Bitboard& board : byColor_) carry(board);
  for (Bitboard& board : byGait_) carry(board);
}

Bitboard Placement::pieces(PieceCode code) const {
  Bitboard found = pieces(code.color);
  for (const Gait gait : kGaits) {
    // Gaits that the type lacks are subtracted, or pieces with additional gaits would be found
    // too.
    found = hasGait(code.type, gait) ? found & pieces(gait) : found - pieces(gait);
  }
  return found;
}

}  // namespace qelvar::rules
