// The popup with a player's profile, and with what the user can ask of that player.
#pragma once

#include "frontend/frontend_module.h"
#include "vo/profile_data_vo.h"

namespace qelvar {

class UserProfileScreen : public Clip {
 public:
  // Takes the place of the earlier popup in `profilePopupScreen`, and shows once its answer has come.
  UserProfileScreen(int userId, FrontendModule& frontend);

  void loadProfile(const ProfileDataVO& profile);
  void destroy();

  const int profile_user_id;

  Clip* view = nullptr;
  TextField* mc_username = nullptr;
  TextField* mc_wins = nullptr;
  TextField* mc_losses = nullptr;
  TextField* mc_skill_rating = nullptr;
  Clip* mc_close_button = nullptr;
  Clip* mc_send_request_button = nullptr;
  Clip* mc_send_game_request_button = nullptr;
  Clip* mc_send_club_invite = nullptr;
  Clip* mc_game_request_panel = nullptr;
  Clip* request_game_button = nullptr;
  Clip* photo_holder = nullptr;
  Box* card = nullptr;

 private:
  void offerActions(const ProfileDataVO& profile);
  void fitCard();
  Clip& toggleOf(GameMode mode) const;
  void choose(GameMode mode);

  void sendFriendRequest();
  void sendClubInvite();
  void openGameRequestPanel();
  void sendGameRequest();

  FrontendModule& frontendModule_;
  GameMode mode_ = GameMode::CLASSIC;
  DynamicProfilePhoto* photo_ = nullptr;
};

}  // namespace qelvar
