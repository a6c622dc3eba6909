// The rankings of players and clubs.

#include "frontend/social/social_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using testing::Truly;

// Checks the rankings screen, which gets players and clubs in one answer and switches between them
// without asking again. Most checks compare rows(), where row 0 is the heading and the texts
// within a row are joined by bars. In the player view the last row leads to the clubs, while the
// icon switches in both directions.
constexpr auto kPlayers = R"([{"user_id": 21, "username": "Kai", "skill_rating": 1310, "level": 5},
                              {"user_id": 22, "username": "Noor", "skill_rating": 1205, "level": 2}])";
constexpr auto kClubs = R"([
  {"club_id": 9, "club_tag": "RKS", "club_name": "Rooks", "club_member_count": 2, "club_wins": 40},
  {"club_id": 4, "club_tag": "JETS", "club_name": "The Royal Jet and Tank Society", "club_member_count": 1, "club_wins": 0}])";

// The long club name has to give way to the figures, so only its beginning and the dots are fixed.
// Where exactly it is cut depends on the font.
bool isCutShort(const QString& row) {
  return row.startsWith("2. [JETS] The Royal") && row.endsWith("...|1  W: 0");
}

using Rankings = SocialTest;

TEST_F(Rankings, SwitchesBetweenTwoViewsOfTheFirstAnswer) {
  openRankings(kPlayers, kClubs);
  const QStringList playerView{"Rankings|All Time", "           Kai  |1310", "           Noor  |1205",
                               "                View Club Rankings"};
  EXPECT_EQ(rows(), playerView);
  // The badge's frame is the player's level, which is 5 for Kai.
  EXPECT_EQ(row(1).find("badge")->currentFrame(), 5);

  for (const char* way : {"View Club Rankings", "club_rankings_icon"}) {
    tap(way);
    EXPECT_THAT(rows(), ElementsAre("Rankings|All Time", "1. [RKS] Rooks|2  W: 40", Truly(isCutShort)));
    EXPECT_LE(row(2).bar->mc_header_left_align->textWidth(), 375);
    EXPECT_EQ(find("club_rankings_icon")->currentFrame(), 2);
    tap("club_rankings_icon");
    EXPECT_EQ(rows(), playerView);
  }
  EXPECT_EQ(countOf("get_rankings.php"), 1);

  // A second answer must not empty the lists that are already shown.
  answer("get_rankings.php", "rankings", "{}");
  EXPECT_EQ(rows(), playerView);
}

TEST_F(Rankings, OnlyAClubsRowOpensAPopup) {
  openRankings(kPlayers, kClubs);
  // The fourth tap switches to the clubs, so the heading is tried once in each view.
  for (const char* inert : {"Kai", "list/photo", "list/Rankings", "View Club Rankings", "list/Rankings"}) {
    tap(inert);
  }
  EXPECT_EQ(countOf("profile.php") + countOf("club.php"), 0);
  tap("1. [RKS] Rooks");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=club_profile&cid=9&ra=pop");
}

TEST_F(Rankings, MissingListsAreEmptyAndEachViewHasItsOwnNote) {
  navigate("Rankings");
  EXPECT_THAT(rows(), ElementsAre("Rankings"));
  answer("get_rankings.php", "rankings", "{}");
  // The heading and the way to the clubs remain, even with no player between them.
  EXPECT_EQ(rows().size(), 2);
  EXPECT_TRUE(shows("Nobody is ranked yet"));
  tap("View Club Rankings");
  EXPECT_THAT(rows(), ElementsAre("Rankings"));
  EXPECT_FALSE(shows("Nobody is ranked yet"));
}

}  // namespace
}  // namespace qelvar::test
