// The drawing of an empty board. It needs no match.
#pragma once

#include "enums/piece.h"
#include "enums/square.h"
#include "runtime/clip.h"

namespace qelvar {

// The rotation of a board that has this side at the bottom.
constexpr qreal angleFacing(Color color) { return color == Color::WHITE ? 0 : 180; }

// Its origin is the outer corner of A8.
class BoardArt : public Clip {
 public:
  explicit BoardArt(qreal squareSize);

  QPointF centreOf(Square square) const;

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The letters and numbers along the edges, as they read with Black at the bottom, and with White.
  Clip* bg1;
  Clip* bg2;

 private:
  QRectF areaOf(Square square) const;
  Clip* addCoordinates(const QString& name, Color atBottom);

  qreal squareSize_;
};

}  // namespace qelvar
