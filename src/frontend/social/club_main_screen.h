// The user's club and what can be done with it; without one, the invitations and a way to found one.
#pragma once

#include "frontend/social/social_screen.h"

namespace qelvar {

class AreYouSurePopup;

class ClubMainScreen : public SocialScreen {
 public:
  explicit ClubMainScreen(FrontendModule& frontend);

  // Each is for one of the screen's two states, and does nothing in the other.
  void displayProfileList(const QJsonObject& data);
  void displayClubRequestsList(const QJsonObject& data);

 private:
  void addActionRow(const QString& text, int code, const QString& icon, const Tint& tint);
  void addInvitationRow(const QJsonObject& invitation);
  void displayClubMenu();

  void handlelistItemSelected(ListRow& row) override;
  void goTo(void (FrontendModule::*show)());
  void askToLeaveClub();

  const bool inClub_;
  QPointer<AreYouSurePopup> confirmPopup_;
};

}  // namespace qelvar
