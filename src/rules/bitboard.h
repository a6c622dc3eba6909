// A set of squares in 64 bits.
#pragma once

#include <bit>
#include <cstdint>

#include "enums/square.h"

namespace qelvar::rules {

// Bit n stands for the square of index n. A square off the board is in no set, and adding one adds nothing.
class Bitboard {
 public:
  // Visits the squares row by row, from A8 to H1.
  class Iterator {
   public:
    constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}

    constexpr Square operator*() const { return Square::fromIndex(std::countr_zero(rest_)); }
    constexpr Iterator& operator++() {
      rest_ &= rest_ - 1;
      return *this;
    }
    friend constexpr bool operator==(Iterator, Iterator) = default;

   private:
    std::uint64_t rest_;
  };

  constexpr Bitboard() = default;
  constexpr explicit Bitboard(std::uint64_t bits) : bits_(bits) {}

  static constexpr Bitboard of(Square square) {
    return Bitboard(square.onBoard() ? std::uint64_t{1} << square.index() : 0);
  }
  static constexpr Bitboard ofRow(int row) { return Bitboard(std::uint64_t{0xFF} << row * kBoardSize); }
  static constexpr Bitboard ofCol(int col) { return Bitboard(std::uint64_t{0x0101010101010101} << col); }

  constexpr std::uint64_t bits() const { return bits_; }
  constexpr bool any() const { return bits_ != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool test(Square square) const { return (*this & of(square)).any(); }
  constexpr bool test(int row, int col) const { return test(Square{row, col}); }

  // Sums pairs of bits, then nibbles, then bytes: std::popcount is a library call on baseline x86-64.
  constexpr int count() const {
    const std::uint64_t pairs = bits_ - (bits_ >> 1 & 0x5555555555555555);
    const std::uint64_t nibbles = (pairs & 0x3333333333333333) + (pairs >> 2 & 0x3333333333333333);
    const std::uint64_t bytes = (nibbles + (nibbles >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>(bytes * 0x0101010101010101 >> 56);
  }

  // Adds `step` to the index of every square; those that leave the board at the top or bottom are lost.
  constexpr Bitboard shifted(int step) const { return Bitboard(step < 0 ? bits_ >> -step : bits_ << step); }

  constexpr void set(Square square) { *this |= of(square); }

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(0); }

  // Union, intersection and difference.
  friend constexpr Bitboard operator|(Bitboard a, Bitboard b) { return Bitboard(a.bits_ | b.bits_); }
  friend constexpr Bitboard operator&(Bitboard a, Bitboard b) { return Bitboard(a.bits_ & b.bits_); }
  friend constexpr Bitboard operator-(Bitboard a, Bitboard b) { return Bitboard(a.bits_ & ~b.bits_); }
  constexpr Bitboard& operator|=(Bitboard other) { return *this = *this | other; }
  constexpr Bitboard& operator-=(Bitboard other) { return *this = *this - other; }

  friend constexpr bool operator==(Bitboard, Bitboard) = default;

 private:
  std::uint64_t bits_ = 0;
};

}  // namespace qelvar::rules
