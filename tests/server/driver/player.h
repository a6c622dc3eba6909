// A client of the scripts, over HTTP or straight to the service.
#pragma once

#include <map>

#include "enums/match.h"
#include "http/handler.h"
#include "wire/json.h"

namespace qelvar::server {

using Transport = std::function<Response(const Request&)>;

struct Field {
  Field() = default;
  Field(const char* text) : text(text) {}
  Field(std::string text) : text(std::move(text)) {}
  Field(std::integral auto number) : text(std::to_string(number)) {}

  std::string text;
};

using Fields = std::map<std::string, Field>;

Fields with(Fields fields, const Fields& changes);
std::string encode(const Fields& fields);
Fields modeFlags(GameMode mode);
Fields signUpForm(const std::string& name);
Fields loginForm(const std::string& name);

// What the app posts when it has played the given turn. The history holds one move for every turn so far.
Fields updateAfter(std::int64_t game, int turn);

// `script` is named without its ".php".
Response postForm(const Transport& transport, std::string_view script, const Fields& fields);

struct Player {
  static Player signUp(const Transport& transport, const std::string& name);
  static Player logIn(const Transport& transport, const std::string& name);

  // The whole answer record.
  json::value post(std::string_view script, const Fields& fields = {}) const;

  // The answer's data. Throws unless it is a success.
  json::value ask(std::string_view script, const Fields& fields = {}) const;

  json::value load(std::int64_t game) const;
  json::value fetch(std::int64_t game) const;
  json::value stats() const;
  void move(std::int64_t game, int turn, const Fields& changes = {}) const;

  // The id of the game found, or 0.
  std::int64_t search(GameMode mode) const;

  // The names of the events that one poll brings.
  std::vector<std::string> poll() const;

  Transport transport;
  std::string name;
  std::int64_t id = 0;
  std::string sid;
};

// Two players in a new game that both have loaded.
struct Table {
  Table(const Player& one, const Player& other, GameMode mode);

  const Player& toMove() const { return turn % 2 == 1 ? white : black; }
  void play(int turns = 1, const Fields& changes = {});
  void resign(const Player& loser) const;

  std::int64_t game = 0;
  Player white;
  Player black;
  int turn = 1;
};

}  // namespace qelvar::server
