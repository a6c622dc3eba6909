// The words of the frontend service's answers.
#pragma once

#include "enums/enum_text.h"

namespace qelvar {

// The spelling of SESSIOIN_EXPIRED is confined to the code; what travels is "session_expired".
enum class ResponseStatus { SUCCESS, SESSIOIN_EXPIRED, ERROR };

constexpr auto textsOf(ResponseStatus) {
  using enum ResponseStatus;
  return std::to_array<EnumText<ResponseStatus>>(
      {{SUCCESS, "success"}, {SESSIOIN_EXPIRED, "session_expired"}, {ERROR, "error"}});
}

enum class ResponseCommand {
  ACTIVE_GAMES,
  FIND_GAME,
  // Travels as the single letter "n".
  NOTIFICATION,
  GAME_INFO,
  LOAD_GAME,
  PROFILE,
  RANKINGS,
  FRIENDS,
  FRIENDS_REQUESTS,
  MY_INVITES,
  // Shortened in its text to "club_reg", unlike the other two club commands.
  CLUB_REGISTRATION,
  CLUB_PROFILE,
  CLUB_MEMBERS,
  RANK,
  MY_GAME_REQUESTS,
  COINS_REQUESTS,
  GET_KIT
};

constexpr auto textsOf(ResponseCommand) {
  using enum ResponseCommand;
  // The texts mix camel case, snake case and abbreviations, and fromText compares them whole.
  // Tidying one up would make that answer unknown. The order of the entries does not matter,
  // because lookup compares values and not positions.
  return std::to_array<EnumText<ResponseCommand>>({
      {ACTIVE_GAMES, "activeGames"},
      {FIND_GAME, "findGame"},
      {NOTIFICATION, "n"},
      {GAME_INFO, "gameInfo"},
      {LOAD_GAME, "loadGame"},
      {PROFILE, "profile"},
      {RANKINGS, "rankings"},
      {FRIENDS, "friends"},
      {FRIENDS_REQUESTS, "friend_requests"},
      {MY_INVITES, "my_invites"},
      {CLUB_REGISTRATION, "club_reg"},
      {CLUB_PROFILE, "club_profile"},
      {CLUB_MEMBERS, "club_members"},
      {RANK, "rank"},
      {MY_GAME_REQUESTS, "my_game_requests"},
      {COINS_REQUESTS, "coins_req"},
      {GET_KIT, "get_kit"},
  });
}

// The events of the notification poll, and the kinds of home notification. Misspellings are on the wire.
enum class NotificationEventName {
  GAME_UPDATE,
  // This event and the next share their texts with ActionRequestType.
  DRAW_REQUEST,
  TAKE_BACK_MOVE_REQUEST,
  MATCH_RESIGN,
  YOUR_MOVE,
  NEW_FRIEND_REQUEST,
  FRIEND_REQUEST_ACCEPTED,
  NEW_CLUB_INVITE,
  YOU_WON,
  YOU_LOST,
  DRAW,
  LEVEL_UP,
  TUTORIAL_PROMPT,
  NEW_24_GAME,
  // Its text is "new_bltiz_game". Correcting the spelling on this side alone would stop the event
  // from being recognised.
  NEW_BLITZ_GAME,
  PRACTICE_MODE_PROMPT
};

constexpr auto textsOf(NotificationEventName) {
  using enum NotificationEventName;
  // An event name that has no entry here gives nullopt from fromText, so a new event needs both a
  // value above and a line in this table.
  return std::to_array<EnumText<NotificationEventName>>({
      {GAME_UPDATE, "game_update"},
      {DRAW_REQUEST, "draw_request"},
      {TAKE_BACK_MOVE_REQUEST, "take_back_move_request"},
      {MATCH_RESIGN, "match_resign"},
      {YOUR_MOVE, "your_move"},
      {NEW_FRIEND_REQUEST, "new_friend_request"},
      {FRIEND_REQUEST_ACCEPTED, "friend_request_accepted"},
      {NEW_CLUB_INVITE, "new_club_invite"},
      {YOU_WON, "you_won"},
      {YOU_LOST, "you_lost"},
      {DRAW, "draw"},
      {LEVEL_UP, "level_up"},
      {TUTORIAL_PROMPT, "tutorial_prompt"},
      {NEW_24_GAME, "new_24_game"},
      {NEW_BLITZ_GAME, "new_bltiz_game"},
      {PRACTICE_MODE_PROMPT, "practice_mode_prompt"},
  });
}

}  // namespace qelvar
