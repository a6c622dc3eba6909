// What the CPU thinks the pieces are worth. White's count up and Black's count down.
#pragma once

#include "rules/placement.h"

namespace qelvar::rules {

int getPieceValue(PieceCode piece);
// The material of a placement: the sum of its pieces.
int evaluateTmpBitboard(const Placement& placement);

}  // namespace qelvar::rules
