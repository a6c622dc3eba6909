/*
 * Runs the server program as a child process and talks to it over sockets, which covers exit
 * codes, output, raw HTTP, files on disk and recovery from a kill. The fixture starts a server on
 * a new folder, signs up two players and finally demands a clean stop, so a test that ends the
 * server has to start another before it returns. The last test differs: it runs an HttpServer on a
 * thread of the test itself, over the in-process service.
 */
#include <csignal>
#include <fstream>
#include <list>
#include <thread>

#include "http/http_server.h"
#include "server/driver/connection.h"
#include "server/driver/server_process.h"
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Changes the first occurrence. `from` has to occur in the text, since otherwise find gives npos
// and replace throws std::out_of_range.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

// Members are destroyed in reverse order, so the folder outlives the server that works in it, and
// the connection goes before the server does.
class Process : public testing::Test {
 protected:
  Process() {
    start();
    kai = Player::signUp(transport, "Kai");
    mia = Player::signUp(transport, "Mia");
  }

  // A clean exit with nothing more printed also shows that no sanitizer spoke up.
  ~Process() override {
    EXPECT_EQ(server->stop(SIGTERM), 0);
    EXPECT_THAT(server->output(), MatchesRegex("listening on http://127.0.0.1:[0-9]+/\n"));
  }

  // Port "0" lets the system choose one. The connection comes second because it needs the port
  // that the server reports. `emplace` destroys the former server object before it builds the
  // next, so a restart can use the same folder and port.
  void start(const std::string& port = "0") {
    server.emplace(folder.path(), port);
    connection.emplace(server->port());
  }

  TempFolder folder;
  std::optional<ServerProcess> server;
  std::optional<Connection> connection;
  // Looks up `connection` at the time of the call, so players signed up before a restart go on
  // working over the new connection.
  const Transport transport = [this](const Request& request) { return connection->exchange(request); };
  Player kai;
  Player mia;
};

TEST_F(Process, TwoAccountsPlayAWholeGameWithChatAndPush) {
  EXPECT_THAT(transport({.path = "/services/xml/AppInfo.xml?fresh=1"}).body,
              HasSubstr("<iOSRequiredVersion>24</iOSRequiredVersion>"));
  Table table(kai, mia, GameMode::BLITZ);
  EXPECT_FALSE(Connection(server->port()).upgrade("unknown"));
  Connection white(server->port());
  Connection black(server->port());
  ASSERT_TRUE(white.upgrade(table.white.sid) && black.upgrade(table.black.sid));
  table.black.ask("dtoken_update", {{"dtid", "device"}, {"os", "android"}});
  black.writeFrame(R"({"op": "listen", "token": "device"})");
  black.writeFrame(R"({"op": "subscribe", "game_id": 1, "after": 0})");
  EXPECT_THAT(black.readFrame(), HasSubstr("listening"));
  EXPECT_THAT(black.readFrame(), HasSubstr("history"));
  white.writeFrame(R"({"op": "send", "game_id": 1, "key": "k", "msgText": "good luck"})");
  EXPECT_THAT(black.readFrame(), HasSubstr("good luck"));

  // Odd turns are White's and even ones Black's. From turn 1, 39 moves lead to turn 40, which
  // makes Black the one who mates afterwards.
  while (table.turn < 40) {
    table.play();
    ASSERT_THAT(table.toMove().poll(), ElementsAre("game_update", "your_move"));
    ASSERT_EQ(table.toMove().fetch(table.game).at("current_turn_number"), table.turn);
  }
  EXPECT_THAT(black.readFrame(), HasSubstr("your_move"));
  table.play(1, {{"blackWins", 1}, {"endType", "checkmate"}});
  EXPECT_THAT(table.white.poll(), ElementsAre("game_update", "you_lost"));
  // Both players start at 1200, where each is expected to score a half, so the win is worth 32 *
  // 0.5 = 16 points.
  EXPECT_THAT(table.black.stats(), Has({{"match_wins", 1}, {"skill_rating", 1216}, {"level", 2}}));

  // Takes a frame that is already waiting, so that the next read meets the close that the 5000
  // blanks bring about.
  white.readFrame();
  white.writeFrame(std::string(5000, ' '));
  EXPECT_THROW(white.readFrame(), ConnectionClosed);
}

