// Opening the social screens.

#include "frontend/frontend_module.h"

namespace qelvar {

void FrontendModule::showRankingsScreen() {}
void FrontendModule::showFriendsMainScreen() {}
void FrontendModule::showClubScreen() {}
void FrontendModule::showClubRegistrationScreen() {}
void FrontendModule::showClubMembersScreen() {}
void FrontendModule::showFlagScreen() {}
void FrontendModule::showUserProfile(int /*userId*/) {}
void FrontendModule::editProfilePicture() {}
void FrontendModule::onCaptureComplete(const QString& /*path*/) {}

}  // namespace qelvar
