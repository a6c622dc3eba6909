// Two monkeys use the whole app against a real server that comes and goes. QELVAR_FUZZ_COUNT and
// QELVAR_FUZZ_SEED set how many events, and which. The server draws the colours, so a seed repeats a round
// only up to its first online game, or with luck.

#include <iostream>

#include "journeys/stress/soundness.h"
#include "platform/desktop/house_adverts.h"
#include "support/app_test.h"
#include "support/real_server.h"
#include "support/server_link.h"

namespace qelvar::test {
namespace {

constexpr int kUsualCount = 3000;
constexpr int kLongestRound = 10'000;
constexpr int kLongRun = 300'000;
constexpr auto kPassword = "open sesame";

// How often each screen, popup, end of a match and successful request was come upon.
using Tally = std::map<QString, int>;

// A device whose app talks to the real server under an account of its own. Each step does one
// deed, answers what was asked of camera and contacts, and then checks the app.
class Phone : public Device {
 public:
  Phone(const RealServer& server, Platform look, QString name, Dice& dice, Tally& tally)
      : Device(look, server.url()), name_(std::move(name)), dice_(dice), tally_(tally) {
    const Form account{{"action", "create"}, {"username", name_}, {"password", kPassword}, {"email", ""}};
    http.load({"signup", serverUrl + "signup.php", account}, {});
    settle();
    credentials.stored = {name_, kPassword};
    // Hooked in only after the sign-up, so that call is neither delayed nor lost by carry, and the
    // account is asked for before the app starts.
    http.forward = [this](const FakeHttp::Call& call) { carry(call); };
    auto house = std::make_unique<HouseAdverts>();
    house->attachTo(stage);
    adverts.real = std::move(house);

    app_ = launchApp(stage, services, {.LOGIN = serverUrl, .FRONTEND = serverUrl});
    app_->matchOpened.connect(app_, [this] { app_->activeChessModule->chance.seed(dice_.below(1000)); });
    monkey.emplace(*this, *app_, dice);
  }

  void step() {
    if (!monkey->isSignedIn() && shows("Create Account") && dice_.oneIn(4)) {
      logIn();
    } else if (stage.overlay().find("advert") && dice_.oneIn(4)) {
      monkey->pause(5s);  // long enough for a reward
    } else {
      monkey->act();
    }
    answerDevices();
    settle();
    http.calls.clear();
    countSights();
    EXPECT_TRUE(isSound(*app_));
    // The picture is thrown away; making it runs the painting code.
    if (dice_.oneIn(100)) stage.toImage();
    if (dice_.oneIn(100)) {
      EXPECT_TRUE(comesToRest(*monkey, *app_));
    }
    if (dice_.oneIn(1000)) goHome();
  }

  void goHome() { EXPECT_TRUE(findsTheWayHome(*monkey, *this, *app_)); }

  bool playsOnline() const { return app_->activeChessModule && app_->activeChessModule->isOnline(); }

  std::optional<Monkey> monkey;

 private:
  // Some answers come late, and so out of order, and a few never. Only one poll is under way at a time, or a
  // jump in time would send hundreds.
  void carry(const FakeHttp::Call& call) {
    const bool isPoll = call.script() == "get_notifications.php";
    // A second poll is answered at once with nothing. The flag falls in `arrive`, when the
    // server's answer comes back, before any added delay.
    if (isPoll && std::exchange(polling_, true)) return call.done(std::nullopt);
    const Duration delay = 1ms * (dice_.oneIn(5) ? dice_.below(4000) : 0);
    // The loss is drawn when the request is sent but takes effect only on the answer: the server
    // may have done its work, and the tally counts a success, though the app is given no answer.
    const auto arrive = [=, this, isLost = dice_.oneIn(40)](const HttpAnswer& answer) {
      if (isPoll) polling_ = false;
      if (answer && answer->contains(R"("success")")) {
        ++tally_[("request " + call.script() + ' ' + call.field("a")).trimmed()];
      }
      scheduler().after(&stage, delay, [=] { call.done(isLost ? std::nullopt : answer); });
    };
    link->http.load(call.request, {&stage, arrive});
  }

  void logIn() {
    for (const auto& [input, text] :
         {std::pair<QString, QString>{"username", name_}, {"password", kPassword}}) {
      monkey->tapIfReachable(input);
      monkey->key(Qt::Key_A, Qt::ControlModifier);
      monkey->key(Qt::Key_unknown, {}, text);
    }
    monkey->key(Qt::Key_Return);
  }

  void answerDevices() {
    if (std::exchange(camera.captures, 0) > 0) camera.captureComplete(":/assets/flags/flag-of-Japan.png");
    // Each callback is taken out before it is called, so it answers once, and a new request made
    // from within it is kept.
    std::exchange(contacts.listed, {})();
    std::exchange(contacts.picked, {})({});
  }

