// Throws damaged requests at the service. QELVAR_FUZZ_COUNT and QELVAR_FUZZ_SEED set how many, and which.
#include "server/support/service_fixture.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

// A round starts afresh, before its games have all ended and its lists have grown.
constexpr int kRoundLength = 2000;

unsigned setting(const char* name, unsigned fallback) {
  // The fallback applies only when the variable is unset. A text that is set must parse.
  const char* text = std::getenv(name);
  return text ? parseInteger<unsigned>(text).value() : fallback;
}

// Draws its choices from one seeded generator, so a seed repeats its round. One draw more or less
// changes everything that follows, so an edit here gives old seeds a new meaning.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  // The result runs from 0 to limit - 1, and the limit must not be 0.
  std::size_t below(std::size_t limit) { return random_() % limit; }
  // Just four ids make unrelated requests meet on the same rows.
  int id() { return static_cast<int>(1 + below(4)); }
  // Returns a reference into `choices`. With a temporary array it must be used up within the same
  // expression.
  const auto& pick(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }

  void damage(std::string& text) {
    // The values lie at the edges of number, form, JSON and UTF-8 parsing. The zero byte is built
    // by count, since a literal would end at it and give an empty string.
    static const std::string kSplinters[] = {
        "",   "0",   "1",    "-1", "8",    "9999", "2147483647", "-2147483648",  "99999999999999999999",
        "%",  "%00", "%FF",  "&",  "=",    "'",    "\"",         "\\ud800",      std::string(1, '\0'),
        "[",  "]",   "{",    "}",  ",",    "null", "1e999",      "\xED\xA0\x80", std::string(300, '['),
        "[]", "{}",  "\xC3", "ß",  "draw", "../",  "resign",     "checkmate"};
    // One past the last character is allowed, so an empty text works too and a change can fall at
    // the end.
    const std::size_t at = below(text.size() + 1);
    switch (below(5)) {
      case 0: text = pick(kSplinters); break;
      case 1: text.resize(at); break;
      case 2: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
      // Repeats up to 99 bytes of the text inside itself.
      case 3: text.insert(at, text.substr(below(text.size() + 1), below(100))); break;
      // Replaces up to three characters: "120" at 1 with two of them taken and "-1" put in becomes
      // "1-1". With none taken it is a pure insertion.
      default: text.replace(at, below(4), pick(kSplinters));
    }
  }

  std::string damagedForm(Fields fields) {
    for (std::size_t count = below(3); count > 0 && !fields.empty(); --count) {
      // The name is copied because erase destroys the entry it comes from.
      const std::string name = pick(fields).first;
      below(8) == 0 ? void(fields.erase(name)) : damage(fields[name].text);
    }
    std::string body = encode(fields);
    // Damage to a field is encoded and arrives exactly as made. Damage after encoding can also
    // break the escapes and separators themselves.
    if (below(8) == 0) damage(body);
    return body;
  }

 private:
  std::mt19937 random_;
};

// GoogleTest does not register this class. The test below constructs it and calls TestBody
// directly, so SetUp and TearDown would not run, and preparation belongs in constructors.
class Round : public ServiceTest {
 public:
  explicit Round(unsigned seed) : mutator_(seed) {}

  void TestBody() override {
    const std::array players{kai, mia, zed};
    const std::array sockets{connect(kai), connect(mia), connect(zed)};
    // The tables are dropped at once, since only the games they start are needed.
    Table(kai, mia, GameMode::CLASSIC);
    Table(mia, zed, GameMode::BLITZ);
    for (int step = 0; step < kRoundLength && !HasFailure(); ++step) {
      // Of 20 steps on average one goes to a socket, one to the storage and 18 to the scripts.
      switch (mutator_.below(20)) {
        case 0: useSocket(*mutator_.pick(sockets)); break;
        case 1: useStorage(mutator_.pick(players)); break;
        default: useScript(mutator_.pick(players));
      }
      // This makes 100 waits of 0 to 9 seconds in a round, enough for deadlines to pass between
      // requests.
      if (step % 20 == 0) wait(1s * mutator_.below(10));
    }
    expectSoundBooks();
  }

 private:
  std::pair<const char*, Fields> anyRequest() {
    Mutator& m = mutator_;
    // A third of the requests are game updates, so that games advance in spite of the damage.
    if (m.below(3) == 0) return {"submit_game_update", anyUpdate()};
    static const std::pair<const char*, std::vector<const char*>> kScripts[] = {
        {"get_notifications", {""}},
        {"get_game_update", {""}},
        {"load_game", {""}},
        {"action_requests", {""}},
        {"my_games", {""}},
        {"find_game", {""}},
        {"search", {""}},
        {"game_requests", {"game_request", "my_game_requests", "accept", "decline"}},
        {"rank", {""}},
        {"coins", {"add"}},
        {"kits", {"get"}},
        {"dtoken_update", {""}},
        {"profile", {""}},
        {"friends", {""}},
        {"friend_send_request", {""}},
        {"friend_requests", {""}},
        {"friend_handle_request", {"accept", "decline"}},
        {"club", {"reg", "club_profile", "club_members", "leave"}},
        {"club", {"invite", "my_invites", "accept", "decline"}},
        {"get_rankings", {""}},
        {"login", {"login"}},
        {"signup", {"create"}}};
    const auto& [script, actions] = m.pick(kScripts);
    const char* action = m.pick(actions);
    // Every script gets the same large set of fields, whether it reads them or not. The later
    // `with` replaces the form's own action by the one picked.
    Fields fields =
        with(signUpForm(m.pick(std::array{"Kai", "Ann"})), modeFlags(static_cast<GameMode>(m.below(3))));
    for (const char* name : {"gid", "pid", "uid", "tid", "cid", "grid", "ciid"}) fields[name] = m.id();
    return {script,
            with(fields, {{"a", action},
                          {"action", action},
                          {"ar", m.pick(std::array{"draw_request", "take_back_move_request", "cancel_24"})},
                          {"c", 100},
                          {"k", "classical"},
                          {"dtid", "device"},
                          {"os", "ios"},
                          {"cn", "Jets"},
                          {"ct", "JET"},
                          {"cl", "UK"},
                          {"ra", "pop"}})};
  }

