// The popup with a player's profile.

#include "frontend/social/social_test.h"

namespace qelvar::test {
namespace {

using ProfilePopup = SocialTest;

// Covers the popup from the request for a player's profile to the buttons it offers and the
// requests they send. showUserProfile() only asks the server, and the popup appears once
// answerProfile() has replied. The tests therefore also send answers late, after the popup was
// closed or its viewer has signed out, and expect nothing to open.
TEST_F(ProfilePopup, OffersWhatTheViewerMayAskOfThatPlayer) {
  struct Case {
    int viewersClub;
    int player;
    const char* profile;
    QStringList offered;
  };
  // Friend "no" offers a friendship, "yes" a game and "pending" neither. An invitation needs a
  // viewer with a club and a player outside it, so club 3 against "4" or null offers one and 3
  // against "3" does not. Nothing is offered on one's own profile.
  const Case cases[] = {
      {0, 8, R"({"friend": "no"})", {"Add Friend"}},
      {0, 8, R"({"friend": "yes", "club_id": "4"})", {"Request a Game"}},
      {3, 8, R"({"friend": "pending", "club_id": null})", {"Invite to Club"}},
      {3, 8, R"({"friend": "no", "club_id": "4"})", {"Add Friend", "Invite to Club"}},
      {3, 8, R"({"friend": "yes", "club_id": "3"})", {"Request a Game"}},
      {3, kUserId, R"({"friend": "no"})", {}},
      {3, kUserId, R"({"friend": "yes"})", {}},
  };
  const QStringList figures{"Kai", "Wins", "31", "Losses", "17", "PWR Rating", "1310"};
  for (const auto& [viewersClub, player, profile, offered] : cases) {
    app->userSession.CLUB_ID = viewersClub;
    app->showUserProfile(player);
    EXPECT_FALSE(shows("profile_popup")) << "the earlier one is gone, and this one waits for its answer";
    answerProfile(profile);
    ASSERT_TRUE(shows("profile_popup"));
    EXPECT_EQ(textsOf(*find("profile_popup")), figures + offered) << profile;
  }
}

TEST_F(ProfilePopup, SendsEachRequestOnceAndToThePlayerItWasOpenedFor) {
  joinClub();
  app->showUserProfile(8);
  EXPECT_EQ(sent("profile.php"), "usid=sid-7&pid=8");
  answerProfile();
  // The place is remembered because the button is gone after the first tap. The second tap on the
  // same spot must not hit "Invite to Club" either, hence the count of zero for club.php.
  const QPointF addFriend = centreOf("Add Friend");
  tapAt(addFriend);
  tapAt(addFriend);
  EXPECT_EQ(countOf("friend_send_request.php"), 1);
  EXPECT_EQ(sent("friend_send_request.php"), "usid=sid-7&uid=8");
  EXPECT_EQ(countOf("club.php"), 0);

  tap("Invite to Club");
  EXPECT_EQ(sent("club.php"), "usid=sid-7&uid=8&a=invite&cid=3&rid=8");
  // This answer again says "no" and club 0, which would normally offer both buttons. Those already
  // used must stay away.
  answerProfile();
  EXPECT_TRUE(shows("profile_popup"));
  EXPECT_FALSE(shows("Add Friend") || shows("Invite to Club"));
}

TEST_F(ProfilePopup, RequestsAGameInExactlyOneMode) {
  // Classic is chosen from the start. A second tap on Blitz does not switch it off, and :24 takes
  // over from Blitz.
  const std::pair<QStringList, const char*> cases[] = {
      {{}, "mClassic=1&mBlitz=0&m24=0"},
      {{"Blitz", "Blitz"}, "mClassic=0&mBlitz=1&m24=0"},
      {{"Blitz", ":24"}, "mClassic=0&mBlitz=0&m24=1"},
  };
  for (const auto& [taps, flags] : cases) {
    app->showUserProfile(8);
    answerProfile(R"({"friend": "yes"})");
    tap("Request a Game");
    // The prefix confines the search to the popup, as the screen behind it can have a "Blitz" of
    // its own.
    for (const QString& mode : taps) tap("profile_popup/" + mode);
    tap("Send Request");
    EXPECT_EQ(sent("game_requests.php"), QStringLiteral("usid=sid-7&tid=8&%1&a=game_request").arg(flags));
    EXPECT_FALSE(app->profilePopupScreen);
  }
}

TEST_F(ProfilePopup, StaysOnTopOfNewScreensUntilItIsClosed) {
  app->showUserProfile(8);
  answerProfile();
  navigate("Settings");
  tap("mc_close_button");
  answerProfile();
  EXPECT_FALSE(shows("profile_popup"));

  app->showUserProfile(8);
  tap("Sign Out");
  answerProfile();
  EXPECT_FALSE(shows("profile_popup")) << "it does not outlast its viewer";
}

}  // namespace
}  // namespace qelvar::test
