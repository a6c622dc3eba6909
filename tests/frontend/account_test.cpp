// Login, registration, push registration, and what a sign-out leaves behind.

#include "support/app_test.h"
#include "support/log_capture.h"

namespace qelvar::test {
namespace {

using testing::ElementsAre;
using testing::Key;

constexpr auto kWelcome = R"({"status": "loginsuccess", "sid": "sid-7", "uid": 7})";

using Login = AppTest;

TEST_F(Login, SignsInWithWhatTheRequestSent) {
  // Capturing starts before the sign-in, so that the check at the end covers all that was logged
  // on the way, including the handling of the missing answer.
  const LogCapture log;
  prefs.values["tutorial_jet"] = true;
  reachLogin();
  EXPECT_EQ(countOf("login.php"), 0);
  // The name has 17 characters and the field keeps 15, so the last two are missing from the
  // request, the header and the stored credentials.
  fill("username", "kai_the_sixteenth");
  fill("password", "a secret & more");
  key(Qt::Key_Return);
  EXPECT_EQ(sent("login.php"), "action=login&username=kai_the_sixteen&password=a secret & more");

  // The field changes while the answer is outstanding. The name taken over must be the one sent,
  // not the one now in the form.
  fill("username", "someone else");
  reply("login.php", kWelcome);
  EXPECT_EQ(textOf("profile_header_text"), "KAI_THE_SIXTEEN");
  EXPECT_EQ(credentials.stored, (Credentials{"kai_the_sixteen", "a secret & more"}));
  EXPECT_EQ(cloud.session, "sid-7");
  EXPECT_EQ(sent("my_games.php"), "usid=sid-7");
  EXPECT_TRUE(app->TUTORIAL_COMPLETE_JET && !app->TUTORIAL_COMPLETE_TANK && shows("Tutorials Available!"));
  EXPECT_FALSE(shows("Log In"));

  reply("my_games.php", std::nullopt);
  EXPECT_FALSE(log.text().contains("secret") || log.text().contains("sid-7"));
}

TEST_F(Login, StoredCredentialsSignInByThemselvesAndSurviveARefusal) {
  credentials.stored = {"kai", "secret"};
  reachLogin();
  // A sign-in with stored credentials also sends the platform and version, which the one typed
  // into the form above does not.
  EXPECT_EQ(sent("login.php"), "action=login&username=kai&password=secret&os=android&ver=27");
  // Neither tap may have an effect while the request is under way: the count stays at one and the
  // status still says that it is connecting.
  tap("submit_button");
  tap("Create Account");
  EXPECT_EQ(countOf("login.php"), 1);
  EXPECT_EQ(textOf("status"), "Connecting...");

  reply("login.php", R"({"status": "loginfailed"})");
  EXPECT_EQ(textOf("status"), "Wrong Username or Password.Try Again.");
  // A refusal leaves the stored credentials in place.
  EXPECT_TRUE(credentials.stored);
}

TEST_F(Login, AnUnusableAnswerLetsTheUserTryAgain) {
  // With all three tutorials marked as done, the home screen has none to offer at the end of the
  // test.
  for (const char* key : {"tutorial_jet", "tutorial_tank", "tutorial_deploying"}) prefs.values[key] = true;
  reachLogin();
  // The last two claim success but lack a session or carry an object as the user's number. They
  // must count as connection errors, not as a sign-in.
  const std::vector<HttpAnswer> answers = {std::nullopt,
                                           "",
                                           "<html>",
                                           "[]",
                                           R"({"status": "error"})",
                                           R"({"status": "loginsuccess", "uid": 7})",
                                           R"({"status": "loginsuccess", "sid": "s", "uid": {}})"};
  // Tapping the button in each round also proves that the form answers again after the failure
  // before it.
  for (const HttpAnswer& unusable : answers) {
    tap("Log In");
    reply("login.php", unusable);
    EXPECT_EQ(textOf("status"), "Connection Error. Try Again.");
  }
  tap("Log In");
  reply("login.php", kWelcome);
  EXPECT_TRUE(shows("Practice Mode:"));
  EXPECT_FALSE(shows("Tutorials Available!"));
}

class Registration : public InBothLooks<AppTest> {
 protected:
  Registration() {
    reachLogin();
    tap("Create Account");
  }

