// What the two choosers share: a card over the board, on which one of three boxes gets ticked.
#pragma once

#include "enums/piece.h"
#include "enums/settings.h"
#include "runtime/clip.h"

namespace qelvar {

// It belongs on the match screen.
class Chooser : public Clip {
 protected:
  // The tiles are for the Jet, the Tank and `third`, a piece or none. Each is dimmed until it is offered.
  Chooser(qreal y, const QString& title, Color color, KitType kit, std::optional<Piece> third);

  // Shows the tile with its picture. A press runs `choose`, unless a choice was taken before.
  void offer(std::optional<Piece> type, Action choose);
  Color color() const { return color_; }

 private:
  void addCheckBox(std::optional<Piece> type, const QRectF& cell);
  void addPicture(Clip& checkbox, std::optional<Piece> type) const;

  Color color_;
  KitType kit_;
  Clip* card_;
  bool taken_ = false;
};

}  // namespace qelvar
