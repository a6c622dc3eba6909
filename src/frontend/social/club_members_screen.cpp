/*
 * Asks the server for the club's members and lists them when they arrive. A tap on a member opens
 * that user's profile, and Back returns to the club screen.
 */
#include "frontend/social/club_members_screen.h"

namespace qelvar {
namespace {

constexpr int kBackRow = 0;

}  // namespace

ClubMembersScreen::ClubMembersScreen(FrontendModule& frontend)
    : SocialScreen(frontend, &FrontendModule::hideClubMembersScreen) {
  createList();
  addBackRow("Back", kBackRow);
  frontend.ask("club.php", {{"a", "club_members"}});
}

void ClubMembersScreen::displayMembers(const QJsonObject& data) {
  if (!beginSection()) return;
  if (addPlayerRows(data["members"].toArray()).size() == 1) {
    addEmptyNote("user-plus", "Room for more", "Open a friend's profile to invite them to your club.");
  }
}

void ClubMembersScreen::handlelistItemSelected(ListRow& row) {
  // Player rows have the user's id as index, so 0 is free for Back.
  if (row.index > 0) return frontendModule.showUserProfile(row.index);
  if (row.index != kBackRow) return;
  removeList();
  leave();
  frontendModule.showClubScreen();
}

}  // namespace qelvar