TEST_F(Process, EverySocialFlowAnswersWithItsCommand) {
  // The steps run in order and lean on each other: later ones use club 1, invite 1, request 1 and
  // game 1 made by earlier ones. The club profile counts one member because Kai has left by then.
  // The ampersand in the club name also separates form fields, so the name arrives whole only if
  // it is escaped on the way.
  const struct {
    const Player& player;
    const char* script;
    Fields fields;
    const char* cmd;
    const char* data;
  } steps[] = {
      {kai, "friend_send_request", {{"uid", mia.id}}, "", ""},
      {mia, "get_notifications", {}, "n", "new_friend_request"},
      {mia, "friend_requests", {}, "friend_requests", "Kai"},
      {mia, "friend_handle_request", {{"a", "accept"}, {"uid", kai.id}}, "", ""},
      {kai, "friends", {}, "friends", "Mia"},
      {kai, "profile", {{"pid", mia.id}}, "profile", "yes"},
      {kai, "club", {{"a", "reg"}, {"cn", "Jets & Co"}, {"ct", "JET"}, {"cl", ""}}, "club_reg", "1"},
      {kai, "club", {{"a", "invite"}, {"cid", 1}, {"uid", mia.id}, {"rid", mia.id}}, "", ""},
      {mia, "club", {{"a", "my_invites"}}, "my_invites", "Jets & Co"},
      {mia, "club", {{"a", "accept"}, {"ciid", 1}}, "", ""},
      {kai, "club", {{"a", "club_members"}}, "club_members", "Mia"},
      {kai, "club", {{"a", "leave"}, {"cid", 1}}, "", ""},
      {mia,
       "club",
       {{"a", "club_profile"}, {"cid", 1}, {"ra", "main"}},
       "club_profile",
       R"("member_count":1)"},
      {mia, "get_rankings", {}, "rankings", "JET"},
      {kai, "game_requests", with(modeFlags(GameMode::_24), {{"a", "game_request"}, {"tid", mia.id}}), "",
       ""},
      {mia, "game_requests", {{"a", "my_game_requests"}}, "my_game_requests", "Kai"},
      {mia, "game_requests", {{"a", "accept"}, {"grid", 1}}, "", ""},
      {kai, "my_games", {}, "activeGames", R"("game_mode":"24")"},
      {kai, "get_game_update", {{"gid", 1}}, "gameInfo", "power_ranking_info"},
      {kai, "find_game", modeFlags(GameMode::CLASSIC), "findGame", "searching"},
      {kai, "rank", {{"pid", kai.id}}, "rank", "0.00"},
      {kai, "kits", {{"a", "get"}, {"k", "classical"}}, "get_kit", "failed"},
  };
  for (const auto& [player, script, fields, cmd, data] : steps) {
    const json::value answer = player.post(script, fields);
    ASSERT_THAT(answer, Has({{"status", "success"}, {"cmd", cmd}})) << script;
    // The data is searched as serialized text, which has no blanks between tokens, so the expected
    // fragments are written without them too.
    EXPECT_THAT(json::serialize(answer.at("data")), HasSubstr(data)) << script;
  }
}

