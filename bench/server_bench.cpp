// Measures a real qelvar-server over loopback, and prints each figure beside its goal.
#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <thread>

#include <poll.h>

#include "accounts/secrets.h"
#include "accounts/sessions.h"
#include "core/clock.h"
#include "server/driver/connection.h"
#include "server/driver/player.h"
#include "server/driver/server_process.h"
#include "server/driver/temp_folder.h"

namespace qelvar::server {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kConnections = 200;
constexpr int kSmall = 100;
constexpr int kLarge = 100'000;
constexpr int kLoginThreads = 4;
constexpr int kTurnsPlayed = 20;
constexpr auto kBurst = 250ms;
constexpr auto kLatencyRun = 4s;

// Things that are compared take turns, and each keeps its best, so a busy machine treats them alike.
constexpr int kRounds = 8;

// The users who make the requests. Each pair of them has a running game.
constexpr int kActiveUsers = kSmall;

// As many accounts, sessions and games. At any size the active users get answers of the same length, and
// user 1 has a full history. Returns the sessions of the active users.
std::vector<std::string> populate(const TempFolder& folder, int size) {
  initSecrets();
  const SystemClock clock;
  World world(folder.database(), clock, 1);
  Database& db = world.db;
  // Every game stores the same position and history, taken from this one update.
  Fields update = updateAfter(0, kTurnsPlayed);
  // One transaction spans all the inserts, because a commit for each row would make the large
  // database very slow to fill.
  return db.transact([&] {
    std::vector<std::string> sessions;
    for (int club = 1; club <= size / 2; ++club) {
      // The multiplication scatters the scores while keeping them the same in every run: club 1
      // gets 2919 and club 2 gets 838. The ratings below work alike, with 1519 for user 1 and 1438
      // for user 2.
      db.run("INSERT INTO clubs (name, tag, score) VALUES ('Club ' || ?1, 'TAG', ?1 * 7919 % 5000)", {club});
    }
    for (int user = 1; user <= size; ++user) {
      // The division is an integer one, so users 1 and 2 join club 1, and users 3 and 4 join club
      // 2.
      db.run(
          "INSERT INTO users (name, name_key, password_hash, rating, club_id) "
          "VALUES ('user' || ?1, 'user' || ?1, '', 800 + ?1 * 7919 % 800, (?1 + 1) / 2)",
          {user});
      sessions.push_back(openSession(world, user));
    }
    for (int game = 1; game <= size; ++game) {
      // Games 1 to 50 are running, and game g pairs users 2g - 1 and 2g, so game 50 belongs to
      // users 99 and 100. In games 51 to 100, all finished, user 1 meets users 50 to 99. Later
      // games pair neighbours, such as 101 with 100.
      const bool running = game <= kActiveUsers / 2;
      const int white = running ? 2 * game - 1 : game <= kSmall ? 1 : game;
      const int black = running ? 2 * game : game - 1;
      // In SQLite a bare ? takes the number after the highest one so far, so the one behind the
      // two uses of ?3 is the fourth value. A running game binds NULL as ?3, which leaves both
      // `ended_at` and `end_type` NULL.
      db.run(
          "INSERT INTO games (mode, white_id, black_id, ended_at, end_type, deadline_uptime, placement, "
          "special_properties, turn_history) VALUES ('classic', ?, ?, ?3, iif(?3, 'draw', NULL), ?, ?, ?, ?)",
          {white, black, running ? std::nullopt : std::optional(game), Millis(24h), update["bitBoard"].text,
           update["special_properties"].text, update["turn_history"].text});
    }
    // The session at index i belongs to user i + 1, and `post` and `nextMove` rely on that.
    sessions.resize(kActiveUsers);
    return sessions;
  });
}

struct Figures {
  double perSecond = 0;
  double p99Ms = 0;
};

// The next request of a connection, by its number.
using Workload = std::function<std::string(int)>;

// A server process on a database of its own, with the means to load it. It counts the moves sent
// in each running game, since a move has to fit the turn that the game has reached.
class Site {
 public:
  explicit Site(int size) : sessions_(populate(folder_, size)), server_(folder_.path()) {}

  std::uint16_t port() const { return server_.port(); }

  // `user` counts from 0 and wraps around, so with 200 connections, numbers 0 and 100 both act for
  // user 1.
  std::string post(const std::string& script, int user, const std::string& fields = "") const {
    return httpText(
        {Method::POST, "/services/" + script + ".php", "usid=" + sessions_[user % kActiveUsers] + fields});
  }

