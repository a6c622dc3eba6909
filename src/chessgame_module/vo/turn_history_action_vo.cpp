/*
 * Builds the actions of a turn and converts them to and from JSON. The factories all go through
 * makeAction, but FROM, TO, ROW and COL mean different things for each kind. isWellFormed applies
 * the same meanings to an action that was read from outside.
 */
#include "chessgame_module/vo/turn_history_action_vo.h"

namespace qelvar {
namespace {

using enum TurnHistoryActionType;

// Stands in TO where a capture has the capturer's code. It cannot be mistaken for one, since those
// begin with WHITE or BLACK.
constexpr char kPromote[] = "PROMOTE";

QString nameOf(Square square) { return QString::fromStdString(translateIndexToChessPos(square)); }

// Uses the strict parser, so null text, a piece code or "PROMOTE" gives kOffBoard and not some
// real square.
Square squareOf(const QString& name) { return parseSquare(name.toStdString()).value_or(kOffBoard); }

TurnHistoryActionVO makeAction(TurnHistoryActionType kind, int id, PieceCode piece, QString from, QString to,
                               Square square) {
  TurnHistoryActionVO action;
  action.PIECE_ID = id;
  action.ACTION = kind;
  action.FROM = std::move(from);
  action.TO = std::move(to);
  action.PIECE_TYPE = piece;
  action.ROW = square.row;
  action.COL = square.col;
  return action;
}

// Null text is written as JSON null, while text that is merely empty stays a string.
QJsonValue textOrNull(const QString& text) { return text.isNull() ? QJsonValue() : text; }

template <typename T>
QJsonValue textOrNull(const std::optional<T>& value) {
  return value ? toQText(*value) : QJsonValue();
}

}  // namespace

TurnHistoryActionVO::TurnHistoryActionVO(const QJsonObject& object) {
  QELVAR_READ_FIELDS(object, PIECE_ID, ACTION, FROM, TO, PIECE_TYPE, ROW, COL, MOVE_TIME);
}

TurnHistoryActionVO TurnHistoryActionVO::move(int id, PieceCode piece, Square from, Square to) {
  return makeAction(MOVE, id, piece, nameOf(from), nameOf(to), {0, 0});
}

// The id and type are those of the captured piece. When a white pawn on E4 takes on D5, FROM is
// "D5", TO is "WHITEPawn", and ROW and COL are 4 and 4, the pawn's old square.
TurnHistoryActionVO TurnHistoryActionVO::capture(int id, PieceCode captured, Square at, PieceCode capturer,
                                                 Square origin) {
  return makeAction(CAPTURE, id, captured, nameOf(at), toQText(capturer), origin);
}

TurnHistoryActionVO TurnHistoryActionVO::promotion(int id, PieceCode pawn, Square at) {
  return makeAction(CAPTURE, id, pawn, nameOf(at), kPromote, kOffBoard);
}

TurnHistoryActionVO TurnHistoryActionVO::newPiece(int id, PieceCode piece, Square at) {
  return makeAction(NEW_PIECE, id, piece, {}, nameOf(at), at);
}

Square TurnHistoryActionVO::from() const { return squareOf(FROM); }

Square TurnHistoryActionVO::to() const { return squareOf(TO); }

bool TurnHistoryActionVO::isPromotion() const { return ACTION == CAPTURE && TO == kPromote; }

bool TurnHistoryActionVO::isWellFormed() const {
  if (ACTION == MOVE) return from().onBoard() && to().onBoard();
  // A promotion carries -1 in ROW and COL, so it is exempt from the origin check.
  if (ACTION == CAPTURE) return from().onBoard() && (isPromotion() || Square{ROW, COL}.onBoard());
  return ACTION == NEW_PIECE && to().onBoard() && Square{ROW, COL}.onBoard();
}

QJsonObject TurnHistoryActionVO::toJson() const {
  return {{"PIECE_ID", PIECE_ID}, {"ACTION", textOrNull(ACTION)},         {"FROM", textOrNull(FROM)},
          {"TO", textOrNull(TO)}, {"PIECE_TYPE", textOrNull(PIECE_TYPE)}, {"ROW", ROW},
          {"COL", COL},           {"MOVE_TIME", textOrNull(MOVE_TIME)}};
}

}  // namespace qelvar
