/*
 * Builds the JSON texts of a new game and checks those that a player posts. The checks are small
 * predicates on one JSON value, combined by isObjectWith and isArrayOf into a description of each
 * text, and checkShape runs the three complete ones. They test form only: whether a move is legal,
 * or whether the piece list agrees with the placement, is not looked at. A predicate may read a
 * member directly only after the shape check before it in the same && chain has passed.
 */
#include "games/position.h"

#include <algorithm>
#include <set>

#include "enums/square.h"
#include "wire/refusal.h"

namespace qelvar::server {
namespace {

using Check = bool (*)(const json::value&);

struct Member {
  const char* key;
  Check check;
  bool required = false;
};
constexpr bool kRequired = true;

// Keys beyond the listed ones pass: the app ignores them.
bool isObjectWith(const json::value& value, std::initializer_list<Member> members) {
  return value.is_object() && std::ranges::all_of(members, [&](const Member& member) {
           // A missing key fails only if it is required, but a key that is present must pass its
           // check even if it is optional. A null therefore does not count as missing.
           const json::value* found = value.get_object().if_contains(member.key);
           return found ? member.check(*found) : !member.required;
         });
}

template <Check isElement, int size = -1>
bool isArrayOf(const json::value& value) {
  const json::array* array = value.if_array();
  // A negative size means any length, so an empty array passes unless a size is given.
  return array && (size < 0 || std::ssize(*array) == size) && std::ranges::all_of(*array, isElement);
}

template <int least, int most>
bool isInteger(const json::value& value) {
  // The parser yields an int64 only for numbers written as integers, so 3.0 is refused even where
  // 3 is allowed.
  return value.is_int64() && value.get_int64() >= least && value.get_int64() <= most;
}

constexpr Check isCount = isInteger<0, 1'000'000>;
constexpr Check isIndex = isInteger<0, kBoardSize - 1>;
// -1 stands for a piece that is off the board.
constexpr Check isIndexOrOff = isInteger<-1, kBoardSize - 1>;

std::string_view textOf(const json::value& value) {
  // Anything but a string reads as empty text, so the word and code checks can be handed a value
  // of any type.
  return value.is_string() ? std::string_view(value.get_string()) : std::string_view();
}

template <TextEnum Enum>
bool isWord(const json::value& value) {
  return fromText<Enum>(textOf(value)).has_value();
}

bool isBool(const json::value& value) { return value.is_bool(); }
bool isPieceCode(const json::value& value) { return parsePieceCode(textOf(value)).has_value(); }
bool isSquareName(const json::value& value) { return parseSquare(textOf(value)).has_value(); }
// An empty cell may be the number 0, as openingRow writes it, or the text "0".
bool isCell(const json::value& value) { return value == 0 || textOf(value) == "0" || isPieceCode(value); }
bool isCapturer(const json::value& value) { return textOf(value) == "PROMOTE" || isPieceCode(value); }

bool isPoint(const json::value& value) {
  return isObjectWith(value, {{"x", isIndex, kRequired}, {"y", isIndex, kRequired}});
}

bool isLastMove(const json::value& value) {
  const json::array* move = value.if_array();
  if (!move || move->size() != 3) return false;
  // The literal word "color" in the third place marks a game without a last move. The first two
  // elements can then be anything, but they must be there.
  const bool noMoveYet = textOf(move->at(2)) == "color";
  return noMoveYet || (isPoint(move->at(0)) && isPoint(move->at(1)) && isWord<Color>(move->at(2)));
}

bool isGameState(const json::value& value) {
  return isObjectWith(value, {{"whiteKingInCheck", isBool},
                              {"blackKingInCheck", isBool},
                              {"whiteTimeExpiredCount", isCount},
                              {"blackTimeExpiredCount", isCount},
                              {"nextPieceID", isCount},
                              {"whiteJetCredits", isCount},
                              {"whiteTankCredits", isCount},
                              {"blackJetCredits", isCount},
                              {"blackTankCredits", isCount},
                              {"turnSkipped", isInteger<0, 1>},
                              {"lastBoardMoveArr", isLastMove}});
}

bool isCastlingOption(const json::value& value) {
  return isObjectWith(value, {{"PosArr", isArrayOf<isIndex, 2>, kRequired},
                              {"RookID", isCount, kRequired},
                              {"RockPosArr", isArrayOf<isIndex, 2>, kRequired}});
}

bool isPiece(const json::value& value) {
  // Row and column must be off the board together: -1 and -1 pass, -1 and 3 do not. The comparison
  // can use at(), which throws on a missing key, because both keys were required just before.
  return isObjectWith(value, {{"Id", isCount, kRequired},
                              {"piece_name", isPieceCode, kRequired},
                              {"row", isIndexOrOff, kRequired},
                              {"col", isIndexOrOff, kRequired},
                              {"special_en_passant", isBool},
                              {"special_castling", isBool},
                              {"made_first_move", isBool},
                              {"castlingArr", isArrayOf<isCastlingOption>}}) &&
         (value.at("row") == -1) == (value.at("col") == -1);
}

bool isPieceList(const json::value& value) {
  std::set<std::int64_t> ids;
  const auto hasNewId = [&](const json::value& piece) {
    // insert reports false for an id that is already in the set, which ends the search and refuses
    // the list. Reading Id this way relies on isPiece having run on every element first.
    return ids.insert(piece.at("Id").get_int64()).second;
  };
  return isArrayOf<isPiece>(value) && std::ranges::all_of(value.get_array(), hasNewId);
}

bool isSpecialProperties(const json::value& value) {
  return isObjectWith(value, {{"game", isGameState}, {"piece_list", isPieceList}});
}

bool hasSquaresOf(TurnHistoryActionType type, const json::value& action) {
  switch (type) {
    case TurnHistoryActionType::MOVE:
      return isObjectWith(action, {{"FROM", isSquareName, kRequired}, {"TO", isSquareName, kRequired}});
    case TurnHistoryActionType::CAPTURE:
      // For a capture, TO names a piece code or the word PROMOTE, not a square as in the other two
      // actions.
      return isObjectWith(action, {{"FROM", isSquareName, kRequired}, {"TO", isCapturer, kRequired}});
    case TurnHistoryActionType::NEW_PIECE:
      return isObjectWith(action, {{"TO", isSquareName, kRequired}, {"ROW", isIndex}, {"COL", isIndex}});
  }
  // Reached only by a value outside the listed actions.
  return false;
}

bool isAction(const json::value& value) {
  // The general members come first: they prove that ACTION is a known word, without which the
  // optional dereferenced below could be empty.
  return isObjectWith(value, {{"ACTION", isWord<TurnHistoryActionType>, kRequired},
                              {"PIECE_ID", isCount, kRequired},
                              {"PIECE_TYPE", isPieceCode, kRequired},
                              {"ROW", isIndexOrOff},
                              {"COL", isIndexOrOff}}) &&
         hasSquaresOf(*fromText<TurnHistoryActionType>(textOf(value.at("ACTION"))), value);
}

bool isHistory(const json::value& value) {
  // There must be at least one turn, though it may have no actions: "[[]]" passes and "[]" does
  // not.
  return isArrayOf<isArrayOf<isAction>>(value) && !value.get_array().empty();
}

bool holds(std::string_view text, Check check) {
  // Text that does not parse is refused in the same way as JSON of the wrong shape.
  const auto value = parseJson(text);
  return value && check(*value);
}

json::array openingRow(int row) {
  using enum Piece;
  constexpr std::array kHomeRank{ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK};
  const Color color = row < kBoardSize / 2 ? Color::BLACK : Color::WHITE;
  // Distance to the nearer edge: 0 gives officers, 1 pawns and more an empty cell. With eight
  // rows, row 6 has distance 1 and lies in the lower half, so it holds white pawns.
  const int fromEdge = std::min(row, kBoardSize - 1 - row);
  json::array cells;
  for (const Piece officer : kHomeRank) {
    const PieceCode code{color, fromEdge == 0 ? officer : PAWN};
    cells.push_back(fromEdge <= 1 ? json::value(toText(code)) : json::value(0));
  }
  return cells;
}

}  // namespace

Position openingPosition() {
  json::array placement;
  for (int row = 0; row < kBoardSize; ++row) placement.push_back(openingRow(row));
  // These texts must themselves pass checkShape, since a player may post them back unchanged. The
  // "game" member can be left out because it is optional there.
  return {json::serialize(placement), R"({"piece_list":[]})", "[[]]"};
}

void checkShape(const Position& position) {
  require(holds(position.placement, isArrayOf<isArrayOf<isCell, kBoardSize>, kBoardSize>),
          "malformed bitBoard");
  require(holds(position.specialProperties, isSpecialProperties), "malformed special_properties");
  require(holds(position.turnHistory, isHistory), "malformed turn_history");
}

}  // namespace qelvar::server
