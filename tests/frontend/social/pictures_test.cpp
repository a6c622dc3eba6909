// Walks through the social screens in both looks, empty and filled, and saves their pictures.

#include "frontend/social/social_test.h"
#include "runtime/images.h"
#include "widgets/user_files.h"

namespace qelvar::test {
namespace {

// Leads the social screens through typical states and calls inspect() under a different name at
// each stop. Every test runs in both looks and plays the server itself: it opens a screen, feeds
// it JSON and then takes the picture. One test uses empty lists, one well-filled lists, and one
// names that are wide, written from right to left or full of markup. The order of the steps
// matters, since each picture shows what the taps and answers before it have left on the screen.
constexpr auto kPlayers = R"([
  {"user_id": 1, "username": "Alexandria_2000", "skill_rating": 1712, "level": 19},
  {"user_id": 2, "username": "Kai", "skill_rating": 1530, "level": 14},
  {"user_id": 3, "username": "Noor", "skill_rating": 1402, "level": 10},
  {"user_id": 7, "username": "Morgana", "skill_rating": 1284, "level": 6},
  {"user_id": 4, "username": "Tomas", "skill_rating": 1188, "level": 2}])";

// As long as the server allows.
constexpr auto kAwkwardPlayers = R"([
  {"user_id": 1, "username": "WWWWWWWWWWWWWWW", "skill_rating": 1712, "level": 20},
  {"user_id": 2, "username": "将棋とチェスが大好きな山田太郎", "skill_rating": 1530, "level": 1},
  {"user_id": 3, "username": "שחקן שחמט", "skill_rating": 1402, "level": 1},
  {"user_id": 5, "username": "Владимир Ильич", "skill_rating": 1300, "level": 1},
  {"user_id": 4, "username": "<b>&amp;%1</b>", "skill_rating": 988, "level": 1}])";

// Puts flags for users 1 to 4 into storage before a test begins, encoded as an upload would be.
// The other players have none, so the lists show rows with and without a flag.
struct SocialPictures : InBothLooks<SocialTest> {
  SocialPictures() {
    // The counter moves on with each country: Greece goes to user 1 and Sweden to user 4.
    for (int userId = 1; const char* country : {"Greece", "Japan", "Egypt", "Sweden"}) {
      const QImage flag = loadImageAsset(QStringLiteral("assets/flags/flag-of-%1.png").arg(country));
      storage.files[flagPathOf(userId++)] = encodeJpeg(flattened(flag, theme::kPanel), kUserFileJpegQuality);
    }
  }
};
QELVAR_IN_BOTH_LOOKS(SocialPictures);

TEST_P(SocialPictures, Empty) {
  openFriends("[]", "[]");
  inspect("friends-empty");
  tap("Copy Link");
  inspect("friends-copied");
  openRankings("[]", "[]");
  inspect("rankings-empty");
  tap("View Club Rankings");
  inspect("club-rankings-empty");
  openInvitations("[]");
  inspect("club-none");
  tap("Register New Club");
  wait(1s);
  type("Night Riders");
  fill("club_location", "NZ");
  tap("Create Club");
  // The refusal keeps the form open, so the picture has the filled fields together with the error.
  reply("club.php", R"({"status": "error"})");
  wait(1s);
  inspect("club-registration");
  app->showUserProfile(kUserId);
  answerProfile(R"({"username": "Morgana"})");
  inspect("profile-own");
}

TEST_P(SocialPictures, Filled) {
  tap("header_flag_icon");
  wait(1s);
  inspect("flags");
  // Uploads a flag for the signed-in user, whom kPlayers lists as Morgana with id 7.
  tap("flag-of-Ireland");

  openInvitations(
      R"([{"club_name": "Night Riders", "club_tag": "NITE", "club_score": 9150, "club_invite_id": 1},
                      {"club_name": "Rooks", "club_tag": "RKS", "club_score": 425, "club_invite_id": 2}])");
  tap("accept_button");
  inspect("club-invitations");

  // The club id has to arrive before the screen is opened, or it would show the invitations again.
  joinClub();
  navigate("Club");
  answerClub("main");
  wait(1s);
  inspect("club");
  tap("Club Profile");
  answerClub("pop", QStringLiteral(R"({"top_members": %1})").arg(kPlayers));
  inspect("club-popup");
  tap("mc_close_button");
  tap("Club Roster");
  answer("club.php", "club_members", QStringLiteral(R"({"members": %1})").arg(kPlayers));
  inspect("club-roster");

  openRankings(kPlayers, R"([
    {"club_id": 1, "club_tag": "JETS", "club_name": "The Royal Jet and Tank Society", "club_member_count": 32, "club_wins": 418},
    {"club_id": 3, "club_tag": "NITE", "club_name": "Night Riders", "club_member_count": 14, "club_wins": 60},
    {"club_id": 2, "club_tag": "RKS", "club_name": "Rooks", "club_member_count": 2, "club_wins": 4}])");
  inspect("rankings");
  tap("View Club Rankings");
  inspect("club-rankings");

  // The signed-in user cannot be her own friend, so her entry gets another name and id. The comma
  // in the pattern confines it to the user_id, as 7 is followed by one nowhere else.
  openFriends(R"([{"user_id": 8, "username": "Ines"}, {"user_id": 9, "username": "Bartholomew"}])",
              QString(kPlayers).replace("Morgana", "Mia").replace(": 7,", ": 6,"));
  tap("accept_button");
  inspect("friends");
  tap("Kai - 1530");
  answerProfile(R"({"friend": "yes"})");
  inspect("profile");
  tap("Request a Game");
  inspect("profile-game-request");
}

TEST_P(SocialPictures, AwkwardNamesShowAsTypedAndStayInTheirRows) {
  openFriends("[]", kAwkwardPlayers);
  inspect("friends-awkward");
  EXPECT_TRUE(shows("<b>&amp;%1</b> - 988"));
  // The two invisible characters isolate the name's direction. Without them the digits would join
  // the right-to-left run and appear on its left.
  EXPECT_TRUE(shows("\u2068שחקן שחמט\u2069 - 1402")) << "the rating stays on the right of the name";
  tap("WWWWWWWWWWWWWWW - 1712");
  answerProfile(R"({"username": "WWWWWWWWWWWWWWW", "match_wins": "123456"})");
  inspect("profile-awkward");
  tap("mc_close_button");

  const QString clubName(32, u'棋');
  openRankings(
      kAwkwardPlayers,
      QStringLiteral(
          R"([{"club_id": 1, "club_tag": "WWWW", "club_name": "%1", "club_member_count": 1000, "club_wins": 99999}])")
          .arg(clubName));
  inspect("rankings-awkward");
  tap("View Club Rankings");
  inspect("club-rankings-awkward");
  // Row 0 is the heading, so row 1 is the club with the 32 wide characters. Its name must end
  // before the figures in the right corner begin.
  EXPECT_FALSE(row(1).bar->mc_header_left_align->overlaps(*row(1).bar->mc_header_right_corner));
  tap(row(1));
  answerClub("pop",
             QStringLiteral(R"({"club_name": "%1", "top_members": %2})").arg(clubName, kAwkwardPlayers));
  inspect("club-popup-awkward");
}

}  // namespace
}  // namespace qelvar::test