TEST_F(Process, WrongSendersAndBadInputGetAnErrorAndChangeNothing) {
  const Player zed = Player::signUp(transport, "Zed");
  const Table table(kai, mia, GameMode::CLASSIC);
  const Fields gameRequest = with(modeFlags(GameMode::BLITZ), {{"a", "game_request"}, {"tid", mia.id}});
  const Fields newClub{{"a", "reg"}, {"cn", "Jets"}, {"ct", "JET"}, {"cl", "UK"}};
  // Creates a friend request, a game request, a club and a club invite, so that the wrong senders
  // have something real to reach for.
  kai.ask("friend_send_request", {{"uid", mia.id}});
  kai.ask("game_requests", gameRequest);
  kai.ask("club", newClub);
  kai.ask("club", {{"a", "invite"}, {"cid", 1}, {"uid", mia.id}});

  struct Case {
    const Player& sender;
    const char* script;
    Fields fields;
  };
  // A valid update for White's first move. The variants keep its sender and turn and spoil one
  // aspect, so a refusal can be put down to that.
  const Fields update = updateAfter(table.game, 1);
  const auto updateWith = [&](const Fields& changes) -> Case {
    return {table.white, "submit_game_update", with(update, changes)};
  };
  // Spoils one spot inside a posted JSON text, for example a row of 8 on a board whose rows run
  // from 0 to 7, or a ninth cell in a row of eight.
  const auto damaged = [&](const char* field, std::string_view from, std::string_view to) {
    return updateWith({{field, replaced(update.at(field).text, from, to)}});
  };
  // Some cases send a valid request from the wrong player, others bad input from a player who may
  // otherwise act. 4294967297 is 2^32 + 1, which would become 1, the id of a real game, if it were
  // cut to 32 bits. The change to `mBlitz` leaves no mode chosen, and the one to `m24` chooses
  // two.
  const Case cases[] = {
      {zed, "load_game", {{"gid", table.game}}},
      {zed, "get_game_update", {{"gid", table.game}}},
      {zed, "submit_game_update", update},
      {zed, "submit_game_update", with(update, {{"whiteWins", 1}, {"endType", "resign"}})},
      {zed, "action_requests", {{"gid", table.game}, {"ar", "draw_request"}}},
      {zed, "rank", {{"pid", kai.id}}},
      {zed, "friend_handle_request", {{"a", "accept"}, {"uid", kai.id}}},
      {kai, "friend_handle_request", {{"a", "accept"}, {"uid", mia.id}}},
      {kai, "game_requests", {{"a", "accept"}, {"grid", 1}}},
      {zed, "game_requests", {{"a", "decline"}, {"grid", 1}}},
      {zed, "club", {{"a", "accept"}, {"ciid", 1}}},
      {kai, "club", {{"a", "decline"}, {"ciid", 1}}},
      {mia, "club", {{"a", "invite"}, {"cid", 1}, {"uid", zed.id}}},
      {mia, "club", {{"a", "invite"}, {"cid", 0}, {"uid", zed.id}}},
      {mia, "club", {{"a", "leave"}, {"cid", 1}}},
      {kai, "club", newClub},
      {zed, "club", with(newClub, {{"cn", ""}})},
      {zed, "club", with(newClub, {{"ct", "FIVE5"}})},
      {zed, "club", with(newClub, {{"cn", "\xC0\xAF"}})},
      {zed, "club", {{"a", "club_profile"}, {"cid", 9}, {"ra", "pop"}}},
      {zed, "club", {{"a", "dissolve"}}},
      {zed, "club", {}},
      {kai, "friend_send_request", {{"uid", kai.id}}},
      {kai, "friend_send_request", {{"uid", 99}}},
      {mia, "game_requests", gameRequest},
      {zed, "game_requests", with(gameRequest, {{"mBlitz", 0}})},
      {zed, "find_game", with(modeFlags(GameMode::BLITZ), {{"m24", 1}})},
      {kai, "load_game", {{"gid", "1 OR 1=1"}}},
      {kai, "load_game", {{"gid", "4294967297"}}},
      {kai, "load_game", {}},
      {kai, "action_requests", {{"gid", table.game}, {"ar", "resign"}}},
      {kai, "coins", {{"a", "add"}, {"c", -5}}},
      {kai, "kits", {{"a", "get"}, {"k", "default"}}},
      {kai, "dtoken_update", {{"dtid", "token"}, {"os", "amiga"}}},
      updateWith({{"whiteWins", 1}, {"blackWins", 1}}),
      updateWith({{"blackWins", 2}}),
      updateWith({{"endType", "boredom"}}),
      updateWith({{"current_turn_color", "GREEN"}}),
      updateWith({{"bitBoard", "[[0,0,0,0,0,0,0,0]]"}}),
      updateWith({{"turn_history", "not JSON"}}),
      updateWith(
          {{"special_properties", R"({"x":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"}}),
      damaged("bitBoard", "BLACKRook", "BLACKDragon"),
      damaged("bitBoard", "[0,", "[0,0,"),
      damaged("special_properties", R"("Id":9)", R"("Id":29)"),
      damaged("special_properties", R"("row":7)", R"("row":8)"),
      damaged("special_properties", R"("row":7)", R"("row":-1)"),
      damaged("special_properties", "[7,5]", "[7,50]"),
      damaged("special_properties", R"("x":7)", R"("x":70)"),
      damaged("turn_history", "F3", "F9"),
      damaged("turn_history", "move", "jump"),
  };
  Database db(folder.database());
  // The last query counts a cross join, so it gives the product of three table sizes, here 1 * 1 *
  // 1 = 1. A row added to one of them makes it 2, and a row removed makes it 0.
  const auto contents = [&] {
    return std::tuple(
        db.query("SELECT * FROM users").objects(), db.query("SELECT * FROM clubs").objects(),
        kai.load(table.game), db.query("SELECT * FROM notifications").objects(),
        db.query("SELECT count(*) FROM friend_requests, game_requests, club_invites").objects());
  };
  const auto before = contents();
  for (const auto& [sender, script, fields] : cases) {
    const json::value answer = sender.post(script, fields);
    EXPECT_EQ(answer.at("status"), "error") << script << ' ' << encode(fields).substr(0, 200);
    // A refusal has to name a reason of its own; the general fault answer does not count as one.
    EXPECT_NE(answer.at("error"), "server fault") << script;
  }
  // A percent sign in a form has to be followed by two hexadecimal digits.
  EXPECT_THAT(transport({Method::POST, "/services/friends.php", "usid=%G"}).body,
              HasSubstr("malformed form"));
  EXPECT_TRUE(contents() == before);
}

