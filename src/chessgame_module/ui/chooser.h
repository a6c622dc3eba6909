// What the two choosers share: a card over the board, on which one of three boxes gets ticked.
#pragma once

#include "enums/piece.h"
#include "enums/settings.h"
#include "runtime/clip.h"

namespace qelvar {

// It belongs on the match screen.
class Chooser : public Clip {
 protected:
  Chooser(qreal y, const QString& title, Color color, KitType kit);

  // Adds the next tile, for a piece or for none. A press runs `choose`, unless a choice was taken before.
  void offer(std::optional<Piece> type, Action choose);
  // Adds the next tile, dimmed and without a picture.
  void withhold(Piece type);

 private:
  Clip& addCheckBox(std::optional<Piece> type);
  void addPicture(Clip& checkbox, std::optional<Piece> type) const;

  Color color_;
  KitType kit_;
  Clip* card_;
  int tiles_ = 0;
  bool taken_ = false;
};

}  // namespace qelvar