  void countSights() {
    QStringList sights = sightsOn(*this);
    if (const ChessGameModule* match = app_->activeChessModule) {
      const QString kind = toQText(match->session.NETWORK_GAME_MODE.value());
      sights << "match " + kind + ' ' + toQText(match->session.GAME_MODE.value());
      if (match->gameOverType) sights << "end " + kind + ' ' + toQText(*match->gameOverType);
    }
    sights.removeDuplicates();
    // A sight counts when it appears, not for each step it stays: seen in steps 1, 2 and 4, it
    // counts twice.
    for (const QString& sight : sights) tally_[sight] += sights_.contains(sight) ? 0 : 1;
    sights_ = sights;
  }

  const QString name_;
  Dice& dice_;
  Tally& tally_;
  FrontendModule* app_ = nullptr;
  QStringList sights_;
  bool polling_ = false;
};

// Two phones and one server under one clock. The server is declared before the phones, which need
// its address when they are built and are destroyed before it.
class Round : HandDrivenTime {
 public:
  Round(unsigned seed, Tally& tally)
      : dice_(seed),
        look_(seed % 2 == 0 ? Platform::ANDROID : Platform::IOS),
        kai_(server_, look_, "Kai", dice_, tally),
        mia_(server_, look_, "Mia", dice_, tally) {
    server_.sql("UPDATE users SET coins = 4000 WHERE name = 'Kai'");
    if (dice_.oneIn(2)) {
      // Kai is declared first and so signs up first; these rows rely on his id being 1 and Mia's
      // 2.
      server_.sql("INSERT INTO friends VALUES (1, 2), (2, 1)");
      server_.sql("INSERT INTO clubs (name, tag) VALUES ('Jets', 'JET')");
      server_.sql("UPDATE users SET club_id = 1 WHERE name = 'Mia'");
    }
  }

  int play(int length) {
    waitOnline(4s);
    // The length is in events of both phones together and is checked between steps, so a round may
    // run over it.
    while (events() < length && !testing::Test::HasFailure()) {
      (dice_.oneIn(2) ? kai_ : mia_).step();
      changeTheWorld();
    }
    kai_.goHome();
    mia_.goHome();
    return events();
  }

 private:
  int events() const { return kai_.monkey->events() + mia_.monkey->events(); }

  void changeTheWorld() {
    // While up, the server falls about once in 600 steps; while down, it returns after about 40,
    // so it is away for roughly a sixteenth of them.
    if (dice_.oneIn(serverIsUp_ ? 600 : 40)) {
      serverIsUp_ = !serverIsUp_;
      serverIsUp_ ? server_.start() : server_.kill();
    }
    if (dice_.oneIn(1500)) kai_.monkey->pause(1min * dice_.below(12));
    if (!kai_.playsOnline() || !mia_.playsOnline()) {
      if (dice_.oneIn(250)) arrangeGame();
    } else if (dice_.oneIn(600)) {
      arrangeDraw();
    }
  }

  void arrangeDraw() {
    kai_.monkey->sendOnErrand({"mc_resign", "mc_offer_draw_button", "mc_yes_offer_draw_button"});
    // Mia cannot tell when the offer will arrive, so she tries its button on ten deeds in a row,
    // while Kai needs three to send it.
    mia_.monkey->sendOnErrand(QStringList(10, "mc_yes_offer_draw_request_button"));
  }

  // Left alone, the two would seldom look for the same kind of game at the same time.
  void arrangeGame() {
    const QString mode = dice_.pick(std::array{"mc_classic_button", "mc_blitz_button", "mc_24_button"});
    // The same for both, and for their next match only: 3 strays often, 300 mostly lets the match
    // be played on.
    const int patience = dice_.pick(std::array{3, 8, 300});
    for (Phone* phone : {&kai_, &mia_}) {
      phone->goHome();
      phone->monkey->resolveOnPatience(patience);
      phone->monkey->sendOnErrand({"", mode, "mc_find_new_game_button", "advert/close", "", "", "", ""});
    }
  }

  Dice dice_;
  const Platform look_;
  RealServer server_;
  bool serverIsUp_ = true;
  Phone kai_;
  Phone mia_;
};

TEST(Monkeys, BreakNothing) {
  const int count = fuzzCount(kUsualCount);
  Tally tally;
  // The usual 3000 gives rounds of about 1500 events; from 20'000 on, the cap holds. The tally
  // spans the rounds.
  playRounds(count,
             [&](unsigned seed) { return Round(seed, tally).play(std::min(count / 2, kLongestRound)); });
  for (const auto& [sight, times] : tally) std::cout << times << '\t' << qPrintable(sight) << '\n';

  EXPECT_TRUE(tally.contains("HomeScreen"));
  // A short run cannot be relied on to reach the rarer sights below, so only the home screen is
  // required of it.
  if (count < kLongRun) return;
  for (const char* depth : {"end online checkmate", "end online resign", "end offline time_expired",
                            "PawnPromotionPopup", "TutorialChooser", "ClubMembersScreen", "LevelUpPopup",
                            "request friend_handle_request.php accept", "end online draw"}) {
    EXPECT_TRUE(tally.contains(depth)) << "the monkeys never came to " << depth;
  }
}

}  // namespace
}  // namespace qelvar::test
