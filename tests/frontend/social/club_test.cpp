// The club screen, the form that founds a club, the roster and the club popup.

#include "frontend/social/social_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// The second member has the id of the signed-in user. Roster and popup both keep the order given
// here.
constexpr auto kMembers = R"([{"user_id": 21, "username": "Kai", "skill_rating": 1310},
                              {"user_id": 7, "username": "Morgana", "skill_rating": 1284}])";

struct Club : SocialTest {
  // Joining comes first, because the club screen asks for the profile only if the user has a club
  // and for the invitations otherwise. The changes are merged into the profile that the server
  // sends.
  void openOwnClub(const QString& changes = "{}") {
    joinClub();
    navigate("Club");
    answerClub("main", changes);
  }

  // Without the wait the form's button does not react yet.
  void openForm() {
    openInvitations("[]");
    tap("Register New Club");
    wait(200ms);
  }
};

TEST_F(Club, ShowsTheOwnClub) {
  openOwnClub();
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=club_profile&cid=3&ra=main");
  EXPECT_THAT(rows(),
              ElementsAre("Club Profile", "Night Riders [NITE]", "Rank: 2", "Total Members: 14", "Wins: 60",
                          "Efficiency: 75", "Country: NZ", "Club Roster", "Invite Friends", "Leave Club"));
  tap("Invite Friends");
  EXPECT_EQ(rows().first(), "Friends");
}

