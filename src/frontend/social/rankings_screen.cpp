/*
 * Shows the players or the clubs in one list, both from a single answer. displayRankings keeps the
 * two arrays and the period and then draws the players. The icon in the title leads from either
 * view to the other, and the players' view also has a row at its end that does so. Each view
 * begins with beginView, which empties the list and builds the title anew, so a switch needs no
 * further request.
 */
#include "frontend/social/rankings_screen.h"

#include "util/text_util.h"
#include "widgets/rank_icon.h"

namespace qelvar {
namespace {

// Below 0, so that handlelistItemSelected passes over this row. Its bar has a press handler of its
// own.
constexpr int kClubSwitchRow = -77;
constexpr int kClubsFrame = 1;
constexpr int kPlayersFrame = 2;
constexpr qreal kMiddle = BarRow::kBar.center().y();
constexpr qreal kBadgeSize = 36;
constexpr qreal kWidestClubText = 375;

}  // namespace

ClubRankingsIcon::ClubRankingsIcon() {
  setName("club_rankings_icon");
  add<Box>(centredAt({}, kSize, kSize), theme::kBlue, kSize / 2);
  // One frame for each icon, in this order: kClubsFrame and kPlayersFrame count on the club being
  // first.
  for (const char* icon : {"club", "user"}) addIcon(*addFrame(), "icon", icon, {}, 22, Qt::white);
}

RankingsScreen::RankingsScreen(FrontendModule& frontend)
    : SocialScreen(frontend, &FrontendModule::hideRankingsScreen, "rankings screen") {
  listenForMyOnlineMove();
  createList();
  addTitleRow("Rankings");
  loadRankings();
}

void RankingsScreen::displayRankings(const QJsonObject& data) {
  if (!isOnStage()) return;
  if (beginSection()) {
    rankings_ = data["rankings"].toArray();
    clubRankings_ = data["club_rankings"].toArray();
    rankingPeriod_ = jsonToText(data["ranking_period"]);
  }
  displayPlayerRankings();
}

void RankingsScreen::displayPlayerRankings() {
  // The icon shows where a press leads and not what is on view, hence the clubs' frame above the
  // players.
  beginView(kClubsFrame, &RankingsScreen::displayClubRankings);
  for (int position = 0; const QJsonValue player : std::as_const(rankings_)) {
    addRankedPlayerRow(player.toObject(), position++);
  }
  addClubSwitchRow();
  if (rankings_.isEmpty()) {
    addEmptyNote("trophy", "Nobody is ranked yet", "Win online games to get to the top.");
  }
}

void RankingsScreen::displayClubRankings() {
  beginView(kPlayersFrame, &RankingsScreen::displayPlayerRankings);
  for (int position = 0; const QJsonValue club : std::as_const(clubRankings_)) {
    addClubRow(club.toObject(), position++);
  }
  if (clubRankings_.isEmpty()) addEmptyNote("club", "No clubs yet", "Be the first to found one.");
}

// `otherView` is the method that the title's icon calls. Each view names the other one here, so no
// field has to remember which of them is open.
void RankingsScreen::beginView(int iconFrame, void (RankingsScreen::*otherView)()) {
  constexpr qreal kRoomBesideTitle = 180;
  list->removeListItems(false);
  BarRow* title = addTitleRow("Rankings");
  TextField* period = title->bar->mc_header_left_align;
  period->setText(rankingPeriod_);
  period->setStyle(text::quiet(20));
  period->setWidth(kRoomBesideTitle);

  auto* icon = title->widgets->add<ClubRankingsIcon>();
  icon->setPos(BarRow::kBar.right() - 28, kMiddle);
  icon->gotoFrame(iconFrame);
  icon->onPress(this, [this, otherView] { (this->*otherView)(); });
}

void RankingsScreen::addRankedPlayerRow(const QJsonObject& player, int position) {
  // The index is 0 and not the player's id, because handlelistItemSelected would take an id for
  // that of a club.
  BarRow* row = addPlayerRow(alternatingBar(position), 0, jsonToInt(player["user_id"]),
                             jsonToText(player["username"]) + "  ");
  // Keeps 36 - 6 = 30 units at the right end free for the badge, so that the rating does not run
  // under it.
  row->reserveRightEnd(kBadgeSize - 6);
  row->bar->mc_header_right_corner->setText(jsonToText(player["skill_rating"]));

  auto* badge = row->widgets->add<RankIcon>(jsonToInt(player["level"]));
  badge->setName("badge");
  // Brings the icon from its own size to kBadgeSize, whatever RankIcon::kSize is.
  badge->setScale(kBadgeSize / RankIcon::kSize);
  // Half the badge's size comes off the middle, as the position is that of its upper edge. A
  // ClubRankingsIcon is drawn around its origin and goes to kMiddle as it is.
  badge->setPos(BarRow::kBar.right() - kBadgeSize - theme::kGap / 2, kMiddle - kBadgeSize / 2);
}

void RankingsScreen::addClubSwitchRow() {
  BarRow* row = addBarRow(BarColor::BLUE, kClubSwitchRow);
  row->bar->mc_header_left_align->setText(QString(16, ' ') + "View Club Rankings");
  addIcon(*row->widgets, "icon", "club", {BarRow::kBar.left() + 88, kMiddle});
  addIcon(*row->widgets, "arrow", "chevron-right", {BarRow::kBar.right() - 28, kMiddle});
  row->bar->onPress(this, [this] { displayClubRankings(); });
}

void RankingsScreen::addClubRow(const QJsonObject& club, int position) {
  constexpr qreal kIconScale = 0.8;
  const auto text = [&](const char* key) { return TextUtil::isolated(jsonToText(club[key])); };
  BarRow* row = addBarRow(alternatingBar(position), jsonToInt(club["club_id"]));
  // The disc is 36 wide and shown at 0.8, so 28.8 units are kept free for it.
  row->reserveRightEnd(kIconScale * ClubRankingsIcon::kSize);
  row->bar->mc_header_right_corner->setText(text("club_member_count") + "  W: " + text("club_wins"));

  TextField* name = row->bar->mc_header_left_align;
  // Positions count from 0 and places from 1: the first club, with tag RKS and name Rooks, reads
  // "1. [RKS] Rooks".
  name->setText(QString::number(position + 1) + ". [" + text("club_tag") + "] " + text("club_name"));
  // The smaller width wins: a field 300 wide cuts the text at 300, and one 400 wide at 375.
  TextUtil::truncateText(name, std::min(kWidestClubText, name->rect().width()));
  // Marks the club that the user is in.
  if (row->index == frontendModule.userSession.CLUB_ID) name->setColor(theme::kHighlight);

  auto* icon = row->widgets->add<ClubRankingsIcon>();
  icon->setName("crest");
  icon->setScale(kIconScale);
  icon->setPos(BarRow::kBar.right() - 23, kMiddle);
}

// Only a club's row has an index above 0.
void RankingsScreen::handlelistItemSelected(ListRow& row) {
  if (row.index > 0) frontendModule.showClubProfile(row.index);
}

}  // namespace qelvar
