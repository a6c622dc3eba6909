// One square of the board, lit as a target, as a square of the last move, or as the place of a deployment.
#pragma once

#include "enums/square.h"
#include "runtime/shapes.h"

namespace qelvar {

class PieceBase;

// The light itself, with its origin in the centre. It needs no match.
struct SquareHighlightView : Box {
  static constexpr qreal kSize = 46;

  SquareHighlightView();
};

class SquareHighlight : public Clip {
 public:
  explicit SquareHighlight(Square square);

  // A press then moves the piece here, even while move hints are off and the light stays out.
  void activate(PieceBase& pieceObj);
  void deactivate();
  void activateForLastMove() { showAsMarker(); }
  void activateForSpecialUnit() { showAsMarker(); }
  void deactivateForSpecialUnit() { deactivate(); }

  const Square square;
  PieceBase* activePieceObj = nullptr;

 private:
  void showAsMarker();
  void onTap();
};

}  // namespace qelvar