  // The move that is due in a game. The history keeps its length, so that all moves cost the same.
  std::string nextMove(int game) {
    // Encoded once for all calls, because `drive` starts its stopwatch before it builds a request,
    // and encoding here each time would count as latency. The three fields that change from move
    // to move are left out and added below.
    static const std::string kPosition = [] {
      Fields fields = updateAfter(0, kTurnsPlayed);
      for (const char* varying : {"gid", "current_turn_color", "current_turn_number"}) fields.erase(varying);
      return encode(fields);
    }();
    // `game` counts from 0, while ids count from 1. The first move of game 0 is sent by user 1,
    // who has White, and names BLACK and turn 2, the state after the move. The second is sent by
    // user 2 and names WHITE and turn 3.
    const int played = turnsPlayed_[game]++;
    const Fields turn{{"gid", game + 1},
                      {"current_turn_color", played % 2 == 0 ? "BLACK" : "WHITE"},
                      {"current_turn_number", played + 2}};
    return post("submit_game_update", 2 * game + played % 2, "&" + encode(turn) + "&" + kPosition);
  }

  // An update that is ignored is answered as a success too.
  void checkMovesWereTaken() const {
    Database db(folder_.database());
    for (int game = 0; game < std::ssize(turnsPlayed_); ++game) {
      // After n moves the last request named turn n + 1, so the stored turn must equal that.
      if (db.value<int>("SELECT turn FROM games WHERE id = ?", {game + 1}) != turnsPlayed_[game] + 1) {
        throw std::runtime_error("a move was not taken");
      }
    }
  }

