// The roster of the user's own club.
#pragma once

#include "frontend/social/social_screen.h"

namespace qelvar {

class ClubMembersScreen : public SocialScreen {
 public:
  explicit ClubMembersScreen(FrontendModule& frontend);

  void displayMembers(const QJsonObject& data);

 private:
  void handlelistItemSelected(ListRow& row) override;
};

}  // namespace qelvar
