// The friends screen.

#include "frontend/social/social_test.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;

// Rows 0 and 1 of the screen are the heading and the invitation to friends, so these three stand
// in rows 2 to 4.
constexpr auto kRequests =
    R"([{"user_id": 11, "username": "Ines"}, {"user_id": 12, "username": "Bart"}, {"user_id": 13, "username": "Cy"}])";
// One rating is a number and one a string; both must be shown alike.
constexpr auto kFriends = R"([{"user_id": 21, "username": "Kai", "skill_rating": 1310},
                              {"user_id": 22, "username": "Noor", "skill_rating": "1205"}])";
constexpr auto kHandleRequest = "friend_handle_request.php";

using Friends = SocialTest;

TEST_F(Friends, ListsRequestsAndThenFriendsOnceEach) {
  navigate("Friends");
  // The friends are asked for only after a usable answer about the requests, which keeps the
  // requests above them in the list.
  reply("friend_requests.php", R"({"status": "error"})");
  EXPECT_EQ(countOf("friends.php"), 0);

  // The answers to an earlier friends screen come to this one too.
  for (int answers = 0; answers < 2; ++answers) {
    answer("friend_requests.php", "friend_requests",
           R"({"requests": [{"user_id": 11, "username": "Ines"}]})");
    answer("friends.php", "friends", QStringLiteral(R"({"friends": %1})").arg(kFriends));
  }
  EXPECT_THAT(rows().mid(2),
              ElementsAre("           Ines", "           Kai - 1310", "           Noor - 1205"));
  EXPECT_EQ(row(3).bar->color(), BarColor::GRAY);
  EXPECT_EQ(row(4).bar->color(), BarColor::TEAL);
  EXPECT_FALSE(shows("empty_note"));
}

TEST_F(Friends, AnswersEachRequestInItsOwnRow) {
  openFriends(kRequests, "[]");
  // Row 3 is Bart, with id 12, and row 2 is Ines, with id 11. Declining removes her row, so Bart
  // moves up to row 2 with his acceptance still shown, and Cy keeps his buttons.
  tap(*row(3).find("accept_button"));
  EXPECT_EQ(sent(kHandleRequest), "usid=sid-7&uid=12&a=accept");
  answer(kHandleRequest, "", R"("")");
  tap(*row(2).find("decline_button"));
  EXPECT_EQ(sent(kHandleRequest), "usid=sid-7&uid=11&a=decline");

  EXPECT_THAT(rows().mid(2), ElementsAre("           Bart|Friend Request Accepted!", "           Cy"));
  EXPECT_FALSE(row(2).find("decline_button")->isVisible());
  EXPECT_TRUE(row(3).find("accept_button")->isVisible());
}

TEST_F(Friends, AnAcceptanceThatFailsIsTakenBack) {
  openFriends(kRequests, "[]");
  // Both kinds of failure must restore the row, as the next round needs its accept button again.
  // Tapped by name alone, the button is that of the last request, id 13.
  for (const HttpAnswer& failure : {HttpAnswer(), HttpAnswer(R"({"status": "error"})")}) {
    tap("accept_button");
    EXPECT_TRUE(shows("Friend Request Accepted!"));
    reply(kHandleRequest, failure);
    EXPECT_FALSE(shows("Friend Request Accepted!"));
  }
  tap("accept_button");
  EXPECT_EQ(countOf(kHandleRequest), 3);
  EXPECT_EQ(sent(kHandleRequest), "usid=sid-7&uid=13&a=accept");

  navigate("Home");
  reply(kHandleRequest, std::nullopt);  // its row is gone
}

TEST_F(Friends, OpensAProfileFromAFriendsRowOrARequestersPhoto) {
  openFriends(kRequests, kFriends);
  // A requester's name does nothing, whereas the photo in the same row opens the profile. In a
  // friend's row the text does so too.
  for (const char* inert : {"list/Friends", "Invite a friend to play", "Ines"}) tap(inert);
  EXPECT_EQ(countOf("profile.php"), 0);
  tap(*row(2).find("photo"));
  EXPECT_EQ(sent("profile.php"), "usid=sid-7&pid=11");
  tap("Noor - 1205");
  EXPECT_EQ(sent("profile.php"), "usid=sid-7&pid=22");
}

