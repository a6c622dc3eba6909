// Damaged input for everything that the app reads, with a monkey to touch what comes of it. QELVAR_FUZZ_COUNT
// and QELVAR_FUZZ_SEED set how many inputs, and which.

#include <QFile>

#include "frontend/screen.h"
#include "frontend/tutorial/tutorial_catalogue.h"
#include "frontend/tutorial/tutorial_script.h"
#include "journeys/stress/mutator.h"
#include "journeys/stress/odd_records.h"
#include "journeys/stress/soundness.h"
#include "platform/desktop/server_services.h"
#include "support/app_test.h"
#include "support/match_records.h"
#include "support/real_server.h"

namespace qelvar::test {
namespace {

constexpr int kUsualCount = 2000;
constexpr int kLongestRound = 500;

const QString kPlayers = R"([{"user_id": 8, "username": "Mia", "skill_rating": 1310, "level": 3}])";
// Takes in kPlayers, which must stay above it, as globals of one file are initialised in order.
const QString kClub = R"({"club_id": 3, "club_invite_id": 2, "club_name": "Jets", "club_tag": "JET",
    "club_location": "NZ", "club_score": 900, "club_placement": 2, "member_count": 1, "club_member_count": 1,
    "club_wins": 6, "club_losses": 8, "top_members": )" +
                      kPlayers + '}';
// The inner notification is JSON within a string, so the mutator can damage it at both levels.
const QString kPush = R"({"data": {"notification": "{\"type\": \"your_move\", \"game_id\": 57}"}})";

QString gameData(const ServerMatchGameDataVO& record) {
  return R"({"gameInfo": )" + toJsonText(toJson(record)) + R"(, "power_ranking_info": {"status": "found",
      "winner_user_id": 7, "winner_points_earned": 16, "winner_new_rating": 1216, "winner_advanced_points": 100,
      "loser_user_id": 8, "loser_points_earned": -16, "loser_new_rating": 1184}})";
}

// A screen or a popup, and the answers that it waits for, in order.
struct Receiver {
  std::function<void(FrontendModule&)> open;
  std::vector<std::pair<QString, QString>> answers;  // cmd and data
};

// Sound answers for each screen, to be damaged later. Where a screen asks more than once, the
// answers stand in turn, such as a search that first goes on and then finds its game.
std::vector<Receiver> receivers() {
  using App = FrontendModule;
  const QString games = '[' + toJsonText(toJson(recordOf())) + ']';
  const QString myGames = R"({"game_list": )" + games + R"(, "game_history": )" + games + R"(, "my_stats":
      {"match_wins": 2, "match_losses": 1, "pr_points": 225, "skill_rating": 1216, "level": 2, "coins": 400,
       "club_id": 3, "club_tag": "JET", "kit1_unlocked": 0, "kit2_unlocked": 1}})";
  const auto club = [](const QString& ra) {
    return R"({"ra": ")" + ra + R"(", "club_profile": )" + kClub + '}';
  };
  // The club id is set before the screen opens, and the answers listed with it differ: 0 goes with
  // invitations, 3 with a club's profile.
  const auto clubScreen = [](int clubId) {
    return [clubId](App& app) {
      app.userSession.CLUB_ID = clubId;
      app.showClubScreen();
    };
  };
  return {
      {&App::showHomeScreen,
       {{"activeGames", myGames},
        {"rank",
         R"({"profile": {"level": 2, "eff": "2.00", "levelup": 1, "newcoins": 400, "total_coins": 800}})"},
        {"coins_req", R"({"coins": 900})"}}},
      {&App::showOnlineScreen,
       {{"findGame", R"({"status": "searching"})"},
        {"findGame", R"({"status": "game found", "game_id": 57})"}}},
      {&App::showGamesScreen,
       {{"my_game_requests",
         R"({"requests": [{"game_request_id": 4, "username": "Mia", "skill_rating": 1310}]})"},
        {"activeGames", myGames}}},
      {&App::showKitsScreen,
       {{"get_kit", R"({"status": "failed"})"},
        {"get_kit", R"({"status": "success", "kit": "classical", "coins": 50})"}}},
      {&App::showFriendsMainScreen,
       {{"friend_requests", R"({"requests": )" + kPlayers + '}'},
        {"friends", R"({"friends": )" + kPlayers + '}'}}},
      {[](App& app) { app.showUserProfile(8); },
       {{"profile",
         R"({"profile": {"username": "Mia", "match_wins": "3", "match_losses": "1", "pr_points": "325",
                        "skill_rating": "1310", "friend": "yes", "club_id": "0"}})"}}},
      {clubScreen(0), {{"my_invites", R"({"requests": [)" + kClub + "]}"}}},
      {clubScreen(3), {{"club_profile", club("main")}}},
      {[](App& app) { app.showClubProfile(3); }, {{"club_profile", club("pop")}}},
      {&App::showClubRegistrationScreen, {{"club_reg", "3"}}},
      {&App::showClubMembersScreen, {{"club_members", R"({"members": )" + kPlayers + '}'}}},
      {&App::showRankingsScreen,
       {{"rankings", R"({"ranking_period": "All Time", "rankings": )" + kPlayers + R"(, "club_rankings": [)" +
                         kClub + "]}"}}},
  };
}

