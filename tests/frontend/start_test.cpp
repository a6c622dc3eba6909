// The start of a run: services, the access lock and the version check.

#include "support/app_test.h"

namespace qelvar::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

using StartUp = AppTest;

// Follows the app from launch to the login screen: it starts the device services, may ask for an
// access password, and compares its version with the AppInfo document. The tests set the build and
// the services before launch(), then reply with a document made here, whose tags begin with the
// platform's name. The replies show the app as version 24: 24 passes, a required 25 blocks and a
// latest 25 is merely offered. Exact waits pin down the two seconds before the login screen and
// the half second in which the logo leaves.
QString appInfo(const QString& platform, const QString& required, const QString& latest) {
  return QStringLiteral(
             "<AppInfo><%1RequiredVersion>%2</%1RequiredVersion>"
             "<%1LatestVersion>%3</%1LatestVersion></AppInfo>")
      .arg(platform, required, latest);
}

TEST_F(StartUp, SetsUpEveryServiceAndHoldsOnlyThePracticePrompt) {
  camera.status = Authorisation::NOT_DETERMINED;
  launch();
  EXPECT_TRUE(crashReports.initialised && storage.initialised && push.initialised && chat.initialised);
  EXPECT_EQ(auth.user, "anonymous");
  EXPECT_EQ(camera.authorisationRequests, 1);
  EXPECT_THAT(app->userSession.NOTIFICATIONS, ElementsAre(Key("n-998")));
  EXPECT_EQ(http.calls.at(0).request.url, QUrl("https://play.test/services/xml/AppInfo.xml"));
  EXPECT_FALSE(shows("mc_menu_icon") || shows("header_stats_group") || shows("password_input"));
  app->vibrate(500);
  EXPECT_THAT(vibration.durations, ElementsAre(500));
}

// Chat and the anonymous sign-in go down with the failed services. Crash reports, vibration and
// dialogs still come up, and the user can sign in.
TEST_F(StartUp, AFailingServiceTakesOnlyItsOwnStepWithIt) {
  storage.failsToStart = camera.failsToStart = adverts.failsToStart = true;
  signIn();
  EXPECT_TRUE(crashReports.initialised);
  EXPECT_FALSE(chat.initialised || auth.user);
  EXPECT_TRUE(app->EXTENSION_VIBRATION && dialogs.initialised);
  EXPECT_THAT(adverts.interstitial.loads, IsEmpty());
  EXPECT_TRUE(shows("KAI"));
}

TEST_F(StartUp, TheAppWorksOnADeviceWithoutAnyService) {
  cloud.supported = camera.supported = vibration.supported = false;
  adverts.supported = dialogs.supported = push.supported = false;
  signIn();
  tap("home_icon");
  app->vibrate(500);
  app->showRewardVideo();
  tap("Blitz");
  tap("Find New Game");

  EXPECT_EQ(countOf("find_game.php"), 1);
  // Without adverts, asking for a reward video must not leave the activity sign standing, as
  // nothing would ever take it away.
  EXPECT_FALSE(shows("activity") || auth.user || push.options);
  EXPECT_EQ(camera.captures, 0);
  EXPECT_THAT(vibration.durations, IsEmpty());
  EXPECT_THAT(storage.transfers, IsEmpty());
}

TEST_F(StartUp, TheLockOpensOnlyToItsExactPassword) {
  build._password_protect = true;
  build.accessLockPassword = "knock";
  launch();
  // Neither another case nor a trailing space is forgiven, and an empty entry does not pass.
  for (const char* attempt : {"", "Knock", "knock "}) {
    fill("password_text", attempt);
    tap("password_submit_button");
    EXPECT_EQ(textOf("password_text"), "Incorrect");
  }
  // Nothing is requested from the server while the lock is closed.
  EXPECT_THAT(http.calls, IsEmpty());

  // Typing has to replace "Incorrect" first. The cursor then steps back between the two letters,
  // so k, noc and k make "knock", and Return submits like the button.
  type("kk");
  key(Qt::Key_Left);
  type("noc");
  key(Qt::Key_Return);
  EXPECT_TRUE(shows("mc_logo"));
  EXPECT_FALSE(shows("password_input") || shows("password_submit_button"));
}

