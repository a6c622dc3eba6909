// One action of a turn, and the history that is made of them.
#pragma once

#include <vector>

#include "enums/match.h"
#include "enums/square.h"
#include "vo/json.h"

namespace qelvar {

struct TurnHistoryActionVO {
  TurnHistoryActionVO() = default;
  explicit TurnHistoryActionVO(const QJsonObject& object);

  static TurnHistoryActionVO move(int id, PieceCode piece, Square from, Square to);
  static TurnHistoryActionVO capture(int id, PieceCode captured, Square at, PieceCode capturer,
                                     Square origin);
  // A promoting pawn leaves the board as a capture without a capturer.
  static TurnHistoryActionVO promotion(int id, PieceCode pawn, Square at);
  static TurnHistoryActionVO newPiece(int id, PieceCode piece, Square at);

  // Off the board where the field names no square.
  Square from() const;
  Square to() const;
  bool isPromotion() const;
  // Whether it has a kind, and the squares that its kind calls for.
  bool isWellFormed() const;
  QJsonObject toJson() const;

  int PIECE_ID = 0;
  std::optional<TurnHistoryActionType> ACTION;
  QString FROM;  // a square's name; null for a new piece
  QString TO;    // a square's name; for a capture, the capturer's piece code or "PROMOTE"
  std::optional<PieceCode> PIECE_TYPE;
  int ROW = 0;  // the capturer's square before its move, or the new piece's
  int COL = 0;
  QString MOVE_TIME;
};

// Entry k holds the actions of turn k in order. Entry 0 and that of a skipped turn are empty.
using TurnHistory = std::vector<std::vector<TurnHistoryActionVO>>;

}  // namespace qelvar
