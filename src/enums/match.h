// The kinds of match, and the words that describe what happens in one.
#pragma once

#include "enums/enum_text.h"

namespace qelvar {

// The underscore in _24 is there because a C++ name cannot begin with a digit; its text is plain
// "24".
enum class GameMode { CLASSIC, BLITZ, _24, QELVARPAWN, LAB };

// The argument only selects the overload: kTexts calls textsOf(Enum{}) and ignores the value. The
// function must stay in the enumeration's namespace to be found.
constexpr auto textsOf(GameMode) {
  using enum GameMode;
  return std::to_array<EnumText<GameMode>>({
      {CLASSIC, "classic"},
      {BLITZ, "blitz"},
      {_24, "24"},
      {QELVARPAWN, "qelvarpawn"},
      {LAB, "lab"},
  });
}

enum class NetworkGameMode { ONLINE, OFFLINE, CPU };

constexpr auto textsOf(NetworkGameMode) {
  using enum NetworkGameMode;
  // Matching is exact, so "Online" finds nothing.
  return std::to_array<EnumText<NetworkGameMode>>({{ONLINE, "online"}, {OFFLINE, "offline"}, {CPU, "cpu"}});
}

enum class GameOverType { RESIGN, DRAW, CHECKMATE, TIME_EXPIRED };

constexpr auto textsOf(GameOverType) {
  using enum GameOverType;
  // A value left out of such a table still compiles, but toText then returns empty text for it.
  return std::to_array<EnumText<GameOverType>>(
      {{RESIGN, "resign"}, {DRAW, "draw"}, {CHECKMATE, "checkmate"}, {TIME_EXPIRED, "time_expired"}});
}

enum class TurnHistoryActionType { MOVE, CAPTURE, NEW_PIECE };

constexpr auto textsOf(TurnHistoryActionType) {
  using enum TurnHistoryActionType;
  // Stored histories hold these words. Changing one would leave old actions without a kind, and
  // isWellFormed would refuse them.
  return std::to_array<EnumText<TurnHistoryActionType>>(
      {{MOVE, "move"}, {CAPTURE, "capture"}, {NEW_PIECE, "new_piece"}});
}

enum class LabType { MOVEMENT_TEST, ATTACK_TEST };

constexpr auto textsOf(LabType) {
  using enum LabType;
  return std::to_array<EnumText<LabType>>({{MOVEMENT_TEST, "movement_test"}, {ATTACK_TEST, "attack_test"}});
}

// What a highlighted target square stands for.
enum class BitboardType { MOVE, ATTACK };

constexpr auto textsOf(BitboardType) {
  using enum BitboardType;
  return std::to_array<EnumText<BitboardType>>({{MOVE, "move"}, {ATTACK, "attack"}});
}

enum class ActionRequestType { DRAW_REQUEST, TAKE_BACK_MOVE_REQUEST };

constexpr auto textsOf(ActionRequestType) {
  using enum ActionRequestType;
  // The notification events for a draw and a take-back use the same two words, so keep both tables
  // in step.
  return std::to_array<EnumText<ActionRequestType>>(
      {{DRAW_REQUEST, "draw_request"}, {TAKE_BACK_MOVE_REQUEST, "take_back_move_request"}});
}

}  // namespace qelvar
