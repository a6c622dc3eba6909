/*
 * Runs the popup with one player's profile and the actions open to the viewer. The constructor
 * builds the view, replaces any earlier popup and asks for the profile, but the popup joins the
 * stage only in loadProfile. That method can run more than once: each run renews the texts and
 * offers, while buttons already used stay away. A friend request or club invite withdraws its own
 * button, and a game request first opens a panel to choose the mode and then closes the popup.
 */
#include "frontend/social/user_profile_screen.h"

#include "frontend/lobby/online_modes.h"
#include "frontend/views/social_views.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar {
namespace {

constexpr int kPlainFrame = 1;
constexpr int kChosenFrame = 2;

// A popup also gets the answers that earlier ones asked for, and none of them brings back a withdrawn button.
void withdraw(Clip& button) {
  button.hide();
  // Being untouchable is also the lasting mark of a withdrawn button: offer() reads it and keeps
  // the button hidden whatever the profile says.
  button.setTouchable(false);
}

void offer(Clip& button, bool offered) { button.setVisible(offered && button.isTouchable()); }

}  // namespace

UserProfileScreen::UserProfileScreen(int userId, FrontendModule& frontend)
    : profile_user_id(userId), frontendModule_(frontend) {
  view = buildLayout<UserProfileScreenAndroidView, UserProfileScreeniOSView>(
      *this, QELVAR_SLOTS(mc_username, mc_wins, mc_losses, mc_skill_rating, mc_close_button,
                          mc_send_request_button, mc_send_game_request_button, mc_send_club_invite,
                          mc_game_request_panel, request_game_button, photo_holder, card));
  view->setPos(userProfileViewPosition());
  setName("profile_popup");
  // The earlier popup has to go before keep(), because destroy() does nothing unless the field
  // still holds the popup it is called on.
  if (frontend.profilePopupScreen) frontend.profilePopupScreen->destroy();
  frontend.profilePopupScreen.keep(this);
  frontend.ask("profile.php", {{"pid", profile_user_id}});

  mc_close_button->onPress(this, [this] { destroy(); });
  mc_send_request_button->onPress(this, [this] { sendFriendRequest(); });
  mc_send_club_invite->onPress(this, [this] { sendClubInvite(); });
  mc_send_game_request_button->onPress(this, [this] { openGameRequestPanel(); });
  request_game_button->onPress(this, [this] { sendGameRequest(); });
  for (const OnlineMode& online : kOnlineModes) {
    toggleOf(online.mode).onPress(this, [this, mode = online.mode] { choose(mode); });
  }
}

void UserProfileScreen::loadProfile(const ProfileDataVO& profile) {
  mc_username->setText(profile.username);
  mc_wins->setText(profile.match_wins);
  mc_losses->setText(profile.match_losses);
  mc_skill_rating->setText(profile.skill_rating);
  offerActions(profile);
  // Added only after the texts and buttons are set, so that the popup does not appear half filled.
  frontendModule_.addChild(this);

  // A repeated answer keeps the photo that is already there and does not add a second one.
  if (photo_) return;
  photo_ = photo_holder->add<DynamicProfilePhoto>(frontendModule_.services());
  photo_->init(profile_user_id);
}

void UserProfileScreen::destroy() {
  // A popup that the field no longer holds was dropped or replaced before, and must not take its
  // successor down with it.
  if (frontendModule_.profilePopupScreen.get() != this) return;
  // Comes before drop(), after which this object may be gone and none of its fields can be used.
  if (photo_) photo_->reset();
  frontendModule_.profilePopupScreen.drop();
}

void UserProfileScreen::offerActions(const ProfileDataVO& profile) {
  const UserSessionVO& viewer = frontendModule_.userSession;
  const bool isOther = profile_user_id != viewer.USER_ID;
  // At most one of these two buttons shows. Any value of friend_ other than "no" and "yes" offers
  // neither.
  offer(*mc_send_request_button, isOther && profile.friend_ == "no");
  offer(*mc_send_game_request_button, isOther && profile.friend_ == "yes");
  // The viewer needs a club that the player is not in: with the viewer in club 7, a player in 7
  // gets no button, but one in 9 or in none does.
  offer(*mc_send_club_invite, isOther && viewer.CLUB_ID != 0 && jsonToInt(profile.club_id) != viewer.CLUB_ID);

  // Placed once: a button that moved up into the place of a pressed one would catch a double tap.
  const bool isSecond = mc_send_request_button->isVisible() || mc_send_game_request_button->isVisible();
  // Takes the first place if it is free, and otherwise goes one button and one gap lower.
  mc_send_club_invite->setY(mc_send_request_button->y() +
                            (isSecond ? theme::kButtonHeight + theme::kGap : 0));
  fitCard();
}

void UserProfileScreen::fitCard() {
  // Starts at the panel's top edge, so the card reaches at least that far with no action on view.
  // Each visible clip can push the foot down: one at y 300 with its bottom at 40 and a gap of 10
  // gives 300 + 40 + 20 = 360. The card's own y is then taken off to get its height.
  qreal foot = mc_game_request_panel->y();
  for (const Clip* action :
       {mc_send_request_button, mc_send_game_request_button, mc_send_club_invite, mc_game_request_panel}) {
    if (action->isVisible()) foot = std::max(foot, action->y() + action->bounds().bottom() + 2 * theme::kGap);
  }
  setCardHeight(*card, foot - card->y());
}

void UserProfileScreen::sendFriendRequest() {
  frontendModule_.post("friend_send_request.php", {{"uid", profile_user_id}});
  // Withdrawn without waiting for an answer, so that a second press cannot send the request again.
  withdraw(*mc_send_request_button);
  fitCard();
}

void UserProfileScreen::sendClubInvite() {
  frontendModule_.post("club.php", {{"uid", profile_user_id},
                                    {"a", "invite"},
                                    {"cid", frontendModule_.userSession.CLUB_ID},
                                    {"rid", profile_user_id}});
  withdraw(*mc_send_club_invite);
  fitCard();
}

void UserProfileScreen::openGameRequestPanel() {
  // The buttons are withdrawn and not just hidden, as a profile answer that comes later would
  // otherwise show them again beside the panel.
  for (Clip* button : {mc_send_request_button, mc_send_game_request_button, mc_send_club_invite}) {
    withdraw(*button);
  }
  mc_game_request_panel->show();
  // Gives the panel a first choice, so that the toggles agree with mode_ before anything is
  // pressed.
  choose(GameMode::CLASSIC);
  fitCard();
}

// Finds the toggle by a name made from the mode's text. The result is used without a test, so the
// panel must hold a toggle for each mode in kOnlineModes.
Clip& UserProfileScreen::toggleOf(GameMode mode) const {
  return *mc_game_request_panel->find("option_" + toQText(mode) + "_mode");
}

void UserProfileScreen::choose(GameMode mode) {
  mode_ = mode;
  // Goes through all the modes, so that the toggle chosen before returns to its plain frame.
  for (const OnlineMode& online : kOnlineModes) {
    toggleOf(online.mode).gotoFrame(online.mode == mode ? kChosenFrame : kPlainFrame);
  }
}

void UserProfileScreen::sendGameRequest() {
  // The fields are read before destroy(), which ends the popup that holds them.
  frontendModule_.post("game_requests.php", gameRequestFields(profile_user_id, mode_));
  destroy();
}

}  // namespace qelvar