// A signed-in app. Each `feed` function gives it a few inputs of one kind.
class Round : public AppTest {
 public:
  explicit Round(unsigned seed) : AppTest(seed % 2 == 0 ? Platform::ANDROID : Platform::IOS), dice_(seed) {
    // The monkey needs the running app, so it is made only after the sign-in.
    signIn();
    monkey_.emplace(*this, *app, dice_);
  }

  int play(void (Round::*feed)(), int length) {
    // Each feed must raise inputs_ at least once, or this loop would not end. The length is
    // checked between feeds, so a round may go over it.
    while (inputs_ < length && !HasFailure()) {
      http.calls.clear();
      (this->*feed)();
      settle();
      EXPECT_TRUE(isSound(*app));
      if (dice_.oneIn(50)) stage.toImage();
    }
    EXPECT_TRUE(findsTheWayHome(*monkey_, *this, *app));
    return inputs_;
  }

  void feedAnswers() {
    static const std::vector<Receiver> kReceivers = receivers();
    const Receiver receiver = dice_.pick(kReceivers);
    clearScreen();
    receiver.open(*app);
    // Also when they are no longer waited for.
    for (int times = 0; times < 3; ++times) {
      // Each pass damages the answers anew, so the home screen, with three answers, takes nine
      // inputs.
      for (const auto& [cmd, data] : receiver.answers) deliver(damagedAnswer(cmd, data));
    }
    monkey_->press();
    wait(1ms * dice_.below(3000));
  }

  void feedPollEvents() {
    // Now and then the surroundings change, so that events meet the app both with a match open and
    // without.
    if (dice_.oneIn(30)) dice_.oneIn(2) ? openGame(recordOf()) : app->onHomeIconTap();
    const auto event = dice_.pick(kTexts<NotificationEventName>).value;
    // A game update carries its data as a bare id, the other events as JSON text, whose inside the
    // mutator can reach too.
    const QJsonObject notification{
        {"notification_id", mutator_.number()},
        {"event_name", toQText(event)},
        {"event_data", event == NotificationEventName::GAME_UPDATE
                           ? QJsonValue(kGameId)
                           : R"({"game_id": 57, "username": "Mia", "gamemode": "blitz"})"}};
    // Time must pass for the app to poll before its call can be looked up. That one call is then
    // answered five times, each time with freshly damaged text.
    wait(3s);
    const FakeHttp::Call poll = http.lastCall("get_notifications.php");
    for (int times = 0; times < 5; ++times) {
      poll.done(damagedAnswer("n", toJsonText(QJsonArray{notification})));
    }
    wait(0ms);
    if (dice_.oneIn(10)) monkey_->tapIfReachable("list");
  }

  void feedDamagedRecords() {
    ServerMatchGameDataVO record = absurdRecord(dice_);
    if (dice_.oneIn(4)) app->closeMatch();
    // A match left open by an earlier feed is kept three times in four, so damaged updates also
    // reach one that has already been through others.
    if (!app->activeChessModule) deliver(damagedAnswer("loadGame", gameData(record)));
    for (int turn = 1; turn <= 10; ++turn) {
      // The turn number goes up from 1 to 10 while the rest of the record stays the same, so the
      // updates read as successive turns.
      record.current_turn_number = turn;
      deliver(damagedAnswer("gameInfo", gameData(record)));
    }
    playOn(2);
  }

