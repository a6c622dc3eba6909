// The state that every part of the service works on: the database, the time, and who was heard from when.
#pragma once

#include <random>

#include "core/clock.h"
#include "store/database.h"

namespace qelvar::server {

using UserId = std::int64_t;
using SessionId = std::int64_t;
using GameId = std::int64_t;
using ClubId = std::int64_t;

// When each of some ids was last heard from, as an uptime. It is not stored, so a poll writes nothing.
class Presence {
 public:
  explicit Presence(Millis start) : start_(start) {}

  void note(std::int64_t id, Millis uptime) { heard_[id] = uptime; }
  bool wasHeard(std::int64_t id) const { return heard_.contains(id); }

  // Silence counts from the server's start at the earliest.
  Millis silentSince(std::int64_t id) const { return wasHeard(id) ? heard_.at(id) : start_; }

  void forgetBefore(Millis uptime) {
    std::erase_if(heard_, [&](const auto& entry) { return entry.second < uptime; });
  }

 private:
  Millis start_;
  std::unordered_map<std::int64_t, Millis> heard_;
};

struct YourMovePush {
  UserId user;
  std::string deviceToken;
  GameId game;
  std::string opponent;
};

struct World {
  World(const std::filesystem::path& databaseFile, const Clock& clock, std::uint32_t seed);

  Millis now() const { return clock.wall(); }

  // How long the server has run, over all its starts. Deadlines count in it, so an outage costs nobody.
  Millis uptime() const { return clock.steady() - uptimeOrigin; }
  void saveUptime();

  Database db;
  const Clock& clock;
  const Millis uptimeOrigin;
  Presence requests{uptime()};       // By user.
  Presence polls{uptime()};          // By session.
  std::vector<YourMovePush> pushes;  // Sent once the transaction has been committed.
  std::mt19937 random;
};

}  // namespace qelvar::server
