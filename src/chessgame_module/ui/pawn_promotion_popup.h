// The promotion chooser: a Jet, a Tank or a Queen for a pawn that has reached the last rank.
#pragma once

#include "chessgame_module/ui/chooser.h"

namespace qelvar {

class PawnPromotionPopup : public Chooser {
 public:
  PawnPromotionPopup(Color color, KitType kit) : Chooser(kY, "Promote Your Pawn", color, kit, Piece::QUEEN) {
    for (const Piece type : {Piece::JET, Piece::TANK, Piece::QUEEN}) {
      offer(type, [this, type] { selected(type); });
    }
  }

  Signal<Piece> selected;

 private:
  static constexpr qreal kY = 206;
};

}  // namespace qelvar
