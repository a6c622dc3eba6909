/*
 * Fills one list from two requests that run one after the other. The constructor adds the title
 * and the invite row and asks for the friend requests. displayFriendsRequestsList adds their rows
 * and only then asks for the friends, which displayFriendsList puts below them, so the order of
 * the answers is the order of the list. beginSection decides whether an answer is still wanted,
 * and a refused one adds no rows. The invite row works apart from this, with a store link, an
 * email and a text message to a contact.
 */
#include "frontend/social/friends_main_screen.h"

#include "runtime/log.h"
#include "widgets/are_you_sure_popup.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

// An index above 0 is a user id that a press on the row opens. This value keeps the invite row
// apart from those and from the request rows, which have 0.
constexpr int kInviteRow = -1;
constexpr qreal kInviteRowHeight = 120;
constexpr Duration kNoticeTime = 4s;

// Escaped, so that whatever a contact holds is read as a number and nothing else.
QUrl smsLinkTo(const QString& number) {
  // The plus sign, brackets and star stay as they are, and other special characters are escaped:
  // "+1 (5) #2" becomes "sms:+1%20(5)%20%232". fromEncoded then takes the percent signs as escapes
  // and does not escape them again.
  return QUrl::fromEncoded("sms:" + QUrl::toPercentEncoding(number, "+()*"));
}

void setBusy(Clip& button, bool busy) {
  button.setOpacity(busy ? 0.5 : 1);
  button.setTouchable(!busy);
}

}  // namespace

FriendsMainScreen::FriendsMainScreen(FrontendModule& frontend)
    : SocialScreen(frontend, &FrontendModule::hideFriendsMainScreen, "friendsmain screen") {
  listenForMyOnlineMove();
  createList();
  addTitleRow("Friends");
  addInviteRow();
  loadFriendsRequestList();
}

void FriendsMainScreen::displayFriendsRequestsList(const QJsonObject& data) {
  if (!beginSection(REQUESTS)) return;
  for (const QJsonValue request : data["requests"].toArray()) addRequestRow(request.toObject());
  // Asked for only now, so that the friends cannot arrive before the requests and end up above
  // them.
  loadFriendsList();
}

void FriendsMainScreen::displayFriendsList(const QJsonObject& data) {
  if (!beginSection(FRIENDS)) return;
  for (const BarRow* row : addPlayerRows(data["friends"].toArray())) openProfileOnPhotoPress(*row);
  // The invite row is still the last one only if neither answer brought a row, so a waiting
  // request also keeps the note away.
  if (list->rows().back()->index == kInviteRow) {
    addEmptyNote("friends", "No friends yet",
                 "Tap an opponent's photo in an online game to send a friend request.");
  }
}

void FriendsMainScreen::addInviteRow() {
  auto* row = new QCChatMenuListItemRenderer;
  row->index = kInviteRow;
  auto* ways = addPage(*row, {kOnStage.x(), 0})->add<SocialButtonGroup>();
  ways->setPos(theme::kGap, (kInviteRowHeight / metrics().unit() - SocialButtonGroup::kSize.height()) / 4);
  row->setItemHeight(kInviteRowHeight);
  list->addListItem(row);
  row->offPress(row);  // the buttons show their own presses

  ways->mc_copy_paste_button->onPress(this, [this] { copyStoreLink(); });
  ways->mc_email_button->onPress(this, [this] { inviteByEmail(); });
  ways->mc_contact_button->onPress(this, [this, ways] { inviteContact(*ways->mc_contact_button); });
}

void FriendsMainScreen::addRequestRow(const QJsonObject& request) {
  const int sender = jsonToInt(request["user_id"]);
  // With index 0 a press on the row itself opens nothing. The profile opens from the photo
  // instead.
  BarRow* row = addPlayerRow(BarColor::BLUE, 0, sender, jsonToText(request["username"]));
  openProfileOnPhotoPress(*row);
  makeRequestRow(*row, sender,
                 {.script = "friend_handle_request.php",
                  .accept = {{"uid", sender}, {"a", "accept"}},
                  .decline = {{"uid", sender}, {"a", "decline"}},
                  .acceptedText = "Friend Request Accepted!"});
}

void FriendsMainScreen::openProfileOnPhotoPress(const BarRow& row) {
  // Relies on the name that addPlayerRow gives the photo. The user id is read from the photo when
  // it is pressed, so the row's index plays no part and request rows can use this too.
  auto* photo = row.find<DynamicProfilePhoto>("photo");
  photo->onPress(this, [this, photo] { frontendModule.showUserProfile(photo->user_id); });
}

void FriendsMainScreen::handlelistItemSelected(ListRow& row) {
  if (row.index > 0) frontendModule.showUserProfile(row.index);
}

void FriendsMainScreen::copyStoreLink() {
  frontendModule.services().sharing.copyText(frontendModule.build.storeLink);
  auto* notice = add<AreYouSurePopup>();
  notice->makeNotice("Qelvar Chess App Store link copied to Clipboard.");
  // The press and the timer below both belong to the notice, not to the screen.
  notice->mc_yes->onPress(notice, [notice] { notice->destroy(); });
  notice->after(kNoticeTime, &AreYouSurePopup::fadeOut);
}

void FriendsMainScreen::inviteByEmail() {
  frontendModule.services().sharing.openLink(QUrl("mailto:?subject=Come play Qelvar Chess with me!"));
}

// The button owns the service's answers, since it goes when the screen closes.
void FriendsMainScreen::inviteContact(Clip& button) {
  Contacts& contacts = frontendModule.services().contacts;
  if (!contacts.isSupported()) return;
  setBusy(button, true);
  contacts.requestList({&button, [this, &button] { showContactPicker(button); }},
                       {&button, [](const QString& message) { debugLog("No contacts: " + message); }});
}

void FriendsMainScreen::showContactPicker(Clip& button) {
  const Services& services = frontendModule.services();
  const auto writeToFirst = [&services](const std::vector<Contact>& picked) {
    // Only the first number of the first contact is used. An empty choice, or a contact without a
    // number, opens nothing.
    if (picked.empty() || picked.front().phoneNumbers.isEmpty()) return;
    services.sharing.openLink(smsLinkTo(picked.front().phoneNumbers.first()));
  };
  services.contacts.showPicker({&button, writeToFirst});
  // Done here and not in writeToFirst, so that the button comes back even if nobody is picked.
  setBusy(button, false);
}

}  // namespace qelvar
