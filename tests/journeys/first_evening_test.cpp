// A new player's first evening, through real touches and against a real server.

#include "support/connected_phone.h"
#include "support/log_capture.h"

namespace qelvar::test {
namespace {

class FirstEvening : public testing::TestWithParam<Platform>, private HandDrivenTime {
 protected:
  void logIn(const QString& password) {
    phone.fill("username", "Morgana");
    phone.fill("password", password);
    phone.tap("Log In");
  }

  LogCapture log;
  RealServer server;
  ConnectedPhone phone{server, GetParam()};
};
QELVAR_IN_BOTH_LOOKS(FirstEvening);

TEST_P(FirstEvening, FromTheFirstStartToTheSecondLogin) {
  phone.signUp("Morgana");
  EXPECT_TRUE(phone.shows("MORGANA") && phone.shows("Level: 1") && phone.shows("Wins: 0"));
  // Kept to check later that the second login opens a new session and that neither identifier was
  // logged.
  const QString firstSession = phone.app->userSession.SESSION_ID;

  phone.navigate("Play Offline");
  phone.tap("Game Types");
  phone.tap("Play vs. CPU");
  phone.play("g1f3=J");
  phone.awaitOwnTurn();
  // The choice after the equals sign puts the new unit on the square that the moving piece leaves,
  // so the Jet stands on g1 while the knight is on f3.
  EXPECT_EQ(phone.pieceOn("g1"), "WHITEJet");
  // Turn 1 was the player's and turn 2 the computer's, so it is now turn 3.
  EXPECT_EQ(phone.match().session.CURRENT_TURN_NUMBER, 3);
  phone.tap("mc_settings_icon");
  phone.tap("switch_sounds");
  phone.tap("close_button");
  EXPECT_FALSE(phone.app->SETTINGS_SOUND);

  phone.navigate("Games");
  EXPECT_TRUE(phone.shows("Game History") && !phone.shownMatch());
  phone.navigate("Settings");
  phone.tap("Sign Out");
  phone.awaitLogin();
  EXPECT_EQ(phone.textOf("username"), "");

  logIn("open barley");
  ASSERT_TRUE(phone.comesToShow("Wrong Username or Password.Try Again."));
  logIn("open sesame");
  ASSERT_TRUE(phone.comesToShow("rank_icon"));
  EXPECT_TRUE(phone.shows("MORGANA"));
  EXPECT_NE(phone.app->userSession.SESSION_ID, firstSession);
  // One word of the password is searched for, so that it is also found where the space between the
  // two words was encoded.
  for (const QString& secret : {QString("sesame"), firstSession, phone.app->userSession.SESSION_ID}) {
    EXPECT_FALSE(log.text().contains(secret));
  }
}

}  // namespace
}  // namespace qelvar::test