  void feedAbsurdRecords() {
    // Unlike the damaged records, these arrive as valid JSON, so the parser does not turn them
    // away before the match code sees them. The id is captured once, so the four records of a feed
    // belong to one game, and the next feed starts another.
    const auto next = [this, gameId = inputs_ + 1] {
      ServerMatchGameDataVO record = absurdRecord(dice_);
      record.game_id = gameId;
      ++inputs_;
      return record;
    };
    openGame(next());
    for (int times = 0; times < 3; ++times) {
      playOn(3);
      deliver(successText("gameInfo", gameData(next())));
    }
    playOn(3);
    if (dice_.oneIn(10)) wait(1min);
  }

  void feedAccountAnswers() {
    if (monkey_->isSignedIn()) {
      signOut();
      reachLogin();
    }
    if (dice_.oneIn(10)) {
      tap("Create Account");
      // Ends early once an answer closes the form; each reply counts as one input.
      for (int times = 0; times < 20 && app->registerModule.isShown(); ++times, ++inputs_) {
        tap("Sign Up");
        reply("signup.php", mutator_.text(dice_.pick(std::array{"accountcreated", "accountexists"})));
      }
      credentials.clear();
      monkey_->tapIfReachable("back_button");
      wait(1s);
    }
    tap("Log In");
    // Mostly a refusal; after a success, the next feed has to sign out and come back to the login.
    reply("login.php", damaged(dice_.oneIn(10) ? R"({"status": "loginsuccess", "sid": "c41f", "uid": 7})"
                                               : R"({"status": "loginfailed"})"));
  }

  void feedAppInfo() {
    if (monkey_->isSignedIn()) signOut();
    app->hideLoginScreen();
    app->hideStartScreen();
    // With the old module gone, showStartScreen has to build a new one, which asks for AppInfo.xml
    // again, and that request is what the reply below answers.
    app->startScreenModule.reset();
    app->showStartScreen();
    ++inputs_;
    reply("AppInfo.xml", mutator_.xml(R"(<AppInfo>
        <AndroidLatestVersion>24</AndroidLatestVersion>
        <AndroidRequiredVersion>24</AndroidRequiredVersion>
        <iOSLatestVersion>24</iOSLatestVersion>
        <iOSRequiredVersion>24</iOSRequiredVersion></AppInfo>)"));
    monkey_->press();
    if (dice_.oneIn(20)) wait(3s);
  }

  void feedPushPayloads() {
    if (dice_.oneIn(200)) openGame(recordOf());
    (dice_.oneIn(2) ? push.notificationReceived : push.notificationSelected)(damaged(kPush));
  }

  // The desktop's chat and push read them, and hand on to the app what they make of them.
  void feedSocketMessages() {
    const QString line = R"({"id": %1, "key": "c41f", "msgText": "hi", "uid": 8, "username": "MIA",
                             "color": "black", "timestamp": 1767225600000})";
    const QString node = "chats/game-chat/gid57";
    openGame(recordOf());
    tap("mc_chatmenu_icon");
    // The tap above opens the chat and adds this subscriber, so it must come first: without a
    // subscriber there is no last element to take.
    const Completion<ChatMessage> show = std::prev(chat.subscribers.end())->second;
    ServerServices desktop(QUrl(build.FRONTEND));
    const auto showAll = [show](const std::vector<ChatMessage>& messages) {
      std::ranges::for_each(messages, show);
    };
    desktop.chat.subscribe(node, {&stage, showAll}, show);
    desktop.chat.push(node, {.msgText = "hello"});
    desktop.push.notificationReceived.connect(
        &stage, [this](const QString& text) { push.notificationReceived(text); });

