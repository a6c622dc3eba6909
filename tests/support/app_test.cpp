/*
 * Plays both the user and the server for the whole app. The steps build on one another: signIn
 * goes through reachLogin, which launches the app unless the test already has, and each feeds in
 * the server's answers by way of reply. A reply completes the latest recorded request to a script
 * and then runs what became due, so the app must have sent that request beforehand.
 */
#include "support/app_test.h"

#include "platform/android/android_main.h"
#include "platform/ios/ios_main.h"

namespace qelvar::test {

// The choice rests on CURRENT_PLATFORM, which the Device constructor sets before it builds the
// stage. The two entries are different types, so each branch yields its frontendModule pointer,
// not the entry.
FrontendModule* launchApp(Stage& stage, const Services& services, const BuildSettings& build) {
  Clip& root = stage.root();
  return CURRENT_PLATFORM == Platform::ANDROID
             ? root.add<QelvarChessAndroidMain>(services, build)->frontendModule
             : root.add<QelvarChessiOSMain>(services, build)->frontendModule;
}

// `data` goes in without quotes, so a plain text must bring its own. Both places are filled in one
// pass, which leaves a "%1" inside `data` untouched.
QString successText(const QString& cmd, const QString& data) {
  return QStringLiteral(R"({"status": "success", "cmd": "%1", "data": %2})").arg(cmd, data);
}

AppTest::AppTest(Platform look)
    : DeviceTest(look),
      build{.LOGIN = "https://login.test/services/",
            .FRONTEND = "https://play.test/services/",
            .LOGIN_DEV = "https://dev-login.test/services/",
            .FRONTEND_DEV = "https://dev-play.test/services/",
            .AdmobAccountID = "account",
            .AdInterstitial = "interstitial",
            .AdInterstitial_DEVELOPMENT = "dev-interstitial",
            .AdvideoReward = "video",
            .AdvideoReward_DEVELOPMENT = "dev-video",
            .storeLink = "https://store.test/qelvar"} {}

void AppTest::launch() {
  app = launchApp(stage, services, build);
  wait(0ms);
}

void AppTest::reachLogin() {
  if (!app) launch();
  reply("AppInfo.xml", "<AppInfo/>");
  wait(2500ms);
}

void AppTest::signIn(const QString& name, int userId) {
  reachLogin();
  fill("username", name);
  fill("password", "secret");
  tap("submit_button");
  // The one argument fills both places: user 7 gets the session "sid-7" and the uid 7.
  reply("login.php", QStringLiteral(R"({"status": "loginsuccess", "sid": "sid-%1", "uid": %1})").arg(userId));
}

void AppTest::signOut() {
  navigate("Settings");
  tap("Sign Out");
}

void AppTest::navigate(const QString& label) {
  // Waited out twice: the entry can be tapped only once the sidebar is in, and the caller goes on
  // only once it is away.
  constexpr Duration kSlide = 650ms;
  tap("mc_menu_icon");
  wait(kSlide);
  tap("sidebar/" + label);
  wait(kSlide);
}

void AppTest::reply(const QString& script, const HttpAnswer& text) {
  http.lastCall(script).done(text);
  wait(0ms);
}

void AppTest::answerStats(const QString& changedStats) {
  QJsonObject stats{{"match_wins", 12}, {"match_losses", 4}, {"pr_points", 2450}, {"skill_rating", 1284},
                    {"level", 6},       {"coins", 350},      {"club_id", 0},      {"club_tag", 0}};
  const QJsonObject changes = parseJsonObject(changedStats).value();
  // With {"coins": 900} only the 350 changes; a key that is not among the usual ones is added.
  for (const QString& key : changes.keys()) stats[key] = changes[key];
  answer("my_games.php", "activeGames", toJsonText(QJsonObject{{"my_stats", stats}}));
  // Takes the level after the changes, so that both answers agree on it.
  const QJsonObject rank{{"level", stats["level"]}, {"eff", "3.00"}, {"levelup", 0}};
  answer("rank.php", "rank", toJsonText(QJsonObject{{"profile", rank}}));
}

void AppTest::notify(const QString& eventName, const QString& eventData, int notificationId) {
  wait(3s);
  const QJsonObject event{
      {"notification_id", notificationId}, {"event_name", eventName}, {"event_data", eventData}};
  answer("get_notifications.php", "n", toJsonText(QJsonArray{event}));
}

// A request without a form gives an empty text.
QString AppTest::sent(const QString& script) const {
  return QUrl::fromPercentEncoding(http.lastCall(script).request.form.value_or(Form()).encoded());
}

}  // namespace qelvar::test