TEST_F(Club, EfficiencyIsCutToAWholeNumberAndSurvivesNoLosses) {
  // The ratio is formed first and then multiplied by 100 and cut. In floating point 29 / 100 * 100
  // falls just short of 29, hence "28", where integer arithmetic would give 29. Zero losses count
  // as one, so 5 wins give 500, and the last case exceeds 32 bits.
  const std::tuple<int, int, const char*> cases[] = {
      {2, 3, "66"}, {29, 100, "28"}, {5, 0, "500"}, {0, 0, "0"}, {2'000'000'000, 1, "200000000000"}};
  for (const auto& [wins, losses, efficiency] : cases) {
    // Wins are sent as a number and losses as a string, so both forms must be read.
    openOwnClub(QStringLiteral(R"({"club_wins": %1, "club_losses": "%2"})").arg(wins).arg(losses));
    EXPECT_EQ(rows().at(5), QStringLiteral("Efficiency: ") + efficiency);
  }
}

TEST_F(Club, AnInformationRowOpensThePopupOverTheScreen) {
  openOwnClub();
  tap("Rank: 2");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=club_profile&cid=3&ra=pop");
  // The answer repeats the "ra" value of its request. "other" matches neither the screen nor the
  // popup and is ignored, while "pop" opens the popup and leaves the screen's ten rows as they
  // are.
  answerClub("other");
  EXPECT_FALSE(shows("club_popup"));

  answerClub("pop", QStringLiteral(R"({"top_members": %1})").arg(kMembers));
  ASSERT_TRUE(shows("club_popup"));
  EXPECT_THAT(textsOf(*find("club_popup")),
              ElementsAre("[NITE]", "Night Riders", "Established in NZ", "Members", "14", "Wins", "60",
                          "Score", "9150", "Top members", "1. Kai - 1310\n2. Morgana - 1284\n"));
  tap("mc_close_button");
  // A second answer must not bring a closed popup back.
  answerClub("pop");
  EXPECT_FALSE(shows("club_popup"));
  EXPECT_EQ(rows().size(), 10);
}

TEST_F(Club, TheRosterOpensProfilesAndLeadsBack) {
  openOwnClub();
  tap("Club Roster");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=club_members");
  answer("club.php", "club_members", QStringLiteral(R"({"members": %1})").arg(kMembers));
  EXPECT_THAT(rows(), ElementsAre("Back", "           Kai - 1310", "           Morgana - 1284"));
  tap("Kai - 1310");
  EXPECT_EQ(sent("profile.php"), "usid=sid-7&pid=21");
  // Going back asks for the profile anew, so the screen is complete only after another "main"
  // answer.
  tap("Back");
  answerClub("main");
  EXPECT_TRUE(shows("Leave Club"));
}

TEST_F(Club, AnswersEachInvitationInItsOwnRow) {
  openInvitations(R"([{"club_name": "Rooks", "club_tag": "RKS", "club_score": 425, "club_invite_id": 4},
                      {"club_name": "Jets", "club_tag": "J", "club_score": 0, "club_invite_id": 99}])");
  // Taps on the heading and on the text of an invitation do nothing; the count stays at the one
  // call that fetched the invitations.
  for (const char* inert : {"list/Club", "Rooks [RKS] 425", "Jets [J] 0"}) tap(inert);
  EXPECT_EQ(countOf("club.php"), 1);

  tap(*row(2).find("decline_button"));
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=decline&ciid=99");
  // The declined row is already gone, so the only accept button left is that of the Rooks.
  tap("accept_button");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=accept&ciid=4");
  // The row shows the acceptance before the server has answered, but CLUB_ID stays 0. The error
  // that follows can thus be undone by giving the row its two buttons back.
  EXPECT_THAT(rows(), ElementsAre("Club", "Rooks [RKS] 425|Request Accepted!", "Register New Club|FREE"));
  EXPECT_EQ(app->userSession.CLUB_ID, 0);

  reply("club.php", R"({"status": "error"})");
  EXPECT_FALSE(shows("Request Accepted!"));
  EXPECT_TRUE(shows("accept_button") && shows("decline_button"));
}

TEST_F(Club, OffersAMembersMenuWhenTheStatsOvertakeTheInvitations) {
  // The invitations were requested while the user had no club. The stats bring one before the
  // answer comes, so the screen must decide by the state at that moment and offer no registration.
  navigate("Club");
  joinClub();
  answer("club.php", "my_invites", "{}");
  EXPECT_THAT(rows(), ElementsAre("Club", "View Club Profile", "Club Roster", "Leave Club"));
}

TEST_F(Club, LeavingNeedsAYesAndTheServersWord) {
  openOwnClub();
  tap("Leave Club");
  // An unanswered question disappears by itself within this time and counts as a "No".
  wait(5100ms);
  EXPECT_FALSE(shows("Are you sure?"));
  tap("Leave Club");
  tap("No");
  wait(1100ms);
  EXPECT_FALSE(shows("Are you sure?"));
  EXPECT_EQ(countOf("club.php"), 1);

  tap("Leave Club");
  tap("Yes");
  EXPECT_TRUE(shows("Find New Game"));
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=leave&cid=3");
  // The home screen comes at once, but the membership ends only on the server's word. A lost
  // answer leaves the club as it was.
  reply("club.php", std::nullopt);
  EXPECT_EQ(app->userSession.CLUB_ID, kClubId);
}

TEST_F(Club, StatsFromBeforeTheLeaveDoNotBringTheClubBack) {
  openOwnClub();
  tap("Leave Club");
  tap("Yes");
  answer("club.php", "", R"("")");
  EXPECT_EQ(app->userSession.CLUB_ID, 0);
  // These stats were requested before the leave, so their club_id is out of date and is skipped,
  // while the coins are still taken. The stats requested by the return home count in full.
  answerStats(R"({"club_id": 3, "coins": 999})");
  EXPECT_EQ(app->userSession.CLUB_ID, 0);
  EXPECT_EQ(textOf("stats_coins"), "999");

  navigate("Home");
  joinClub();
  EXPECT_EQ(app->userSession.CLUB_ID, kClubId) << "later stats count again";
}

TEST_F(Club, TheFormFoundsAClubAndReturnsToIt) {
  openInvitations("[]");
  tap("Register New Club");
  tap("Create Club");
  EXPECT_EQ(countOf("club.php"), 1) << "the button is armed with the inputs";

  wait(200ms);
  // The name is cut from 33 to 32 characters, and tag and location to four: "A&B+C" becomes "A&B+"
  // and "Chile" becomes "Chil". Return must not send the form a second time while an answer is
  // due.
  type(QString(33, 'n'));
  key(Qt::Key_Tab);
  type("A&B+C");
  fill("club_location", "Chile");
  tap("Create Club");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=reg&cn=" + QString(32, 'n') + "&ct=A&B+&cl=Chil");
  key(Qt::Key_Return);
  EXPECT_EQ(countOf("club.php"), 2);

  answer("club.php", "club_reg", R"("12")");
  // The message stands for 2500 ms, and then the form gives way to the profile of the new club,
  // whose id 12 comes from the answer.
  wait(2400ms);
  EXPECT_EQ(textOf("status"), "Club Created Successfully!");
  wait(100ms);
  EXPECT_FALSE(shows("club_form_bg"));
  EXPECT_EQ(sent("club.php"), "usid=sid-7&a=club_profile&cid=12&ra=main");
}

TEST_F(Club, AFailedRegistrationSaysSoAndCanBeSentAgain) {
  openForm();
  tap("Create Club");
  reply("club.php", std::nullopt);
  EXPECT_EQ(textOf("status"), "Connection Error. Try Again.");
  // Sending again clears the old message, so that a failure is not taken for the result of the new
  // attempt.
  tap("Create Club");
  EXPECT_EQ(textOf("status"), "");
  reply("club.php", R"({"status": "error"})");
  EXPECT_TRUE(textOf("status").startsWith("The club was not created."));
  EXPECT_TRUE(shows("Create Club"));
}

TEST_F(Club, AFounderWhoHasGoneElsewhereStaysThere) {
  openForm();
  tap("Create Club");
  navigate("Settings");
  answer("club.php", "club_reg", "12");
  // Longer than the 2500 ms after which the form would lead to the club. The new CLUB_ID is kept,
  // but the screen that the user has chosen stays.
  wait(3s);
  EXPECT_EQ(app->userSession.CLUB_ID, 12);
  EXPECT_EQ(rows().first(), "Settings");
}

}  // namespace
}  // namespace qelvar::test