  void fillIn(const QString& name, const QString& password, const QString& confirmation) {
    fill("username", name);
    fill("password", password);
    fill("password_confirm", confirmation);
  }
};
QELVAR_IN_BOTH_LOOKS(Registration);

TEST_P(Registration, ACreatedAccountSignsInWithWhatWasSent) {
  EXPECT_EQ(find("email")->stageBounds(), QRectF(185, 450, 235, 40));
  fillIn("Noor", "secret", "secret");
  fill("email", "noor@example.com");
  tap("year");
  tap("picker/1999");
  tap("Done");
  EXPECT_EQ(textOf("year"), "1999");
  // Done without a choice accepts the picker's first entry, which is why the request below says
  // Female.
  tap("gender");
  tap("Done");
  tap("email");
  key(Qt::Key_Return);
  EXPECT_EQ(sent("signup.php"),
            "action=create&username=Noor&password=secret&email=noor@example.com&first_name=&last_name=&"
            "gender=Female");

  // The form is changed after the request went out, yet the sign-in that follows 200 ms after the
  // answer must use the name and password of the new account.
  fillIn("Other", "changed", "changed");
  reply("signup.php", "accountcreated");
  wait(200ms);
  EXPECT_EQ(sent("login.php"), QStringLiteral("action=login&username=Noor&password=secret&") +
                                   perPlatform("os=android&ver=27", "os=ios&ver=2"));
  EXPECT_FALSE(shows("Sign Up"));
}

TEST_P(Registration, ARefusalIsExplainedAndKeepsTheForm) {
  fillIn("Noor", "secret", "Secret");
  tap("Sign Up");
  EXPECT_EQ(textOf("status"), "Password does not match.");
  EXPECT_EQ(countOf("signup.php"), 0);

  fill("password_confirm", "secret");
  // The words are compared exactly: a line break after "accountcreated" is enough to make it no
  // success. Whatever is not recognised, a missing answer included, gets the same message as
  // NoUsername.
  const std::pair<HttpAnswer, QString> cases[] = {
      {"emailexists", "Email already exists."},
      {"PasswordNoMatch", "Password does not match."},
      {"accountexists", "Username is already registered. Choose Another."},
      {"NoUsername", "Please enter a Username"},
      {"accountcreated\n", "Please enter a Username"},
      {std::nullopt, "Please enter a Username"},
  };
  for (const auto& [word, message] : cases) {
    tap("Sign Up");
    reply("signup.php", word);
    EXPECT_EQ(textOf("status"), message);
  }
  EXPECT_EQ(textOf("username"), "Noor");
}

TEST_P(Registration, AnAnswerAfterTheWayBackChangesNothing) {
  tap("Sign Up");
  tap("back_button");
  // The request was sent before the way back, so its answer finds the form gone. It must neither
  // store credentials nor sign in, and a single login form remains.
  reply("signup.php", "accountcreated");
  EXPECT_FALSE(credentials.stored);
  EXPECT_EQ(texts().count("Log In"), 1);
}

class SignOut : public AppTest {
 protected:
  // Leaves behind one of each thing that could leak into the next session: club, unlocked kit,
  // chosen kit, notification and credentials.
  SignOut() {
    signIn();
    answerStats(R"({"club_id": 3, "kit1_unlocked": 1})");
    app->SETTINGS_CURRENT_KIT = KitType::ALTERNATE1;
    notify("new_friend_request", R"({"username": "Noor"})");
    // This request is still unanswered at the sign-out, so that a test can let its answer arrive
    // in a later session.
    app->ask("my_games.php");
    signOut();
  }
};

TEST_F(SignOut, LeavesOnlyTheStartScreenAndStopsThePoll) {
  EXPECT_THAT(texts(), ElementsAre("Chess, with Jets and Tanks"));
  EXPECT_FALSE(credentials.stored);
  EXPECT_EQ(cloud.session, "");
  tap("mc_menu_icon");
  const int polls = countOf("get_notifications.php");
  wait(10s);
  EXPECT_FALSE(shows("sidebar"));
  EXPECT_EQ(countOf("get_notifications.php"), polls);

  signIn();
  // Going home must not start a second poll beside the running one. Polls come every three
  // seconds: none after 2999 ms and two after 6000.
  app->onHomeIconTap();
  wait(2999ms);
  EXPECT_EQ(countOf("get_notifications.php"), polls);
  wait(3001ms);
  EXPECT_EQ(countOf("get_notifications.php"), polls + 2);
}

TEST_F(SignOut, TheSameUserFindsEverythingAsItWas) {
  signIn();
  EXPECT_TRUE(shows("New Friend Request") && shows("Wins: 12"));
  EXPECT_EQ(app->userSession.CLUB_ID, 3);
  EXPECT_EQ(app->SETTINGS_CURRENT_KIT, KitType::ALTERNATE1);
}

TEST_F(SignOut, AnotherUserGetsNothingOfTheEarlierOne) {
  // Both calls belong to the earlier session and are kept before the next sign-in makes newer
  // ones. Their answers are then delivered directly, after the other user has signed in.
  const FakeHttp::Call lateStats = http.lastCall("my_games.php");
  const FakeHttp::Call latePoll = http.lastCall("get_notifications.php");
  signIn("noor", 8);
  lateStats.done(successText("activeGames", R"({"my_stats": {"club_id": 3, "coins": 350}})"));
  latePoll.done(successText("n", R"([{"notification_id": 2, "event_name": "draw", "event_data": "{}"}])"));
  wait(0ms);

  // The two negative numbers come from no answer in this test, and the late poll's n2 must be
  // absent.
  EXPECT_THAT(app->userSession.NOTIFICATIONS, ElementsAre(Key("n-998"), Key("n-999")));
  EXPECT_THAT(textsOf(*find("header_stats_group")), ElementsAre());
  // One sum checks both values, which were 3 and 1 before the sign-out.
  EXPECT_EQ(app->userSession.CLUB_ID + app->UNLOCKED_KIT1, 0);
  EXPECT_EQ(app->SETTINGS_CURRENT_KIT, KitType::DEFAULT);
}

using PushNotifications = InBothLooks<AppTest>;
QELVAR_IN_BOTH_LOOKS(PushNotifications);

TEST_P(PushNotifications, TheTokenGoesUpOnceWithTheSessionInForce) {
  signIn();
  EXPECT_EQ(push.options.value().categories.at(0).identifier, "INVITE_CATEGORY");
  // Android registers at once, while iOS first asks for permission and registers when it is
  // granted. Being refused and then allowed adds one registration on either platform.
  EXPECT_EQ(push.registrations, perPlatform(1, 0));
  EXPECT_EQ(push.authorisationRequests, perPlatform(0, 1));
  push.authorisationChanged(Authorisation::DENIED);
  push.authorisationChanged(Authorisation::AUTHORISED);
  EXPECT_EQ(push.registrations, perPlatform(2, 1));

  signOut();
  signIn("noor", 8);
  // The token arrives after the user has changed, so it must go up with the session of that
  // moment, sid-8, and not with the one in which it was requested.
  push.registered("token");
  EXPECT_EQ(countOf("dtoken_update.php"), 1);
  EXPECT_EQ(sent("dtoken_update.php"), "usid=sid-8&dtid=token&os=" + toQText(GetParam()));
  EXPECT_EQ(push.clearings, 1);
}

TEST_P(PushNotifications, YourMoveClearsThemOnlyDuringAMatch) {
  // The notification is JSON text inside JSON, so it has to be parsed a second time to find its
  // type.
  const QString yourMove = R"({"data": {"notification": "{\"type\": \"your_move\"}"}})";
  signIn();
  push.notificationReceived(yourMove);
  tap("Practice Mode:");
  for (const char* other :
       {"", "[1]", R"({"data": 4})", R"({"data": {"notification": "{\"type\": \"draw\"}"}})"}) {
    push.notificationReceived(other);
  }
  // The count covers the first message, which came before the match, and the four unfit ones
  // during it. Afterwards both receiving and selecting the right one clear.
  EXPECT_EQ(push.clearings, 0);
  push.notificationReceived(yourMove);
  push.notificationSelected(yourMove);
  EXPECT_EQ(push.clearings, 2);
}

}  // namespace
}  // namespace qelvar::test
