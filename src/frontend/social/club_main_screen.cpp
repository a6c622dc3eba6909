/*
 * Shows the user's club, or the invitations and a way to register a club, as the club id stands at
 * construction. The constructor sends the request for that state, and the matching display method
 * fills the list when the answer comes. A tap arrives as a row code. The roster, registration and
 * friends rows go through `goTo`, which takes this screen down first; the profile opens without
 * that, and leaving the club asks for confirmation.
 */
#include "frontend/social/club_main_screen.h"

#include "util/text_util.h"
#include "widgets/are_you_sure_popup.h"

namespace qelvar {
namespace {

// Passed as row indices and returned in the handler. Several rows may share a code, as the
// profile's lines do with VIEW_PROFILE.
enum RowCode { NO_ACTION = -1, VIEW_PROFILE = 0, ROSTER = 3, REGISTER = 4, INVITE_FRIENDS = 5, LEAVE = 99 };

constexpr Tint kRosterTint{QColor(0x8B, 0xB8, 0xF5), 0.5};
constexpr Tint kInviteTint{QColor(0x6D, 0xD5, 0x5F), 0.5};
constexpr QColor kFreeGreen{0x3F, 0xF1, 0x0F};
constexpr int kSmallestBarType = 18;
constexpr Duration kQuestionTime = 4s;

// Wins per hundred losses. A club without a loss counts one.
qint64 efficiencyOf(const QJsonObject& club) {
  // A double, so that the division keeps its fraction: 3 wins and 2 losses give 1.5 and then 150,
  // where whole numbers would give 100. The cast drops what is left over, so 2 wins and 3 losses
  // give 66.
  const double wins = jsonToInt(club["club_wins"]);
  return static_cast<qint64>(wins / std::max(jsonToInt(club["club_losses"]), 1) * 100);
}

}  // namespace

// `inClub_` is fixed here for the life of the screen, while `CLUB_ID` in the session can still
// change.
ClubMainScreen::ClubMainScreen(FrontendModule& frontend)
    : SocialScreen(frontend, &FrontendModule::hideClubScreen), inClub_(frontend.userSession.CLUB_ID != 0) {
  createList();
  if (inClub_) {
    // The `ra` value sets this request apart from the one the club popup makes, which sends "pop"
    // with the same action.
    frontend.ask("club.php", {{"a", "club_profile"}, {"cid", frontend.userSession.CLUB_ID}, {"ra", "main"}});
  } else {
    addTitleRow("Club", NO_ACTION);
    frontend.ask("club.php", {{"a", "my_invites"}});
  }
}

void ClubMainScreen::displayProfileList(const QJsonObject& data) {
  if (!inClub_ || !beginSection()) return;
  const QJsonObject club = data["club_profile"].toObject();
  const auto text = [&](const char* key) { return jsonToText(club[key]); };

  addTitleRow("Club Profile", VIEW_PROFILE);
  TextField* name = addMenuRow(nameAndTag(club), VIEW_PROFILE)->bar->mc_header;
  // Keeps the row's own type size and changes only weight, alignment and colour. Fitting comes
  // afterwards, so that it works on the final style.
  name->setStyle(text::strong(name->style().size, Qt::AlignHCenter, theme::kHighlight));
  TextUtil::shrinkToFit(*name, kSmallestBarType);
  addMenuRow("Rank: " + text("club_placement"), VIEW_PROFILE, "trophy");
  addMenuRow("Total Members: " + text("member_count"), VIEW_PROFILE, "friends");
  addMenuRow("Wins: " + text("club_wins"), VIEW_PROFILE, "crown");
  addMenuRow("Efficiency: " + QString::number(efficiencyOf(club)), VIEW_PROFILE, "blitz");
  addMenuRow("Country: " + text("club_location"), VIEW_PROFILE, "location");
  addActionRow("Club Roster", ROSTER, "contacts", kRosterTint);
  addActionRow("Invite Friends", INVITE_FRIENDS, "user-plus", kInviteTint);
  addActionRow("Leave Club", LEAVE, "sign-out", kRedTint);
}

// In pure white, to stay legible on the light tints.
void ClubMainScreen::addActionRow(const QString& text, int code, const QString& icon, const Tint& tint) {
  BarRow* row = addMenuRow(text, code, icon);
  row->tintBar(tint);
  row->bar->mc_header->setColor(Qt::white);
  // The icon is recoloured without a test, so each action row has to be given one.
  row->widgets->find<Art>("icon")->setColor(Qt::white);
}

void ClubMainScreen::displayClubRequestsList(const QJsonObject& data) {
  if (inClub_ || !beginSection()) return;
  const QJsonArray requests = data["requests"].toArray();
  for (const QJsonValue invitation : requests) addInvitationRow(invitation.toObject());
  displayClubMenu();
  // Asks the session and not `inClub_`, since the note would be wrong for a user who has gained a
  // club since construction.
  if (requests.isEmpty() && frontendModule.userSession.CLUB_ID == 0) {
    addEmptyNote("club", "You are not in a club", "Found your own,\nor ask a friend for an invitation.");
  }
}

void ClubMainScreen::addInvitationRow(const QJsonObject& invitation) {
  // Both answers, accept and decline, send this id back as `ciid`, and the request row is made
  // with it too.
  const int inviteId = jsonToInt(invitation["club_invite_id"]);
  BarRow* row = addBarRow(BarColor::BLUE, NO_ACTION);
  row->bar->mc_header_left_align->setText(nameAndTag(invitation) + ' ' +
                                          jsonToText(invitation["club_score"]));
  addIcon(*row->widgets, "icon", "club", {BarRow::kBar.left() + 16, BarRow::kBar.center().y()}, 20);
  makeRequestRow(*row, inviteId,
                 {.script = "club.php",
                  .accept = {{"a", "accept"}, {"ciid", inviteId}},
                  .decline = {{"a", "decline"}, {"ciid", inviteId}},
                  .acceptedText = "Request Accepted!"});
  TextUtil::shrinkToFit(*row->bar->mc_header_left_align, kSmallestBarType);
}

// The home screen's stats may have brought a club while the invitations were on their way.
void ClubMainScreen::displayClubMenu() {
  if (frontendModule.userSession.CLUB_ID == 0) {
    TextField* price = addMenuRow("Register New Club", REGISTER, "plus")->bar->mc_header_right_corner;
    price->setText("FREE");
    price->setColor(kFreeGreen);
  } else {
    addMenuRow("View Club Profile", VIEW_PROFILE, "club");
    addMenuRow("Club Roster", ROSTER, "contacts");
    addMenuRow("Leave Club", LEAVE, "sign-out");
  }
}

void ClubMainScreen::handlelistItemSelected(ListRow& row) {
  switch (static_cast<RowCode>(row.index)) {
    case NO_ACTION: return;
    // No `goTo` here: the list and this screen stay in place while the profile opens.
    case VIEW_PROFILE: return frontendModule.showClubProfile(frontendModule.userSession.CLUB_ID);
    case ROSTER: return goTo(&FrontendModule::showClubMembersScreen);
    case REGISTER: return goTo(&FrontendModule::showClubRegistrationScreen);
    case INVITE_FRIENDS: return goTo(&FrontendModule::showFriendsMainScreen);
    case LEAVE: return askToLeaveClub();
  }
}

// `leave` hides this screen but does not clear `activeScreen`; the next screen overwrites that
// pointer when it is constructed.
void ClubMainScreen::goTo(void (FrontendModule::*show)()) {
  removeList();
  leave();
  std::invoke(show, frontendModule);
}

void ClubMainScreen::askToLeaveClub() {
  // A second tap on the row replaces the question, so two never stand on top of each other.
  if (confirmPopup_) confirmPopup_->destroy();
  auto* popup = add<AreYouSurePopup>();
  confirmPopup_ = popup;
  popup->mc_yes->onPress(this, [this, popup] {
    goTo(&FrontendModule::showHomeScreen);
    frontendModule.leaveClub();
    popup->destroy();
  });
  popup->mc_no->onPress(popup, [popup] { popup->fadeOut(); });
  // With no answer in 4 seconds the question fades out, and the user stays in the club.
  popup->after(kQuestionTime, &AreYouSurePopup::fadeOut);
}

}  // namespace qelvar
