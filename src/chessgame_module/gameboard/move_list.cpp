/*
 * Turns the actions of a match into rows of notation, with a half for White and one for Black.
 * add() works out who acted, opens a row when White moves, and writes letters or figurines by the
 * chosen style. A capture sets a flag that makes add() skip the next action, so the actions must
 * come in order.
 */
#include "chessgame_module/gameboard/move_list.h"

namespace qelvar {
namespace {

using enum TurnHistoryActionType;

// A promotion can also arrive as a CAPTURE, but is written as the promoting side's own move.
bool isTrueCapture(const TurnHistoryActionVO& action) {
  return action.ACTION == CAPTURE && !action.isPromotion();
}

// In a true capture PIECE_TYPE is the piece taken, and TO holds the code of the one that took it.
std::optional<PieceCode> actorOf(const TurnHistoryActionVO& action) {
  return isTrueCapture(action) ? parsePieceCode(action.TO.toStdString()) : action.PIECE_TYPE;
}

// The owner of a taken piece is the side that did not act, so a capture turns the color round.
// Without a piece the side is Black.
Color sideOf(const TurnHistoryActionVO& action) {
  const Color owner = action.PIECE_TYPE ? action.PIECE_TYPE->color : Color::BLACK;
  return isTrueCapture(action) ? opposite(owner) : owner;
}

// What the long style writes in place of a figurine. A capturing pawn is named by its square.
QString lettersOf(const TurnHistoryActionVO& action) {
  const auto actor = actorOf(action);
  if (!isTrueCapture(action) || !actor || actor->type != Piece::PAWN) return getLongForm(actor);
  return QString::fromStdString(translateIndexToChessPos({action.ROW, action.COL})).toLower();
}

QString destinationOf(const TurnHistoryActionVO& action) {
  if (action.ACTION == MOVE) return action.TO.toLower();
  // With FROM as "D5" a capture gives "xd5", so a pawn taking from e4 reads "e4xd5" in the long
  // style; a promotion gets a space instead of the "x".
  if (action.ACTION == CAPTURE) return (action.isPromotion() ? ' ' : 'x') + action.FROM.toLower();
  return {};
}

}  // namespace

QString getLongForm(std::optional<PieceCode> piece) {
  if (!piece || piece->type == Piece::PAWN) return {};
  // The knight is spelled out because its first letter is the king's.
  return piece->type == Piece::KNIGHT ? "N" : toQText(piece->type).left(1);
}

std::optional<Color> MoveList::add(const TurnHistoryActionVO& action, NotationType style) {
  // Reads the flag and clears it in one step, so just one action is dropped after a capture.
  if (std::exchange(processingCapture_, false)) return std::nullopt;
  processingCapture_ = isTrueCapture(action);

  const Color side = sideOf(action);
  const bool isNewPiece = action.ACTION == NEW_PIECE;
  // A new piece belongs to the turn under way, so it stays in the current row, and its letter is
  // appended: "Nf3" and a new knight give "Nf3N".
  if (side == Color::WHITE && !isNewPiece) rows_.emplace_back();
  lastRow().style = style;
  NotationHalf& half = lastRow().halfOf(side);
  half.written = true;
  if (!isNewPiece) half.text.clear();

  if (style == NotationType::LONG) {
    half.text += lettersOf(action);
  } else if (isNewPiece) {
    half.unit = action.PIECE_TYPE;
  } else if (const auto actor = actorOf(action)) {
    half.figurines.push_back(*actor);
  }
  half.text += destinationOf(action);
  return side;
}

// Signs go to the last row, so a move must be marked before the next row opens.
void MoveList::mark(Color color, const QString& sign) { lastRow().halfOf(color).text += sign; }

// Black may have the first word, when White's first turn was skipped.
NotationRow& MoveList::lastRow() { return rows_.empty() ? rows_.emplace_back() : rows_.back(); }

}  // namespace qelvar
