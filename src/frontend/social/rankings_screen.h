// The ranking of the players and that of the clubs: two views of one answer.
#pragma once

#include "frontend/social/social_screen.h"

namespace qelvar {

// A disc around its origin. Frame 1 stands for the clubs, and frame 2 for the players.
struct ClubRankingsIcon : Clip {
  static constexpr qreal kSize = 36;

  ClubRankingsIcon();
};

class RankingsScreen : public SocialScreen {
 public:
  explicit RankingsScreen(FrontendModule& frontend);

  // Keeps the first answer, and shows the players of that one.
  void displayRankings(const QJsonObject& data);
  void displayClubRankings();

 private:
  void loadRankings() { frontendModule.ask("get_rankings.php"); }
  void displayPlayerRankings();
  void beginView(int iconFrame, void (RankingsScreen::*otherView)());
  void addRankedPlayerRow(const QJsonObject& player, int position);
  void addClubSwitchRow();
  void addClubRow(const QJsonObject& club, int position);
  void handlelistItemSelected(ListRow& row) override;

  QJsonArray rankings_;
  QJsonArray clubRankings_;
  QString rankingPeriod_;
};

}  // namespace qelvar
