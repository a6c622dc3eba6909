// Writes the actions of a match as the rows of its move list. It needs no display.
#pragma once

#include "chessgame_module/sides.h"
#include "chessgame_module/vo/turn_history_action_vo.h"
#include "enums/settings.h"

namespace qelvar {

// A piece's letter in the long style; none for a pawn.
QString getLongForm(std::optional<PieceCode> piece);

struct NotationHalf {
  bool written = false;
  QString text;
  std::vector<PieceCode> figurines;  // of the pieces that acted, the last on top
  std::optional<PieceCode> unit;     // the figurine of a deployed or promoted unit
};

struct NotationRow {
  NotationHalf& halfOf(Color color) { return ofSide(color, red, blue); }

  NotationType style = NotationType::FIGURINE;
  NotationHalf red;
  NotationHalf blue;
};

// Only the last row ever changes.
class MoveList {
 public:
  // Returns the side in whose half it wrote: none for a capturer's move, which its capture has told.
  std::optional<Color> add(const TurnHistoryActionVO& action, NotationType style);
  // Appends to a side's half of the last row.
  void mark(Color color, const QString& sign);

  const std::vector<NotationRow>& rows() const { return rows_; }

 private:
  NotationRow& lastRow();

  std::vector<NotationRow> rows_;
  bool processingCapture_ = false;
};

}  // namespace qelvar