TEST_F(StartUp, ADevelopmentBuildHasItsOwnServersAndAdvertsAndNoVersionCheck) {
  build.environment = AppEnvironment::DEVELOPMENT;
  launch();
  // A required version of 99 would block any other build here.
  reply("AppInfo.xml", appInfo("Android", "99", "99"));
  wait(2500ms);
  EXPECT_EQ(textOf("mc_environment"), "Development Version");
  tap("submit_button");
  EXPECT_EQ(http.calls.front().request.url.host(), "dev-play.test");
  EXPECT_EQ(http.calls.back().request.url.host(), "dev-login.test");
  EXPECT_THAT(adverts.interstitial.loads + adverts.rewardedVideo.loads,
              ElementsAre("dev-interstitial", "dev-video"));
}

TEST_F(StartUp, APreProductionBuildSaysSoAndIsOtherwiseAProductionOne) {
  build.environment = AppEnvironment::PRE_PRODUCTION;
  launch();
  // Version 0 is required and 25 is the latest, so the update is offered and can be put off.
  reply("AppInfo.xml", appInfo("Android", "0", "25"));
  tap("Later");
  wait(2500ms);
  EXPECT_EQ(textOf("mc_environment"), "Pre-Production Version");
  tap("submit_button");
  EXPECT_EQ(http.calls.back().request.url.host(), "login.test");
  EXPECT_THAT(adverts.interstitial.loads + adverts.rewardedVideo.loads, ElementsAre("interstitial", "video"));
}

// Launches in the constructor, so each test begins with the request for AppInfo.xml still open.
// serve() answers it with tags for the platform of the current look.
class VersionCheck : public InBothLooks<AppTest> {
 protected:
  VersionCheck() { launch(); }

  void serve(const QString& required, const QString& latest) {
    reply("AppInfo.xml", appInfo(perPlatform("Android", "iOS"), required, latest));
  }
};
QELVAR_IN_BOTH_LOOKS(VersionCheck);

TEST_P(VersionCheck, TheCurrentVersionHandsOverAfterTwoSeconds) {
  serve("24", "24");
  wait(1999ms);
  EXPECT_FALSE(shows("Log In"));
  wait(1ms);
  EXPECT_TRUE(shows("Log In") && shows("mc_logo"));
  wait(500ms);
  EXPECT_FALSE(shows("mc_logo"));
}

TEST_P(VersionCheck, AnotherPlatformsVersionsDoNotCount) {
  // The arguments are swapped, so the document holds only the other platform's tags. Finding none
  // of its own does not stop the app.
  reply("AppInfo.xml", appInfo(perPlatform("iOS", "Android"), "99", "99"));
  wait(2s);
  EXPECT_TRUE(shows("Log In"));
}

TEST_P(VersionCheck, ARequiredUpdateLeadsOnlyToTheStore) {
  serve("25", "30");
  inspect("start-required");
  // The prompt stays after the first tap, and each tap opens the store again.
  tap("OK");
  tap("OK");
  wait(10s);
  EXPECT_THAT(sharing.links, ElementsAre(QUrl(build.storeLink), QUrl(build.storeLink)));
  EXPECT_THAT(textOf("mc_status").toStdString(), HasSubstr("The update is required to continue."));
  EXPECT_FALSE(shows("Log In") || shows("mc_no") || shows("mc_logo"));
}

TEST_P(VersionCheck, RetriesUntilItReadsTheDocumentAndThenOffersTheUpdate) {
  // No answer at all, an empty one and a document that breaks off are treated alike. Each OK sends
  // a new request, which with the good answer makes four.
  for (const HttpAnswer& failure : {HttpAnswer(), HttpAnswer(""), HttpAnswer("<AppInfo>")}) {
    reply("AppInfo.xml", failure);
    EXPECT_THAT(texts(), Contains("Error Connecting. Please check your Internet Connection."));
    tap("OK");
    EXPECT_THAT(texts(), IsEmpty());
  }
  // A required version that is not a number blocks nobody, while 30 is still newer than 24 and is
  // offered.
  serve("soon", "30");
  tap("Yes");
  EXPECT_EQ(sharing.links.size(), 1U);
  EXPECT_EQ(countOf("AppInfo.xml"), 4);

  // Going to the store does not close the offer, so it can still be declined afterwards.
  tap("Later");
  EXPECT_TRUE(shows("mc_logo"));
  wait(2s);
  EXPECT_TRUE(shows("Log In"));
}

}  // namespace
}  // namespace qelvar::test