    for (int id = 1; id <= 50; ++id) {
      const QString messages[] = {
          R"({"op": "history", "game_id": 57, "messages": [)" + line.arg(id) + "]}",
          R"({"op": "message", "game_id": 57, "message": )" + line.arg(id) + '}',
          R"({"op": "sent", "game_id": 57, "key": "c41f", "id": 3})",
          R"({"op": "error", "game_id": 57, "key": "c41f", "error": "not your game"})",
          toJsonText(
              QJsonObject{{"op", "push"}, {"title", "Your Move"}, {"body", "Mia"}, {"payload", kPush}})};
      // What is no longer a JSON object stops here but still counts as an input. `op` is read
      // after the damage, so it may name no known operation.
      if (const auto message = parseJsonObject(damaged(dice_.pick(messages)))) {
        desktop.socket.received(message->value("op").toString(), *message);
      }
      wait(0ms);
    }
  }

  void feedTutorialScripts() {
    QFile file(":/assets/xml/Tutorials.xml");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // Must be in place before the tutorial screen opens and reads the script.
    http.assets["Tutorials.xml"] = mutator_.xml(file.readAll());
    ++inputs_;
    clearScreen();
    app->showTutorialScreen(dice_.pick(kTutorials).name);
    // playLesson dereferences the tutorial screen, so the loop stops as soon as that is closed.
    // One script in five is played for up to 50 steps, the others for one.
    for (int steps = dice_.oneIn(5) ? 50 : 1; steps > 0 && app->tutorialScreen.isShown(); --steps) {
      wait(2100ms);
      monkey_->playLesson();
    }
  }

 private:
  // testing::Test is abstract without it; the rounds are made by hand and run through play()
  // instead.
  void TestBody() override {}

  QString damaged(const QString& json) {
    ++inputs_;
    return mutator_.json(json);
  }

  // Mostly within a sound envelope, since a damaged one keeps the data from its reader.
  QString damagedAnswer(const QString& cmd, const QString& data) {
    return dice_.oneIn(10) ? damaged(successText(cmd, data)) : successText(cmd, damaged(data));
  }

  // An answer goes where its `cmd` says, whatever was asked.
  void deliver(const QString& text) {
    app->ask("any.php");
    reply("any.php", text);
  }

  void clearScreen() {
    if (app->activeScreen) app->activeScreen->killScreen();
    app->closeMatch();
  }

  void openGame(const ServerMatchGameDataVO& record) {
    app->closeMatch();
    deliver(successText("loadGame", gameData(record)));
  }

  void playOn(int deeds) {
    for (; deeds > 0 && monkey_->play(); --deeds) {
      wait(kHandOff);
      // A fatal assertion leaves only this function; the feed goes on, and the loop in play() then
      // sees the failure and ends the round.
      ASSERT_TRUE(isSound(*app));
    }
  }

  // Declared first, as the mutator and the monkey hold references to it.
  Dice dice_;
  Mutator mutator_{dice_};
  std::optional<Monkey> monkey_;
  int inputs_ = 0;
};

struct Reader {
  const char* name;
  void (Round::*feed)();
  // The values in kReaders add up to 100, so the readers share out the whole count.
  int percent;  // of the inputs
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

constexpr Reader kReaders[] = {
    {"Answers", &Round::feedAnswers, 25},
    {"PollEvents", &Round::feedPollEvents, 15},
    {"DamagedRecords", &Round::feedDamagedRecords, 15},
    {"AbsurdRecords", &Round::feedAbsurdRecords, 3},
    {"AccountAnswers", &Round::feedAccountAnswers, 5},
    {"AppInfo", &Round::feedAppInfo, 3},
    {"PushPayloads", &Round::feedPushPayloads, 12},
    {"SocketMessages", &Round::feedSocketMessages, 20},
    {"TutorialScripts", &Round::feedTutorialScripts, 2},
};

using Mutated = testing::TestWithParam<Reader>;
INSTANTIATE_TEST_SUITE_P(Readers, Mutated, testing::ValuesIn(kReaders),
                         [](const auto& info) { return info.param.name; });

TEST_P(Mutated, InputBreaksNothing) {
  // With the usual 2000, Answers gets 500 inputs in rounds of 250, and TutorialScripts 40 in
  // rounds of 20. The clamp keeps a round at one input at least.
  const int count = fuzzCount(kUsualCount) / 100 * GetParam().percent;
  playRounds(count, [&](unsigned seed) {
    return Round(seed).play(GetParam().feed, std::clamp(count / 2, 1, kLongestRound));
  });
}

}  // namespace
}  // namespace qelvar::test