  Fields anyUpdate() {
    static const Fields kEnds[] = {{{"whiteWins", 1}, {"endType", "checkmate"}},
                                   {{"blackWins", 1}, {"endType", "time_expired"}, {"timeExpired", 1}},
                                   {{"endType", "draw"}}};
    // These values are meant for an offset beyond the last running game.
    GameId game = 1;
    int turn = 1;
    db.query("SELECT id, turn FROM games WHERE ended_at IS NULL ORDER BY id LIMIT 1 OFFSET ?",
             {mutator_.below(3)})
        .next(game, turn);
    // The update fits the turn stored for the game, so it is plausible until damaged. One in eight
    // also claims an end.
    return with(updateAfter(game, turn), mutator_.below(8) == 0 ? mutator_.pick(kEnds) : Fields());
  }

  void useScript(const Player& player) {
    const auto [script, fields] = anyRequest();
    const std::string body = mutator_.damagedForm(with(fields, {{"usid", player.sid}}));
    // Must be read before sending, as the check at the end compares against it.
    const int before = dataVersion();
    const Response response = send({Method::POST, std::string("/services/") + script + ".php", body});
    // A refusal is also answered with OK, so any other status is a fault. The body is printed
    // because it is what made the request fail.
    ASSERT_EQ(response.status, Status::OK) << script << ' ' << body;
    // Some answers, such as that of signup, are not JSON and carry no status to check.
    if (response.contentType != "application/json") return;

    const auto answer = parseJson(response.body);
    ASSERT_TRUE(answer) << script << ' ' << body;
    // Only a success may change the data. Whatever else is answered must leave the version as it
    // was.
    if (answer->at("status") == "success" || answer->at("status") == "loginsuccess") return;
    EXPECT_EQ(dataVersion(), before) << script << ' ' << body;
  }

  void useStorage(const Player& player) {
    std::string path = "user_flags/flag_uid" + std::to_string(mutator_.id()) + ".jpg";
    std::string jpeg = "\xFF\xD8\xFF\xE0";
    if (mutator_.below(2) == 0) mutator_.damage(mutator_.below(2) == 0 ? path : jpeg);
    const auto method = static_cast<Method>(mutator_.below(4));
    // The method, path and owner may not fit together, so a refusal is fine and only an internal
    // error fails.
    EXPECT_NE(send({method, "/storage/" + path, jpeg, player.sid}).status, Status::INTERNAL_ERROR) << path;
  }

  void useSocket(RecordingPeer& socket) {
    // The text goes straight to the conversation without a network. Whatever it holds, the socket
    // must stay open, because later steps use it again.
    std::string text = json::serialize(
        json::object{{"op", mutator_.pick(std::array{"subscribe", "unsubscribe", "send", "listen"})},
                     {"game_id", mutator_.id()},
                     {"after", mutator_.id()},
                     {"key", std::to_string(mutator_.below(50))},
                     {"msgText", "hällo"},
                     {"token", "device"}});
    if (mutator_.below(2) == 0) mutator_.damage(text);
    socket.conversation->receive(text);
    EXPECT_FALSE(socket.closed) << text;
  }

  void expectSoundBooks() {
    const auto holds = [&](Sql sql) { EXPECT_TRUE(db.value<bool>(sql).value()) << sql.text; };
    // What one player gains the other loses, as in 1216 + 1184 = 2 * 1200, so the sum stays at
    // 1200 for each user, including those who signed up during the round.
    holds("SELECT sum(rating) = 1200 * count(*) AND min(coins) >= 0 FROM users");
    // count(winner) skips nulls, so a game without a winner adds no win and no loss.
    holds("SELECT sum(wins) = sum(losses) AND sum(wins) = (SELECT count(winner) FROM games) FROM users");
    // Also proves that the round got somewhere: a game ended and another or the same one went past
    // turn 2.
    holds("SELECT count(ended_at) > 0 AND count(ended_at) = count(end_type) AND max(turn) > 2 FROM games");
    holds(
        "SELECT NOT EXISTS (SELECT 1 FROM games WHERE white_id = black_id OR (turn % 2 = 1) != (to_move = "
        "'WHITE'))");
    // The distinct count ignores users without a club, so a club that its last member left must be
    // gone.
    holds("SELECT count(*) = (SELECT count(DISTINCT club_id) FROM users) FROM clubs");
  }

  Mutator mutator_;
};

TEST(Mutation, NoDamagedRequestCausesAFaultOrAChangeWhenRefused) {
  const unsigned count = setting("QELVAR_FUZZ_COUNT", 10'000);
  unsigned seed = setting("QELVAR_FUZZ_SEED", 1);
  // The count is rounded up to whole rounds: 10'000 gives five, with seeds 1 to 5, and 2001 gives
  // two.
  for (unsigned done = 0; done < count && !HasFailure(); done += kRoundLength, ++seed) {
    // A failure names its round's seed. Setting that seed with a count of 1 runs this round alone.
    SCOPED_TRACE("QELVAR_FUZZ_SEED=" + std::to_string(seed));
    EXPECT_NO_THROW(Round(seed).TestBody());
  }
}

}  // namespace
}  // namespace qelvar::server
