/*
 * Fetches a club's profile and shows it as a popup. The constructor builds the view, puts itself
 * in place of any popup the frontend still holds and sends the request. The popup joins the
 * display only in `displayProfile`, once its texts are filled in.
 */
#include "frontend/social/club_profile_screen.h"

#include "frontend/social/social_screen.h"
#include "frontend/views/social_views.h"
#include "util/text_util.h"

namespace qelvar {
namespace {

constexpr int kSmallestType = 14;

QString numberedLines(const QJsonArray& members) {
  QString lines;
  // Numbers follow the order received, starting at 1, and each line ends in a line break. An empty
  // array gives an empty text.
  for (int place = 1; const QJsonValue member : members) {
    lines += QString::number(place++) + ". " + nameAndRating(member.toObject()) + '\n';
  }
  return lines;
}

}  // namespace

ClubProfileScreen::ClubProfileScreen(int clubId, FrontendModule& frontend)
    : club_id(clubId), frontendModule_(frontend) {
  view = buildLayout<ClubProfileScreenAndroidView, ClubProfileScreeniOSView>(
      *this, QELVAR_SLOTS(mc_club_name, mc_club_tag, mc_member_count, mc_club_score, mc_club_wins,
                          mc_location, mc_top_members_list, mc_close_button));
  setName("club_popup");
  // Must come before `keep`: `destroy` works only on the popup that the frontend holds at the
  // time.
  if (frontend.clubProfileScreen) frontend.clubProfileScreen->destroy();
  frontend.clubProfileScreen.keep(this);
  frontend.ask("club.php", {{"a", "club_profile"}, {"cid", club_id}, {"ra", "pop"}});
  mc_close_button->onPress(this, [this] { destroy(); });
}

void ClubProfileScreen::displayProfile(const QJsonObject& data) {
  const QJsonObject club = data["club_profile"].toObject();
  const auto text = [&](const char* key) { return jsonToText(club[key]); };
  mc_club_name->setText(text("club_name"));
  mc_club_tag->setText('[' + text("club_tag") + ']');
  mc_member_count->setText(text("member_count"));
  mc_club_score->setText(text("club_score"));
  mc_club_wins->setText(text("club_wins"));
  mc_location->setText("Established in " + text("club_location"));
  mc_top_members_list->setText(numberedLines(club["top_members"].toArray()));
  for (TextField* names : {mc_club_name, mc_top_members_list}) TextUtil::shrinkToFit(*names, kSmallestType);
  frontendModule_.addChild(this);
}

void ClubProfileScreen::destroy() {
  // The test stops a popup that has been replaced from dropping its successor.
  if (frontendModule_.clubProfileScreen.get() == this) frontendModule_.clubProfileScreen.drop();
}

}  // namespace qelvar
