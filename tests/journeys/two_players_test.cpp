// Two players get to know each other, through real touches and against a real server.

#include <QPainter>

#include "platform/desktop/file_camera.h"
#include "runtime/images.h"
#include "support/connected_phone.h"
#include "widgets/dynamic_profile_photo.h"

namespace qelvar::test {
namespace {

// Taps each target in turn, once it shows.
void press(ConnectedPhone& phone, const QStringList& targets) {
  // A failed ASSERT returns from press alone, and the calling step goes on with its next line. The
  // test itself stops at the ASSERT_NO_FATAL_FAILURE around that step.
  for (const QString& target : targets) {
    ASSERT_TRUE(phone.comesToShow(target));
    phone.tap(target);
    waitOnline(300ms);
  }
}

// What the screen shows at a place in the clip, given in parts of its size.
QColor colorIn(ConnectedPhone& phone, const Clip& clip, qreal x, qreal y) {
  const QRectF area = clip.stageBounds();
  // For a clip of 40 by 40 at (100, 200), the parts 0.25 and 0.75 give the pixel (110, 230).
  return phone.stage.toImage().pixelColor(
      (area.topLeft() + QPointF(x * area.width(), y * area.height())).toPoint());
}

MATCHER_P(IsAbout, expected, "") {
  // The differences of the three channels are summed: 10, 10 and 9 pass with 29, while 10 in each
  // fail. Pure yellow and pure blue lie 765 apart.
  return std::abs(arg.red() - expected.red()) + std::abs(arg.green() - expected.green()) +
             std::abs(arg.blue() - expected.blue()) <
         30;
}

class TwoPlayers : public testing::Test, private HandDrivenTime {
 protected:
  void SetUp() override {
    kai.signUp("Kai");
    mia.signUp("Mia");
  }

  void meetInAMatch() {
    press(kai, {"Find New Game"});
    press(mia, {"Find New Game"});
    ASSERT_TRUE(mia.comesToShow("mc_profile_pic"));
    waitOnline(2s);
  }

  void becomeFriends() {
    const ChessGameModule& match = mia.match();
    // Either player may have been given white, so Kai's side is looked up before Kai's panel is
    // tapped on Mia's phone.
    const bool kaiIsWhite = match.session.SERVER_MATCH_DATA->white_user_id == kai.app->userSession.USER_ID;
    mia.tap(*match.screen().panelsOf(kaiIsWhite ? Color::WHITE : Color::BLACK).profile->mc_profile_pic);
    ASSERT_TRUE(mia.comesToShow("profile_popup/Kai"));
    mia.savePicture("profile-over-match");
    press(mia, {"Add Friend", "profile_popup/mc_close_button"});

    ASSERT_TRUE(kai.comesToShow("Mia sent you a friend request."));
    kai.navigate("Friends");
    press(kai, {"accept_button"});
    EXPECT_TRUE(kai.shows("Friend Request Accepted!"));
    mia.navigate("Home");
    EXPECT_TRUE(mia.comesToShow("Kai accepted your friend request!"));
  }

  void foundClubAndInvite() {
    kai.navigate("Club");
    press(kai, {"Register New Club"});
    // The name mixes markup, characters beyond Latin and signs with a meaning in form data, where
    // a bare & ends a field and a bare + reads as a space. It must come back unchanged here and in
    // the rankings.
    kai.type("<i>騎士</i> & 100%+");
    kai.fill("club_tag", "RKS");
    kai.fill("club_location", "NZ");
    press(kai, {"Create Club"});
    ASSERT_TRUE(kai.comesToShow("<i>騎士</i> & 100%+ [RKS]"));
    EXPECT_TRUE(kai.shows("Total Members: 1") && kai.shows("Efficiency: 0"));
    press(kai, {"Invite Friends", "Mia - 1200", "Invite to Club", "mc_close_button"});
  }

  void joinAndViewClub() {
    ASSERT_TRUE(mia.comesToShow("Kai sent you a club invite."));
    mia.navigate("Club");
    press(mia, {"accept_button"});
    EXPECT_TRUE(mia.shows("Request Accepted!"));
    mia.navigate("Home");
    mia.navigate("Club");
    press(mia, {"Total Members: 2"});
    // Both stand at 1200, so the expected text also fixes the order of a tie: Kai before Mia.
    EXPECT_EQ(mia.textOf("mc_top_members_list"), "1. Kai - 1200\n2. Mia - 1200\n");
    press(mia, {"mc_close_button", "Club Roster", "Kai - 1200"});
    EXPECT_TRUE(mia.shows("Request a Game"));
    // Kai already belongs to the club. The invitation was on offer when Kai picked Mia, who was
    // still outside it.
    EXPECT_FALSE(mia.shows("Invite to Club"));
    press(mia, {"mc_close_button"});
  }

