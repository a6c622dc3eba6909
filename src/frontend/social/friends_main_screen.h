// The user's friends, the requests of those who want to be, and three ways to invite somebody to the app.
#pragma once

#include "frontend/social/social_screen.h"

namespace qelvar {

class FriendsMainScreen : public SocialScreen {
 public:
  explicit FriendsMainScreen(FrontendModule& frontend);

  void displayFriendsRequestsList(const QJsonObject& data);
  void displayFriendsList(const QJsonObject& data);

 private:
  enum Section { REQUESTS, FRIENDS };

  void loadFriendsRequestList() { frontendModule.ask("friend_requests.php"); }
  void loadFriendsList() { frontendModule.ask("friends.php"); }
  void addInviteRow();
  void addRequestRow(const QJsonObject& request);
  void openProfileOnPhotoPress(const BarRow& row);
  void handlelistItemSelected(ListRow& row) override;

  void copyStoreLink();
  void inviteByEmail();
  void inviteContact(Clip& button);
  void showContactPicker(Clip& button);
};

}  // namespace qelvar
