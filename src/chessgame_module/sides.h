// Picks one of a pair of values by the side that it belongs to.
#pragma once

#include <utility>

#include "enums/piece.h"

namespace qelvar {

// Two fields give a reference, and two temporaries a value.
template <typename T>
constexpr T ofSide(Color color, T&& white, T&& black) {
  return std::forward<T>(color == Color::WHITE ? white : black);
}

}  // namespace qelvar