  // Keeps one request in flight on each connection for a while. Every answer must hold `expected`.
  Figures drive(const Workload& next, std::string_view expected, int connections = kConnections,
                Millis time = kBurst) const {
    // A deque doesn't move its elements when it grows at the end, so a Connection needn't be
    // movable.
    std::deque<Connection> clients;
    while (std::ssize(clients) < connections) clients.emplace_back(port());
    std::vector<pollfd> waiting;
    std::vector<Steady::time_point> sentAt(connections);
    std::vector<Steady::duration> latencies;
    const auto send = [&](int index) {
      sentAt[index] = Steady::now();
      clients[index].write(next(index));
    };
    const auto start = Steady::now();
    for (int index = 0; index < connections; ++index) {
      waiting.push_back({clients[index].descriptor(), POLLIN});
      send(index);
    }
    // `busy` counts the connections that still have a request in flight. Once the time is up, a
    // connection that gets its answer sends no more, and the loop ends when the last one has been
    // answered. So no answer is left unread, and `elapsed` includes this final wait.
    for (int busy = connections; busy > 0;) {
      // Ten seconds without an answer on any connection end the whole run, and so does an error of
      // poll.
      if (poll(waiting.data(), waiting.size(), 10'000) <= 0) {
        throw std::runtime_error("the server does not answer");
      }
      for (int index = 0; index < connections; ++index) {
        if (waiting[index].revents == 0) continue;
        const std::string body = clients[index].readResponse().body;
        if (body.find(expected) == std::string::npos) throw std::runtime_error("unexpected answer: " + body);
        latencies.push_back(Steady::now() - sentAt[index]);
        Steady::now() < start + time ? send(index) : void(--busy);
      }
    }
    const auto elapsed = Steady::now() - start;
    std::ranges::sort(latencies);
    // Each connection adds at least one latency, so the list isn't empty. Of 1000 sorted latencies
    // the one at index 990 is taken, and of 50 the one at index 49.
    return {static_cast<double>(latencies.size() / (elapsed / 1.0s)),
            static_cast<double>(latencies[latencies.size() * 99 / 100] / 1.0ms)};
  }

  // VmHWM is the highest resident size that Linux has seen in the process so far, in kilobytes. It
  // never falls, so it covers all that the server has done since it started.
  double peakResidentMb() const {
    std::ifstream status("/proc/" + std::to_string(server_.pid()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
  }

 private:
  // The order of these members matters. The folder must exist before `populate` fills it, and the
  // database must be full before the server starts on it. On destruction the server goes first and
  // the folder last.
  TempFolder folder_;
  std::vector<std::string> sessions_;
  ServerProcess server_;
  std::array<int, kActiveUsers / 2> turnsPlayed_{};
};

constexpr std::string_view kSuccess = R"("status":"success")";
constexpr std::string_view kNoEvents = R"("data":[])";

using Burst = std::function<Figures()>;

// The two maxima are kept apart, so they may come from different rounds.
std::pair<double, double> bestRates(const Burst& one, const Burst& other) {
  std::pair<double, double> best;
  for (int round = 0; round < kRounds; ++round) {
    best.first = std::max(best.first, one().perSecond);
    best.second = std::max(best.second, other().perSecond);
  }
  return best;
}

// Figures below 1000 get two decimals and larger ones none. The flush shows each line at once,
// even when the output goes to a pipe.
void report(const std::string& what, double figure, const char* unit, const char* goal = "") {
  std::printf("  %-52s %10.*f %-4s %s\n", what.c_str(), figure < 1000 ? 2 : 0, figure, unit, goal);
  std::fflush(stdout);
}

// A poll that finds an event fails the run, so this must come before anything that leaves the
// active users events.
Figures emptyPolls(Site& site, Millis time = kBurst) {
  return site.drive([&](int user) { return site.post("get_notifications", user); }, kNoEvents, kConnections,
                    time);
}

// The document serves as a yardstick: dividing by its rate makes the last figure depend less on
// the speed of the machine.
void measurePollRate(Site& site) {
  const auto appInfo = [](int) { return httpText({.path = "/services/xml/AppInfo.xml"}); };
  const auto [documents, polls] =
      bestRates([&] { return site.drive(appInfo, "<AppInfo>"); }, [&] { return emptyPolls(site); });
  report("AppInfo.xml", documents, "/s");
  report("empty polls", polls, "/s", "goal: 20000 or more");
  report("empty polls for each AppInfo.xml", polls / documents, "", "goal: 0.5 or more");
}

void measurePollsAmidLogins(Site& site) {
  report("polls alone, 99th percentile", emptyPolls(site, kLatencyRun).p99Ms, "ms");
  std::atomic<int> logins = 0;
  // Declared after `logins`, so the threads are stopped and joined before the counter they use is
  // gone. They still run while the figures are reported.
  std::vector<std::jthread> threads;
  for (int number = 0; number < kLoginThreads; ++number) {
    threads.emplace_back([&, name = "guest" + std::to_string(number)](const std::stop_token& stop) {
      Connection connection(site.port());
      const Transport transport = [&](const Request& request) { return connection.exchange(request); };
      // The sign-up isn't counted, and each login counts only once it has been answered.
      for (Player::signUp(transport, name); !stop.stop_requested(); ++logins) Player::logIn(transport, name);
    });
  }
  const Figures figures = emptyPolls(site, kLatencyRun);
  report("polls amid " + std::to_string(logins) + " logins, 99th percentile", figures.p99Ms, "ms",
         "goal: under 20");
}

// Compares the cost of a request on both sites. The moves come last, because `emptyPolls` accepts
// no waiting events.
void measureGrowth(Site& small, Site& large) {
  const std::pair<std::string, std::function<Figures(Site&)>> requests[] = {
      {"poll", [](Site& site) { return emptyPolls(site); }},
      {"my_games.php",
       [](Site& site) { return site.drive([&](int) { return site.post("my_games", 0); }, kSuccess); }},
      {"rankings",
       [](Site& site) {
         return site.drive([&](int user) { return site.post("get_rankings", user); }, kSuccess);
       }},
      {"move",
       [](Site& site) {
         // One connection for each of the 50 running games, so the connection's number is the
         // game's. A game's next move is therefore sent only after its previous one has been
         // answered.
         return site.drive([&](int game) { return site.nextMove(game); }, kSuccess, kActiveUsers / 2);
       }},
  };
  for (const auto& [name, burst] : requests) {
    const auto [few, many] =
        bestRates([&, run = burst] { return run(small); }, [&, run = burst] { return run(large); });
    // The rates become costs: 10,000 requests a second are 100 us each. If the large site manages
    // 8,000, the multiple is 10,000 / 8,000 = 1.25.
    report(name + " with 100 accounts and games", 1e6 / few, "us");
    report(name + " with 100,000, as a multiple", few / many, "", "goal: 2 or less");
  }
  small.checkMovesWereTaken();
  large.checkMovesWereTaken();
}

}  // namespace
}  // namespace qelvar::server

int main() {
  using namespace qelvar::server;
  try {
    std::printf("qelvar-server on loopback, %d connections\n", kConnections);
    Site large(kLarge);
    Site small(kSmall);
    measurePollRate(small);
    measurePollsAmidLogins(small);
    measureGrowth(small, large);
    // The logins ran against the small site only, so the memory for hashing passwords isn't part
    // of this peak.
    report("peak resident with 100,000, no hashing", large.peakResidentMb(), "MB", "goal: under 100");
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "server-bench: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
