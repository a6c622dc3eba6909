// A new player's first evening, through real touches and against a real server.

#include "support/app_test.h"
#include "support/log_capture.h"
#include "support/match_player.h"
#include "support/real_server.h"

namespace qelvar::test {
namespace {

class FirstEvening : public testing::TestWithParam<Platform>, private HandDrivenTime {
 protected:
  FirstEvening()
      : app(launchApp(phone.stage, phone.services, {.LOGIN = server.url(), .FRONTEND = server.url()})) {}

  bool comesToShow(const QString& target) {
    return eventually([&] { return phone.shows(target); });
  }

  void navigate(const QString& label) {
    phone.tap("mc_menu_icon");
    waitOnline(1s);
    phone.tap("sidebar/" + label);
    waitOnline(1s);
  }

  void awaitLogin() {
    ASSERT_TRUE(comesToShow("Log In"));
    waitOnline(1s);
  }

  void logIn(const QString& password) {
    phone.fill("username", "Morgana");
    phone.fill("password", password);
    phone.tap("Log In");
  }

  LogCapture log;
  RealServer server;
  Device phone{GetParam(), server.url()};
  FrontendModule* app;
};
QELVAR_IN_BOTH_LOOKS(FirstEvening);

TEST_P(FirstEvening, FromTheFirstStartToTheSecondLogin) {
  awaitLogin();
  phone.tap("Create Account");
  for (const char* entry : {"Morgana", "open sesame", "open sesame", "morgana@example.com"}) {
    phone.type(entry);
    phone.key(Qt::Key_Tab);
  }
  phone.tap("Sign Up");
  ASSERT_TRUE(comesToShow("rank_icon"));
  EXPECT_TRUE(phone.shows("MORGANA") && phone.shows("Level: 1") && phone.shows("Wins: 0"));
  const QString firstSession = app->userSession.SESSION_ID;

  navigate("Play Offline");
  phone.tap("Game Types");
  phone.tap("Play vs. CPU");
  MatchPlayer player(phone);
  player.play("g1f3=J");
  player.awaitOwnTurn();
  EXPECT_EQ(player.pieceOn("g1"), "WHITEJet");
  EXPECT_EQ(player.match().session.CURRENT_TURN_NUMBER, 3);
  phone.tap("mc_settings_icon");
  phone.tap("switch_sounds");
  phone.tap("close_button");
  EXPECT_FALSE(app->SETTINGS_SOUND);

  navigate("Games");
  EXPECT_TRUE(phone.shows("Game History") && !player.shownMatch());
  navigate("Settings");
  phone.tap("Sign Out");
  awaitLogin();
  EXPECT_EQ(phone.textOf("username"), "");

  logIn("open barley");
  ASSERT_TRUE(comesToShow("Wrong Username or Password.Try Again."));
  logIn("open sesame");
  ASSERT_TRUE(comesToShow("rank_icon"));
  EXPECT_TRUE(phone.shows("MORGANA"));
  EXPECT_NE(app->userSession.SESSION_ID, firstSession);
  for (const QString& secret : {QString("sesame"), firstSession, app->userSession.SESSION_ID}) {
    EXPECT_FALSE(log.text().contains(secret));
  }
}

}  // namespace
}  // namespace qelvar::test