TEST_F(Process, BadHttpGetsItsStatus) {
  // Writes the bytes as they are, on a new connection each time, so a request that ends its
  // connection cannot disturb the next.
  const auto statusOf = [&](const std::string& bytes) {
    Connection raw(server->port());
    raw.write(bytes);
    return raw.readResponse().status;
  };
  const std::string photo = "/storage/user_photos/profilepic_uid1.jpg";
  // Exactly 1 MiB: three leading bytes and 1,048,573 more. This size is stored, and one byte more
  // is refused.
  const std::string largest = "\xFF\xD8\xFF" + std::string(1024 * 1024 - 3, 'x');
  EXPECT_EQ(statusOf(httpText({Method::PUT, photo, largest, kai.sid})), Status::OK);
  EXPECT_TRUE(transport({Method::GET, photo, "", mia.sid}).body == largest);
  EXPECT_EQ(statusOf(httpText({Method::PUT, photo, largest + "x", kai.sid})), Status::TOO_LARGE);
  // The announced length alone has to bring the refusal, since no body follows. The number is also
  // too large for 32 bits.
  EXPECT_EQ(statusOf("POST /services/login.php HTTP/1.1\r\nContent-Length: 9000000000\r\n\r\n"),
            Status::TOO_LARGE);
  // Chunk sizes are hexadecimal, so 200000 announces 2,097,152 bytes, of which one is sent.
  EXPECT_EQ(statusOf("POST /services/login.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200000\r\nx"),
            Status::TOO_LARGE);
  EXPECT_EQ(statusOf(httpText({Method::POST, "/services/admin.php"})), Status::NOT_FOUND);
  EXPECT_EQ(statusOf(httpText({Method::GET, "/qelvar.db"})), Status::NOT_FOUND);
  EXPECT_EQ(statusOf(httpText({Method::GET, "/services/friends.php"})), Status::METHOD_NOT_ALLOWED);
  EXPECT_EQ(statusOf("\x16\x03\x01 hello\r\n\r\n"), Status::BAD_REQUEST);
}

