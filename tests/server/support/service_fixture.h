// The service without HTTP, on a clock that the test drives, with three users signed in.
#pragma once

#include <gmock/gmock.h>

#include "server/driver/player.h"
#include "server/driver/temp_folder.h"
#include "service/service.h"

namespace boost::json {
inline void PrintTo(const value& printed, std::ostream* out) { *out << serialize(printed); }
}  // namespace boost::json

namespace qelvar::server {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

json::value operator""_json(const char* text, std::size_t size);

// Matches a JSON object that has at least these members.
testing::Matcher<json::value> Has(json::object members);

// One member of every object in a list.
json::value column(const json::value& list, std::string_view key);

struct HandClock final : Clock {
  Millis wall() const override { return 1'767'225'600'000ms + elapsed; }
  Millis steady() const override { return elapsed; }

  Millis elapsed = 5h;
};

// A WebSocket's far end, which keeps what it is sent.
struct RecordingPeer final : Peer {
  void send(std::string message) override;
  void close() override { closed = true; }

  // Sends a request, and returns all that has arrived since the last time.
  std::vector<json::value> say(const json::object& request);
  std::vector<json::value> take() { return std::exchange(received, {}); }

  std::vector<json::value> received;
  bool closed = false;
  std::unique_ptr<Conversation> conversation;
};

class ServiceTest : public testing::Test {
 protected:
  ServiceTest();

  // Slow work is done on the spot; `lastDelay` tells how long it was asked to wait.
  Response send(const Request& request);
  Player signUp(const std::string& name) { return Player::signUp(transport, name); }
  std::unique_ptr<RecordingPeer> connect(const Player& player);

  // Lets time pass, then ticks.
  void wait(Millis time);
  void restartAfter(Millis downtime);

  // Changes whenever the service commits a change.
  int dataVersion() { return db.value<int>("PRAGMA data_version").value(); }

  TempFolder folder;
  HandClock clock;
  std::optional<Service> service;
  Database db{folder.database()};
  Millis lastDelay{};
  const Transport transport = [this](const Request& request) { return send(request); };
  Player kai;
  Player mia;
  Player zed;
};

}  // namespace qelvar::server