TEST_F(Friends, InvitesByLinkAndByMail) {
  navigate("Friends");
  tap("E-mail");
  ASSERT_EQ(sharing.links.size(), 1);
  EXPECT_EQ(sharing.links[0].toString(), "mailto:?subject=Come play Qelvar Chess with me!");

  const QString notice = "Qelvar Chess App Store link copied to Clipboard.";
  tap("Copy Link");
  EXPECT_EQ(sharing.clipboard, build.storeLink);
  // 4900 ms and then 200 ms put the end of the notice at about five seconds. The second notice is
  // closed early with "OK".
  wait(4900ms);
  EXPECT_TRUE(shows(notice));
  wait(200ms);
  EXPECT_FALSE(shows(notice));
  tap("Copy Link");
  tap("OK");
  EXPECT_FALSE(shows(notice));
}

TEST_F(Friends, WritesToTheFirstNumberOfAContactAsDataAlone) {
  navigate("Friends");
  // The number is percent-encoded so that none of its characters can act as part of the link. In
  // "1?body=x&a;b,2#c" a bare "?" would start a query and fill in a message; as "%3F" it stays in
  // the number. "+", brackets and "-" are left alone. Only Ann's first number is used, and a
  // contact without one opens no link.
  const std::pair<QStringList, const char*> cases[] = {
      {{"+44(20)555-0100", "999"}, "sms:+44(20)555-0100"},
      {{"1?body=x&a;b,2#c"}, "sms:1%3Fbody%3Dx%26a%3Bb%2C2%23c"},
      {{"//evil.test:80"}, "sms:%2F%2Fevil.test%3A80"},
      {{}, ""},
  };
  for (const auto& [numbers, link] : cases) {
    sharing.links.clear();
    tap("Contact");
    // The list must be ready before a contact can be picked. Each zero wait lets the queued
    // callbacks run.
    contacts.listed();
    wait(0ms);
    contacts.picked({{"Ann", numbers}, {"Bob", {"777"}}});
    wait(0ms);
    EXPECT_EQ(QUrl::toStringList({sharing.links.begin(), sharing.links.end()}, QUrl::FullyEncoded).join(' '),
              link);
  }
}

TEST_F(Friends, TheContactButtonRestsUntilTheListComesAndForgetsAClosedScreen) {
  navigate("Friends");
  contacts.supported = false;
  tap("Contact");
  // Without support nothing is asked of the contacts, so no callback is set and the button keeps
  // its full opacity.
  EXPECT_FALSE(contacts.listed);
  EXPECT_EQ(find("mc_contact_button")->opacity(), 1);

  contacts.supported = true;
  tap("Contact");
  contacts.failed("denied");
  wait(0ms);
  // A refusal leaves the button dimmed and untouchable on this screen. Opening the screen again
  // makes a fresh one.
  EXPECT_EQ(find("mc_contact_button")->opacity(), 0.5);
  EXPECT_FALSE(find("mc_contact_button")->isTouchable());

  navigate("Friends");
  tap("Contact");
  contacts.listed();
  navigate("Home");
  ASSERT_EQ(sharing.links.size(), 0);
  // The picker outlives the screen that opened it, so its late result must not open a link.
  contacts.picked({{"Ann", {"123"}}});
  wait(0ms);
  EXPECT_EQ(sharing.links.size(), 0);
}

TEST_F(Friends, AndRankingsGiveWayToAGameInWhichItIsTheUsersMove) {
  // The counter lives through both rounds and serves as game id and notification id, so the second
  // round cannot pass on the load of the first.
  for (int game = 1; const char* screen : {"Friends", "Rankings"}) {
    navigate(screen);
    notify("your_move", QStringLiteral(R"({"username": "Kai", "game_id": %1})").arg(game), game);
    EXPECT_FALSE(shows("list")) << screen;
    EXPECT_EQ(http.lastCall("load_game.php").field("gid").toInt(), game++);
  }
}

}  // namespace
}  // namespace qelvar::test
