// Opening the social screens and popups, and changing the user's club.

#include "frontend/frontend_module.h"
#include "frontend/social/club_main_screen.h"
#include "frontend/social/club_members_screen.h"
#include "frontend/social/club_profile_screen.h"
#include "frontend/social/club_registration_screen.h"
#include "frontend/social/flag_screen.h"
#include "frontend/social/friends_main_screen.h"
#include "frontend/social/rankings_screen.h"
#include "frontend/social/user_profile_screen.h"

namespace qelvar {

// The field passed in is all that tells presentScreen which screen is meant.
void FrontendModule::showRankingsScreen() { presentScreen(rankingsScreen); }
void FrontendModule::showFriendsMainScreen() { presentScreen(friendsMainScreen); }
void FrontendModule::showClubScreen() { presentScreen(clubScreen); }
void FrontendModule::showClubRegistrationScreen() { presentScreen(clubRegistrationScreen); }
void FrontendModule::showClubMembersScreen() { presentScreen(clubMembersScreen); }
void FrontendModule::showFlagScreen() { present(flagScreenModule, {}); }

// Each of the two popups registers itself in its field, which owns it until it shows.
void FrontendModule::showUserProfile(int userId) { new UserProfileScreen(userId, *this); }
void FrontendModule::showClubProfile(int clubId) { new ClubProfileScreen(clubId, *this); }

// The last one raised ends on top: the user's profile lies above the club's, and that above the
// flags. Overlays that are not open are skipped.
void FrontendModule::keepOverlaysOnTop() {
  if (flagScreenModule) flagScreenModule->raise();
  if (clubProfileScreen) clubProfileScreen->raise();
  if (profilePopupScreen) profilePopupScreen->raise();
}

// The popups are closed through their own destroy() and not by emptying the fields from here,
// since UserProfileScreen also resets its photo there.
void FrontendModule::closeOverlays() {
  hideFlagScreen();
  if (clubProfileScreen) clubProfileScreen->destroy();
  if (profilePopupScreen) profilePopupScreen->destroy();
}

// Sets the club and notes how many requests had been made by then, which draws a line between
// those from before the change and those after it. Changes of club should therefore go through
// here and not straight to CLUB_ID.
void FrontendModule::setClub(int clubId) {
  userSession.CLUB_ID = clubId;
  lastRequestBeforeClubChange_ = requestsMade_;
}

void FrontendModule::leaveClub() {
  // The user's id is kept from the time of the request. If another user is signed in when the
  // answer comes, that user's club stays as it is.
  const auto forgetClub = [this, leaver = userSession.USER_ID](RequestOutcome outcome) {
    // 0 stands for no club, and a failed request leaves the membership as it was.
    if (outcome == RequestOutcome::SUCCESS && leaver == userSession.USER_ID) setClub(0);
  };
  ask("club.php", {{"a", "leave"}, {"cid", userSession.CLUB_ID}}, {this, forgetClub});
}

}  // namespace qelvar
