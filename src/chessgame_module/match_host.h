// All that a match knows of the app around it. The root controller implements it.
#pragma once

#include "chessgame_module/vo/game_session_vo.h"
#include "enums/settings.h"
#include "runtime/services.h"
#include "vo/user_session_vo.h"

namespace qelvar {

class ChessBoardUIView;

// The user's settings, which last for one run.
struct UserSettings {
  bool SETTINGS_SOUND = true;
  bool SETTINGS_MOVES = true;
  bool SETTINGS_ANIM = false;
  int SETTINGS_CPU_DIFFICULTY = 4;
  KitType SETTINGS_CURRENT_KIT = KitType::DEFAULT;
  NotationType SETTINGS_NOTATION_TYPE = NotationType::FIGURINE;
  bool SETTINGS_DEPLOY_POPUP_ACTIVE = true;
};

class InMatchSidebar {
 public:
  // Makes the match screen's menu icon open the sidebar, where it asked to resign.
  virtual void activateMenuIcon() = 0;

 protected:
  ~InMatchSidebar() = default;
};

// To drop a match, the host calls its `cleanupGame` and removes it.
class MatchHost {
 public:
  virtual const Services& services() const = 0;
  virtual const UserSessionVO& user() const = 0;
  virtual UserSettings& settings() = 0;
  virtual void vibrate(int duration, const std::vector<int>& vibArray = {}, int repeat = -1) = 0;

  // --- Over the match ---

  // Makes the sidebar of a match, adds it to `screen` 50 below its origin, and wires the screen's menu icon.
  // The match is still being built: only its `session` and the screen are ready.
  virtual InMatchSidebar* addInMatchSidebar(ChessBoardUIView& screen) = 0;
  virtual void onSettingsTap() = 0;
  virtual void showUserProfile(int userId) = 0;
  virtual void showRewardVideo() = 0;

  // --- Away from the match: each of these drops it ---

  virtual void onHomeIconTap() = 0;
  virtual void startMatch(GameSessionVO session) = 0;
  virtual void startOnlineSearch() = 0;
  // Asks for the game, and shows the games screen with a notice.
  virtual void requestRematch(int opponentId, std::optional<GameMode> mode) = 0;

  // --- Requests, which outlive the match. The host puts `usid` before the fields. ---

  // To "submit_game_update.php", until it is answered or a later update of that game replaces it.
  virtual void postGameUpdate(int gameId, const Form& fields) = 0;
  // To a script of the frontend service, once; the answer is not read.
  virtual void post(const QString& script, const Form& fields) = 0;

 protected:
  ~MatchHost() = default;
};

}  // namespace qelvar
