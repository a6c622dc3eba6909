/*
 * Puts the tests in direct touch with the service: requests are handled by plain calls, sockets
 * become recorded messages, and time moves when a test says so. Data lives in the folder, so it
 * survives a restart.
 */
#include "server/support/service_fixture.h"

namespace qelvar::server {
namespace {

// Each test signs up at least three users, so the cost of a hash is paid many times over.
constexpr PasswordCost kCheapestHash{.passes = 1, .bytes = 8192};

}  // namespace

json::value operator""_json(const char* text, std::size_t size) { return parseJson({text, size}).value(); }

// Cuts the actual object down to the expected keys and compares the rest for equality. A missing
// key stays missing and so fails; nested values have to match in full.
testing::Matcher<json::value> Has(json::object members) {
  const auto sameKeys = [members](const json::value& actual) {
    json::object found;
    for (const auto& member : members) {
      if (const json::value* value = actual.as_object().if_contains(member.key())) {
        found[member.key()] = *value;
      }
    }
    return json::value(found);
  };
  return testing::ResultOf(sameKeys, json::value(members));
}

json::value column(const json::value& list, std::string_view key) {
  json::array values;
  for (const json::value& row : list.as_array()) values.push_back(row.at(key));
  return values;
}

void RecordingPeer::send(std::string message) {
  const auto parsed = parseJson(message);
  // Returns early on text that is not JSON, so the next line has a value to read.
  ASSERT_TRUE(parsed) << message;
  received.push_back(*parsed);
}

std::vector<json::value> RecordingPeer::say(const json::object& request) {
  conversation->receive(json::serialize(request));
  return take();
}

ServiceTest::ServiceTest() {
  // The service has to exist before anyone signs up. The order of sign-ups gives Kai, Mia and Zed
  // the ids 1, 2 and 3.
  restartAfter(0s);
  kai = signUp("Kai");
  mia = signUp("Mia");
  zed = signUp("Zed");
}

Response ServiceTest::send(const Request& request) {
  Outcome outcome = service->handle(request);
  auto* slow = std::get_if<SlowResponse>(&outcome);
  if (!slow) return std::get<Response>(std::move(outcome));
  lastDelay = slow->delay;
  // `finish` builds its response from the work, so the work comes first.
  slow->work();
  return slow->finish();
}

std::unique_ptr<RecordingPeer> ServiceTest::connect(const Player& player) {
  auto peer = std::make_unique<RecordingPeer>();
  // The service is given a reference to the peer, which therefore lives on the heap and keeps its
  // address when the pointer is returned. A refused socket makes `std::get` throw.
  Admission admission = service->openSocket({.path = "/socket", .bearer = player.sid}, *peer);
  peer->conversation = std::get<std::unique_ptr<Conversation>>(std::move(admission));
  return peer;
}

// The clock leaps once and one tick follows, however long the time.
void ServiceTest::wait(Millis time) {
  clock.elapsed += time;
  service->tick();
}

void ServiceTest::restartAfter(Millis downtime) {
  // The old service is gone before the clock moves, so it sees nothing of the downtime, and before
  // the new one opens the same database.
  service.reset();
  clock.elapsed += downtime;
  service.emplace(ServiceSettings{folder.database(), kCheapestHash, 1}, clock);
}

}  // namespace qelvar::server
