/*
 * Turns a match's state into JSON texts and reads a server record back into a MatchSnapshot.
 * Writing converts value by value through toArray and the two key tables. Reading runs through
 * read(), whose helpers throw Malformed at the first rule that a text breaks; readSnapshot catches
 * that, so a caller gets a whole snapshot or none. The piece list and the placement overlap, so
 * they are compared at the end, once missing pieces and ids have been filled in.
 */
#include "chessgame_module/vo/match_json.h"

#include <set>
#include <stdexcept>

#include "runtime/log.h"

namespace qelvar {
namespace {

// Ties a JSON key to the member that it fills, so that writing and reading walk the same table and
// cannot disagree on a key.
template <typename T>
struct Property {
  const char* key;
  T GameProperties::*field;
};

constexpr Property<bool> kFlags[] = {
    {"whiteKingInCheck", &GameProperties::whiteKingInCheck},
    {"blackKingInCheck", &GameProperties::blackKingInCheck},
};

// An int added here is written, read and range-checked without further code.
constexpr Property<int> kCounts[] = {
    {"blackTimeExpiredCount", &GameProperties::blackTimeExpiredCount},
    {"whiteTimeExpiredCount", &GameProperties::whiteTimeExpiredCount},
    {"nextPieceID", &GameProperties::nextPieceID},
    {"whiteJetCredits", &GameProperties::whiteJetCredits},
    {"whiteTankCredits", &GameProperties::whiteTankCredits},
    {"blackJetCredits", &GameProperties::blackJetCredits},
    {"blackTankCredits", &GameProperties::blackTankCredits},
    {"turnSkipped", &GameProperties::turnSkipped},
};

// --- Writing ---

template <typename Range, typename Convert>
QJsonArray toArray(const Range& values, Convert convert) {
  QJsonArray array;
  // std::invoke accepts a function, a lambda or a pointer to a member function, as
  // turnHistoryToJson passes.
  for (const auto& value : values) array.append(std::invoke(convert, value));
  return array;
}

QJsonArray toPair(Square square) { return {square.row, square.col}; }

// Here x carries the row and y the column, the reverse of the usual sense: E2, at row 6 and column
// 4, becomes {"x": 6, "y": 4}. readLastMove relies on the same order.
QJsonObject toPoint(Square square) { return {{"x", square.row}, {"y", square.col}}; }

QJsonObject castlingToJson(const CastlingRecord& castling) {
  return {{"PosArr", toPair(castling.PosArr)},
          {"RookID", castling.RookID},
          {"RockPosArr", toPair(castling.RockPosArr)}};
}

// A captured piece stays in the list with row and col -1. The en passant and castling entries are
// written for the receiver; readPieces leaves them at their defaults.
QJsonObject pieceToJson(const PieceState& piece) {
  return {{"Id", piece.Id},
          {"special_en_passant", piece.special_en_passant},
          {"special_castling", piece.special_castling},
          {"castlingArr", toArray(piece.castlingArr, castlingToJson)},
          {"made_first_move", piece.made_first_move},
          {"row", piece.boardPosArray.row},
          {"col", piece.boardPosArray.col},
          {"piece_name", toQText(piece.code())}};
}

QJsonObject gameToJson(const GameProperties& game) {
  QJsonObject object;
  for (const auto& [key, field] : kFlags) object[key] = game.*field;
  for (const auto& [key, field] : kCounts) object[key] = game.*field;
  const auto& last = game.lastBoardMoveArr;
  // Without a last move a placeholder of the same length is written. Its "color" names no side,
  // and by that readLastMove knows it.
  object["lastBoardMoveArr"] = last ? QJsonArray{toPoint(last->from), toPoint(last->to), toQText(last->color)}
                                    : QJsonArray{0, 0, "color"};
  return object;
}

// --- Reading ---

struct Malformed : std::runtime_error {
  using runtime_error::runtime_error;
};

void require(bool holds, const char* otherwise) {
  if (!holds) throw Malformed(otherwise);
}

template <typename T>
T required(std::optional<T> value, const char* otherwise) {
  require(value.has_value(), otherwise);
  return *std::move(value);
}

// The match counts on from these, so each must leave room.
int requireCount(int count) {
  // Far enough below the largest int, 2,147,483,647, that adding 1 to an id cannot overflow.
  constexpr int kLargest = 1'000'000'000;
  require(count >= 0 && count <= kLargest, "a count or an id is out of range");
  return count;
}

// A cell that holds no piece code, such as the 0 of an empty square, gives nullopt and not an
// error.
std::optional<PieceCode> codeOf(const QJsonValue& value) {
  return parsePieceCode(jsonToText(value).toStdString());
}

rules::Placement readPlacement(const QString& text) {
  const QJsonArray rows = required(parseJsonArray(text), "the placement is no JSON array");
  require(rows.size() == kBoardSize, "the placement has the wrong number of rows");
  rules::Placement placement;
  for (int row = 0; row < kBoardSize; ++row) {
    // A row that is no array turns into an empty one here and fails the size check below.
    const QJsonArray cells = rows[row].toArray();
    require(cells.size() == kBoardSize, "a row of the placement has the wrong size");
    for (int col = 0; col < kBoardSize; ++col) placement.set({row, col}, codeOf(cells[col]));
  }
  return placement;
}

// The colour is read first because it decides whether there is a move at all. Without one the
// squares go unchecked, which lets the placeholder and an empty array through as "no last move".
std::optional<LastMove> readLastMove(const QJsonArray& move) {
  const auto color = fromQText<Color>(move.at(2).toString());
  if (!color) return std::nullopt;
  const auto squareAt = [&](int index) {
    const QJsonValue point = move.at(index);
    const Square square{jsonToInt(point["x"]), jsonToInt(point["y"])};
    require(square.onBoard(), "the last move is off the board");
    return square;
  };
  return LastMove{squareAt(0), squareAt(1), *color};
}

// `game` arrives as a copy of the known properties, and the keys that are present overwrite it.
GameProperties readGame(const QJsonObject& object, GameProperties game) {
  const auto overwrite = [&](const auto& properties) {
    for (const auto& [key, field] : properties) {
      if (object.contains(key)) game.*field = jsonToInt(object[key]);
    }
  };
  overwrite(kFlags);
  overwrite(kCounts);
  // Runs after the merge, so values carried over from the known properties are checked too.
  for (const auto& count : kCounts) requireCount(game.*count.field);
  if (object.contains("lastBoardMoveArr")) {
    // A key that is present but holds no move clears the known last move; an absent key keeps it.
    game.lastBoardMoveArr = readLastMove(object["lastBoardMoveArr"].toArray());
  }
  // The mark belongs to the one update that follows a skip, so a stored 1 must not pass into the
  // next update.
  game.turnSkipped = 0;
  return game;
}

std::vector<PieceState> readPieces(const QJsonValue& list) {
  // An absent list is allowed and is rebuilt in read(); an explicit null is refused.
  require(list.isArray() || list.isUndefined(), "the piece list is no array");
  std::vector<PieceState> pieces;
  for (const QJsonValue entry : list.toArray()) {
    require(entry.isObject(), "a piece is no object");
    const auto code = codeOf(entry["piece_name"]);
    // An entry without a readable piece code is dropped. If the placement shows a piece that is
    // then missing from the list, requireAgreement refuses the record.
    if (!code) continue;
    pieces.push_back({.Id = requireCount(jsonToInt(entry["Id"])),
                      .COLOR = code->color,
                      .pieceType = code->type,
                      .boardPosArray = {jsonToInt(entry["row"]), jsonToInt(entry["col"])},
                      .made_first_move = jsonToInt(entry["made_first_move"]) != 0});
  }
  return pieces;
}

// `unclaimed` is a copy from which each piece on the board removes its own square. A second piece
// on the same square finds it empty and fails, and whatever is left at the end has no entry in the
// list.
void requireAgreement(const std::vector<PieceState>& pieces, rules::Placement unclaimed) {
  std::set<int> ids;
  for (const PieceState& piece : pieces) {
    require(ids.insert(piece.Id).second, "a piece id is repeated");
    // Captured pieces have no square to compare, but their ids must still be unique.
    if (piece.boardPosArray == kOffBoard) continue;
    require(unclaimed.at(piece.boardPosArray) == piece.code(), "a piece is not where the placement has it");
    unclaimed.set(piece.boardPosArray, std::nullopt);
  }
  require(unclaimed.occupied().empty(), "the piece list lacks a piece of the placement");
}

TurnHistory readHistory(const QString& text) {
  TurnHistory history;
  for (const QJsonValue turn : required(parseJsonArray(text), "the history is no JSON array")) {
    require(turn.isArray(), "a turn of the history is no array");
    auto& actions = history.emplace_back();
    for (const QJsonValue action : turn.toArray()) {
      require(actions.emplace_back(action.toObject()).isWellFormed(),
              "an action of the history is unreadable");
    }
  }
  // Entry 0 stands for the time before the first turn, so "[[]]" is the shortest history accepted
  // and "[]" is refused.
  require(!history.empty(), "the history lacks its first entry");
  return history;
}

MatchSnapshot read(const ServerMatchGameDataVO& record, const GameProperties& known) {
  requireCount(record.current_turn_number);
  // An empty text counts as no properties, so everything comes from `known` and the placement.
  // Text that is present but unreadable is an error.
  const QJsonObject properties =
      record.special_properties.isEmpty()
          ? QJsonObject()
          : required(parseJsonObject(record.special_properties), "the special properties are no JSON object");
  MatchSnapshot snapshot{
      .toMove = required(record.current_turn_color, "no side is to move"),
      .placement = readPlacement(record.bitboard_full_piece_placement),
      .game = readGame(properties["game"].toObject(), known),
      .pieces = readPieces(properties["piece_list"]),
      .history = readHistory(record.turn_history),
  };
  if (snapshot.pieces.empty()) {
    snapshot.pieces = piecesOf(snapshot.placement);
    // Ids run from 1, so 32 pieces leave 33 as the next free one.
    snapshot.game.nextPieceID = static_cast<int>(snapshot.pieces.size()) + 1;
  }
  // A new piece with an old one's id would make every later record of the game malformed.
  for (const PieceState& piece : snapshot.pieces) {
    // If the record says 5 while the highest id is 32, this raises the next id to 33. Captured
    // pieces count as well.
    snapshot.game.nextPieceID = std::max(snapshot.game.nextPieceID, piece.Id + 1);
  }
  requireAgreement(snapshot.pieces, snapshot.placement);
  return snapshot;
}

}  // namespace

// Rows run from rank 8 down, so the first cell is A8. An empty square is the number 0.
QString placementToJson(const rules::Placement& placement) {
  QJsonArray rows;
  for (int row = 0; row < kBoardSize; ++row) {
    QJsonArray cells;
    for (int col = 0; col < kBoardSize; ++col) {
      const auto piece = placement.at({row, col});
      cells.append(piece ? toQText(*piece) : QJsonValue(0));
    }
    rows.append(cells);
  }
  return toJsonText(rows);
}

QString specialPropertiesToJson(const GameProperties& game, const std::vector<PieceState>& pieces) {
  return toJsonText(QJsonObject{{"game", gameToJson(game)}, {"piece_list", toArray(pieces, pieceToJson)}});
}

// A skipped turn stays as an empty inner array, which keeps each entry's index equal to its turn
// number.
QString turnHistoryToJson(const TurnHistory& history) {
  return toJsonText(
      toArray(history, [](const auto& turn) { return toArray(turn, &TurnHistoryActionVO::toJson); }));
}

// Only Malformed becomes nullopt; another exception passes through to the caller.
std::optional<MatchSnapshot> readSnapshot(const ServerMatchGameDataVO& record, const GameProperties& known) {
  try {
    return read(record, known);
  } catch (const Malformed& fault) {
    debugLog(QStringLiteral("Refused the record of game %1: %2").arg(record.game_id).arg(fault.what()));
    return std::nullopt;
  }
}

}  // namespace qelvar
