// The popup with a club's public profile.
#pragma once

#include "frontend/frontend_module.h"

namespace qelvar {

class ClubProfileScreen : public Clip {
 public:
  // Takes the place of the earlier popup in `clubProfileScreen`, and shows once its answer has come.
  ClubProfileScreen(int clubId, FrontendModule& frontend);

  void displayProfile(const QJsonObject& data);
  void destroy();

  const int club_id;

  Clip* view = nullptr;
  TextField* mc_club_name = nullptr;
  TextField* mc_club_tag = nullptr;
  TextField* mc_member_count = nullptr;
  TextField* mc_club_score = nullptr;
  TextField* mc_club_wins = nullptr;
  TextField* mc_location = nullptr;
  TextField* mc_top_members_list = nullptr;
  Clip* mc_close_button = nullptr;

 private:
  FrontendModule& frontendModule_;
};

}  // namespace qelvar
