/*
 * Checks accounts through the service's own requests: sign-up, login, sessions, coins, kits and
 * levels. The tests read the answers a client would get and move a test clock to pass delays and
 * expiry. A few set coins or experience directly in the database to stand just at a limit. Within
 * one test the requests build on each other, so their order matters.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

class Accounts : public ServiceTest {
 protected:
  json::value tryLogin(const Fields& changes) {
    return parseJson(postForm(transport, "login", with(loginForm("Kai"), changes)).body).value();
  }
};

TEST_F(Accounts, SignUpAnswersWithOneWord) {
  const struct {
    const char* name;
    Fields changes;
    const char* word;
  } attempts[] = {
      {"", {}, "NoUsername"},
      {"   ", {}, "NoUsername"},
      {"two\nlines", {}, "NoUsername"},
      {"sixteen-letters!", {}, "NoUsername"},
      {"ääääääääääääääя", {}, "accountcreated"},
      {"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄЯ", {}, "accountexists"},
      {"kAI", {}, "accountexists"},
      {"Ann", {{"password", ""}}, "PasswordNoMatch"},
      {"Ann", {{"email", "ann@example.org"}}, "accountcreated"},
      {"Bob", {{"email", "ANN@example.org"}}, "emailexists"},
      {"x'); DROP--", {}, "accountcreated"},
  };
  for (const auto& [name, changes, word] : attempts) {
    EXPECT_EQ(postForm(transport, "signup", with(signUpForm(name), changes)).body, word) << name;
  }
}

// Both requests are accepted before either account exists, so a check at that point would let both
// through. The name has to be checked again in finish(), after the hashing.
TEST_F(Accounts, OfTwoSignUpsBeingHashedOnlyTheFirstGetsTheName) {
  const std::string body = encode(signUpForm("Ann"));
  auto first = std::get<SlowResponse>(service->handle({Method::POST, "/services/signup.php", body}));
  auto second = std::get<SlowResponse>(service->handle({Method::POST, "/services/signup.php", body}));
  first.work();
  second.work();
  EXPECT_EQ(first.finish().body, "accountcreated");
  EXPECT_EQ(second.finish().body, "accountexists");
}

TEST_F(Accounts, LoginIgnoresTheCaseOfTheNameButNotOfThePassword) {
  EXPECT_THAT(tryLogin({{"username", "KAI"}}), Has({{"status", "loginsuccess"}, {"uid", kai.id}}));
  // An unknown name gets the same answer as a wrong password, so the reply does not tell which
  // accounts exist.
  for (const Fields& wrong : {Fields{{"password", "S3CRET & A+B=Ü"}}, Fields{{"password", ""}},
                              Fields{{"username", "nobody"}}, Fields{{"username", "' OR ''='"}}}) {
    EXPECT_EQ(tryLogin(wrong), R"({"status": "loginfailed"})"_json);
  }
}

TEST_F(Accounts, RepeatedWrongPasswordsWaitLongerAndLonger) {
  std::vector<int> delays;
  for (int attempt = 0; attempt < 11; ++attempt) {
    tryLogin({{"password", "guess"}});
    delays.push_back(static_cast<int>(lastDelay / 1s));
    wait(lastDelay);
  }
  // Five wrong guesses are free; the delay then starts at 1s and doubles up to 16s.
  EXPECT_THAT(delays, ElementsAre(0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 16));

  tryLogin({{"username", "Mia"}});
  EXPECT_EQ(lastDelay, 0s) << "another name is not slowed";
  // This guess begins its 16s wait, and a second one for the same name meanwhile is turned away
  // unchecked.
  EXPECT_EQ(tryLogin({{"password", "guess"}}).at("status"), "loginfailed");
  EXPECT_EQ(tryLogin({{"password", "guess"}}).at("status"), "error") << "guesses side by side gain nothing";

  wait(16s);
  EXPECT_EQ(tryLogin({}).at("status"), "loginsuccess");
  // The successful login has cleared the count, so the next one is immediate.
  tryLogin({});
  EXPECT_EQ(lastDelay, 0s);
}

TEST_F(Accounts, SessionsOutliveARestartButNotThirtyDays) {
  restartAfter(29 * 24h);
  const auto socket = connect(kai);
  EXPECT_EQ(kai.post("friends").at("status"), "success");
  EXPECT_EQ(kai.post("friends", {{"usid", "unknown"}}).at("status"), "session_expired");
  // This completes 30 days since the start. The request on day 29 did not extend the session, and
  // its open socket is closed along with it.
  wait(24h);
  EXPECT_EQ(kai.post("friends").at("status"), "session_expired");
  EXPECT_TRUE(socket->closed);
}

TEST_F(Accounts, AVideoPaysItsOwnAmountAtMostAndNoFasterThanItPlays) {
  const auto reward = [&](int amount) { return kai.post("coins", {{"a", "add"}, {"c", amount}}); };
  EXPECT_THAT(reward(20), Has({{"cmd", "coins_req"}, {"data", R"({"coins": 20})"_json}}));
  wait(4s);
  EXPECT_EQ(reward(20).at("status"), "error");
  // Five seconds have passed since the last payment; the refusal at 4s did not restart the wait.
  // The huge claim is cut to 100, so 20 becomes 120.
  wait(1s);
  EXPECT_EQ(reward(1'000'000).at("data").at("coins"), 120);
}

// The collector kit costs 5000: 7999 leaves 2999, and buying it again succeeds without a charge.
// The classical kit costs 3000, so 2999 falls one short and 3000 leaves nothing. Mia has the same
// coins but gains no kit.
TEST_F(Accounts, AKitIsChargedOnceAndOnlyToThoseWhoCanPay) {
  const auto buy = [&](const char* kit) { return kai.ask("kits", {{"a", "get"}, {"k", kit}}); };
  db.run("UPDATE users SET coins = 7999");
  EXPECT_EQ(buy("collector"), R"({"status": "success", "kit": "collector", "coins": 2999})"_json);
  EXPECT_EQ(buy("collector"), R"({"status": "success", "kit": "collector", "coins": 2999})"_json);
  EXPECT_EQ(buy("classical"), R"({"status": "failed", "kit": "classical", "coins": 2999})"_json);
  EXPECT_THAT(kai.stats(), Has({{"kit1_unlocked", 0}, {"kit2_unlocked", 1}}));

  db.run("UPDATE users SET coins = 3000");
  EXPECT_THAT(buy("classical"), Has({{"status", "success"}, {"coins", 0}}));
  EXPECT_THAT(mia.stats(), Has({{"kit1_unlocked", 0}, {"kit2_unlocked", 0}}));
}

// Kai wins three games and loses two, which gives the ratio 3 / 2 = 1.50. The first query reports
// the new level and its coins, and the second no longer announces it. At level 20 the climb ends,
// however much experience there is.
TEST_F(Accounts, LevelsPayCoinsAreReportedOnceAndEndAtTwenty) {
  const auto rank = [&] { return kai.ask("rank", {{"pid", kai.id}}).at("profile"); };
  for (const Player* loser : {&mia, &kai, &mia, &kai, &mia}) {
    Table(kai, mia, GameMode::CLASSIC).resign(*loser);
  }
  EXPECT_EQ(rank(),
            R"({"level": 3, "eff": "1.50", "levelup": 1, "newcoins": 1000, "total_coins": 1000})"_json);
  EXPECT_THAT(rank(), Has({{"level", 3}, {"levelup", 0}, {"total_coins", 1000}}));

  db.run("UPDATE users SET experience = 1000000, level = 19");
  Table(kai, mia, GameMode::CLASSIC).resign(mia);
  EXPECT_THAT(rank(), Has({{"level", 20}, {"newcoins", 4000}}));
}

}  // namespace
}  // namespace qelvar::server
