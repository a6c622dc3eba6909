// The colours that stand for the two sides.
#pragma once

#include "chessgame_module/sides.h"
#include "util/theme.h"

namespace qelvar {

constexpr QColor colorOf(Color side) { return ofSide(side, theme::kRed, theme::kBlue); }

// Dark enough to carry text.
constexpr QColor shadeOf(Color side) {
  return ofSide(side, QColor(0x6B, 0x22, 0x2B), QColor(0x1B, 0x37, 0x7D));
}

}  // namespace qelvar