  void findEachOtherInTheRankings() {
    mia.navigate("Rankings");
    EXPECT_TRUE(mia.shows("list/Kai") && mia.shows("list/Mia"));
    press(mia, {"View Club Rankings", "1. [RKS] <i>騎士</i> & 100%+"});
    EXPECT_TRUE(mia.shows("2  W: 0") && mia.shows("Established in NZ"));
    press(mia, {"mc_close_button"});
  }

  void leaveClub() {
    mia.navigate("Club");
    press(mia, {"Leave Club", "Yes"});
    mia.navigate("Club");
    EXPECT_TRUE(mia.shows("Register New Club"));
    // The club had two members once Mia joined, so a count of 1 on Kai's phone shows that her
    // leaving reached the other member.
    kai.navigate("Club");
    EXPECT_TRUE(kai.shows("Total Members: 1"));
  }

  void playAgain() {
    mia.navigate("Friends");
    press(mia, {"Kai - 1200", "Request a Game", "Blitz", "Send Request"});
    kai.navigate("Games");
    press(kai, {"accept_button"});
    for (ConnectedPhone* phone : {&kai, &mia}) {
      ASSERT_TRUE(phone->comesToShow("mc_profile_pic"));
      // Both phones are asked, since the mode is chosen on Mia's and has to reach Kai's.
      EXPECT_EQ(phone->match().session.GAME_MODE, GameMode::BLITZ);
    }
  }

  // Members are built in this order and destroyed in reverse, so the server exists before either
  // phone connects and outlives both.
  RealServer server;
  ConnectedPhone kai{server};
  ConnectedPhone mia{server};
};

// The steps lean on what earlier ones left: the invitation and the second game both start from the
// friendship, and the rankings need the club. The last step has no guard because nothing follows
// it.
TEST_F(TwoPlayers, BecomeFriendsShareAClubAndPlayAgain) {
  ASSERT_NO_FATAL_FAILURE(meetInAMatch());
  ASSERT_NO_FATAL_FAILURE(becomeFriends());
  ASSERT_NO_FATAL_FAILURE(foundClubAndInvite());
  ASSERT_NO_FATAL_FAILURE(joinAndViewClub());
  ASSERT_NO_FATAL_FAILURE(findEachOtherInTheRankings());
  ASSERT_NO_FATAL_FAILURE(leaveClub());
  playAgain();
}

TEST_F(TwoPlayers, SeeEachOthersPhotoAndFlagUpright) {
  // Only the upper left quarter is yellow, so any turn or mirroring shows: a quarter turn
  // clockwise would move the yellow to the upper right. Three samples, at the middles of three
  // quarters, are enough to tell.
  QImage portrait(300, 400, QImage::Format_RGB32);
  portrait.fill(Qt::blue);
  // The temporary painter ends with this statement, so the drawing is finished before the image is
  // saved.
  QPainter(&portrait).fillRect(0, 0, 150, 200, Qt::yellow);
  const QTemporaryDir folder;
  ASSERT_TRUE(portrait.save(folder.filePath("me.png")));

  FileCamera desktopCamera;
  desktopCamera.captureComplete.connect(kai.app,
                                        [this](const QString& path) { kai.camera.captureComplete(path); });
  kai.tap(*kai.app->home_icon);
  desktopCamera.handOver(folder.filePath("me.png"));
  // Kai's phone must have taken the photo before Mia opens the rankings and looks for it there.
  ASSERT_TRUE(eventually([&] { return kai.app->home_icon->currentPhoto() != nullptr; }));
  press(kai, {"header_flag_icon", "flag-of-Russia"});

  mia.navigate("Rankings");
  ASSERT_TRUE(mia.shows("list/Kai"));
  const Clip& row = *mia.find("list/Kai")->parentClip()->parentClip();
  const Clip& photo = *row.find("photo");
  EXPECT_THAT(colorIn(mia, photo, 0.25, 0.25), IsAbout(QColor(Qt::yellow)));
  EXPECT_THAT(colorIn(mia, photo, 0.75, 0.25), IsAbout(QColor(Qt::blue)));
  EXPECT_THAT(colorIn(mia, photo, 0.25, 0.75), IsAbout(QColor(Qt::blue)));

  const QImage flag = loadImageAsset("assets/flags/flag-of-Russia.png");
  // The heights are the middles of the flag's three equal bands, about 1/6, 1/2 and 5/6. Upside
  // down, the outer two would swap and fail. The expected colours come from the asset at the same
  // relative places.
  for (const qreal y : {0.17, 0.5, 0.83}) {
    EXPECT_THAT(colorIn(mia, *row.find("flag"), 0.5, y),
                IsAbout(flag.pixelColor(flag.width() / 2, qRound(y * flag.height()))));
  }
}

}  // namespace
}  // namespace qelvar::test
