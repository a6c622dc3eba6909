// The scrolling list of the moves played.
#pragma once

#include "chessgame_module/gameboard/move_list.h"
#include "runtime/touch_list.h"

namespace qelvar {

class ChessGameModule;
class ChessNotationRow;

class ChessNotation : public Clip {
 public:
  explicit ChessNotation(ChessGameModule& match);

  // Marks the action by the match's result and check flags as they stand.
  void addNotation(const TurnHistoryActionVO& actionObj);
  void addCheckNotation(Color color) { addMark(color, "+"); }
  void addCheckmateNotation(Color color) { addMark(color, "#"); }
  // Starts again from a history, which knows nothing of checks and mates.
  void rebuild(const TurnHistory& history);

  const std::vector<NotationRow>& rows() const { return moves_.rows(); }

  ChessGameModule& chessBoardModule;

 private:
  void emptyAllNotation();
  std::optional<Color> write(const TurnHistoryActionVO& action);
  void addMark(Color color, const QString& sign);
  void showChanges();

  MoveList moves_;
  TouchList* list_;
  Clip* emptyHint_;
  ChessNotationRow* currentNotationRow_ = nullptr;
};

}  // namespace qelvar
