/*
 * Derives a piece list from a placement alone, dereferencing each square unchecked because
 * occupied() lists only squares with a piece on them.
 */
#include "chessgame_module/vo/match_state.h"

namespace qelvar {

std::vector<PieceState> piecesOf(const rules::Placement& placement) {
  std::vector<PieceState> pieces;
  for (int id = 1; const Square square : placement.occupied()) {
    const PieceCode code = *placement.at(square);
    pieces.push_back({.Id = id++, .COLOR = code.color, .pieceType = code.type, .boardPosArray = square});
  }
  return pieces;
}

}  // namespace qelvar
