// What the CPU thinks the pieces are worth. White's count up and Black's count down.
#pragma once

#include "rules/placement.h"

namespace qelvar::rules {

int pieceValue(PieceCode piece);
int material(const Placement& placement);

}  // namespace qelvar::rules
