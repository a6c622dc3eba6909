// The drawing of a piece, for the board and for wherever else one is shown. It needs no match.
#pragma once

#include "enums/piece.h"
#include "enums/settings.h"
#include "runtime/shapes.h"

namespace qelvar {

// The default kit draws a Jet or a Tank one way when its side sits at the bottom, and another at the top.
enum class Facing { NEAR, FAR };

// A square with its origin in the centre.
class PieceArt : public Art {
 public:
  static constexpr qreal kSize = 56;

  explicit PieceArt(PieceCode code, KitType kit = KitType::DEFAULT, Facing facing = Facing::NEAR);

  PieceCode drawnPiece() const { return code_; }
  // Changes only a Jet or a Tank.
  void showKit(KitType kit, Facing facing);

 private:
  PieceCode code_;
};

}  // namespace qelvar