TEST_F(Process, EveryAnsweredMoveSurvivesAKill) {
  Table table(kai, mia, GameMode::CLASSIC);
  // The different delays let the kill fall at different points in a run of moves. The play before
  // it gets one move answered first, so there is progress to lose in each round.
  for (const auto fuse : {3ms, 11ms, 23ms, 40ms}) {
    table.play();
    std::jthread killer([&, pid = server->pid()] {
      std::this_thread::sleep_for(fuse);
      kill(pid, SIGKILL);
    });
    // Plays on until the kill breaks the connection. `table.turn` then stands one past the last
    // answered move.
    EXPECT_THROW(table.play(5000), ConnectionClosed);
    killer.join();
    // Waits for the old process to be gone before its port and folder are used again. Death by a
    // signal is reported as the negative signal number.
    ASSERT_EQ(server->wait(), -SIGKILL);

    start(std::to_string(server->port()));
    const json::value record = kai.load(table.game);
    const int stored = record.at("current_turn_number").to_number<int>();
    ASSERT_THAT(stored, testing::AnyOf(table.turn, table.turn + 1))
        << "the last may be stored but unanswered";
    // The stored number is that of the move to come, so the last move kept is one less. With 8
    // stored, the history has to be the one posted with move 7.
    EXPECT_EQ(record.at("turn_history"), updateAfter(table.game, stored - 1)["turn_history"].text.c_str());
    table.play();  // The app's retry, which is right either way.
    // Say `table.turn` was 7. If move 7 had been stored, sending it again changes nothing; if not,
    // it is played now. Either way both sides stand at 8.
    EXPECT_EQ(kai.load(table.game).at("current_turn_number"), table.turn);
  }
}

TEST_F(Process, StopsCleanlyAmidLoginsAndLeavesNoSecretOnDisk) {
  std::list<Connection> logins;
  // A list keeps its connections in place while it grows. One answer is awaited before the signal,
  // while the other logins may still be in progress.
  for (int count = 0; count < 8; ++count) {
    logins.emplace_back(server->port())
        .write(httpText({Method::POST, "/services/login.php", encode(loginForm("Kai"))}));
  }
  logins.front().readResponse();
  EXPECT_EQ(server->stop(SIGINT), 0) << server->output();

  std::ostringstream bytes;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    bytes << std::ifstream(file.path()).rdbuf();
  }
  const auto holds = [&](const std::string& text) { return bytes.str().find(text) != std::string::npos; };
  // Finding the hash shows that the search does reach the stored accounts; without that, the two
  // absences checked next would prove nothing.
  EXPECT_TRUE(holds("$argon2id$v=19$m=65536,t=2"));
  EXPECT_FALSE(holds(loginForm("Kai")["password"].text));
  EXPECT_FALSE(holds(kai.sid));
  // The fixture's destructor stops a running server and checks its output, so it needs a new one
  // here.
  start();
}

TEST_F(Process, ABadStartGetsOneLineAndAFailureCode) {
  const TempFolder other;
  const TempFolder damaged;
  std::ofstream(damaged.database()) << std::string(4096, 'x');
  // Each start has one thing wrong: a port that the fixture's server holds, a folder beneath a
  // plain file, a database file full of other bytes, and a port one above the highest, 65535.
  const std::tuple<std::filesystem::path, std::string, const char*> starts[] = {
      {other.path(), std::to_string(server->port()), "cannot listen"},
      {folder.database() / "below-a-file", "0", "cannot use"},
      {damaged.path(), "0", "cannot use"},
      {other.path(), "65536", "usage"},
  };
  for (const auto& [data, port, reason] : starts) {
    ServerProcess failed(data, port);
    // The process has to end by itself; no signal is sent to it.
    EXPECT_EQ(failed.wait(), 1);
    EXPECT_THAT(failed.output(), MatchesRegex(std::string("qelvar-server: ") + reason + "[^\n]*\n"));
  }
}

using Http = ServiceTest;

TEST_F(Http, AStalledConnectionIsClosedAndHoldsNobodyUp) {
  HttpServer server(*service, {.port = 0, .stallTimeout = 500ms});
  std::jthread serving([&] { server.run(); });
  Connection silent(server.port());
  Connection midHeader(server.port());
  Connection midBody(server.port());
  midHeader.write("POST /services/login.php HTTP/1.1\r\nContent-");
  midBody.write("POST /services/login.php HTTP/1.1\r\nContent-Length: 100\r\n\r\nusername=");
  // Three connections are stalled at this point, before, within and after the header, and a fourth
  // is still answered.
  EXPECT_EQ(Connection(server.port()).exchange({.path = "/services/xml/AppInfo.xml"}).status, Status::OK);
  for (Connection* stalled : {&silent, &midHeader, &midBody}) {
    EXPECT_THROW(stalled->readResponse(), ConnectionClosed);
  }
  // Ends `run()`. The thread's destructor joins it, and its lambda takes no stop token, so without
  // this call the test would hang.
  server.stop();
}

}  // namespace
}  // namespace qelvar::server
