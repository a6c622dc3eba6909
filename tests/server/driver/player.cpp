/*
 * Plays the part of the app: it builds the forms that the scripts expect, posts them through a
 * Transport and unpacks the JSON answers. Each form starts from valid fields, and `with` lays a
 * test's changes over them. A Player comes from logIn, which obtains the session id that post then
 * adds to its requests. Table pairs two Players in a game and keeps the turn number that the next
 * update must carry.
 */
#include "server/driver/player.h"

#include "games/position.h"

namespace qelvar::server {
namespace {

// The space, the signs and the letter outside ASCII arrive intact only if the form is encoded and
// decoded correctly.
constexpr const char* kPassword = "s3cret & a+b=ü";

void appendEncoded(std::string& out, std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  // The bytes must be unsigned, because isalnum is undefined for negative values and the shift
  // below has to give an index from 0 to 15. A space becomes %20.
  for (const unsigned char byte : text) {
    if (std::isalnum(byte) || byte == '_') {
      out += static_cast<char>(byte);
    } else {
      out += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
}

std::string historyOf(int turns) {
  // An empty entry stands before the first turn, so the array holds turns + 1 entries. Two turns
  // give an empty list and then the same move twice.
  std::string history = "[[]";
  for (int turn = 1; turn <= turns; ++turn) {
    history += R"(, [{"PIECE_ID":31,"ACTION":"move","FROM":"G1","TO":"F3","PIECE_TYPE":"WHITEKnight",)"
               R"("ROW":0,"COL":0,"MOVE_TIME":"2026-01-01 12:00:00"}])";
  }
  return history + "]";
}

// Spaced as no JSON writer of the server would, so that a text that was not kept as posted shows.
constexpr const char* kSpecialProperties =
    R"({"game": {"whiteKingInCheck":false,"blackKingInCheck":true,"blackTimeExpiredCount":0,)"
    R"("whiteTimeExpiredCount":1,"nextPieceID":33,"whiteJetCredits":0,"whiteTankCredits":0,"blackJetCredits":0,)"
    R"("blackTankCredits":0,"turnSkipped":0,"lastBoardMoveArr":[{"x":7,"y":6,"length":9.2},{"x":5,"y":5},"WHITE"]},)"
    R"( "piece_list": [{"Id":29,"special_en_passant":false,"special_castling":true,)"
    R"("castlingArr":[{"PosArr":[7,6],"RookID":32,"RockPosArr":[7,5]}],"made_first_move":false,)"
    R"("row":7,"col":4,"piece_name":"WHITEKing"},{"Id":9,"special_en_passant":false,"special_castling":false,)"
    R"("castlingArr":[],"made_first_move":true,"row":-1,"col":-1,"piece_name":"BLACKPawn"}]})";

}  // namespace

Fields with(Fields fields, const Fields& changes) {
  // On a shared name the change wins, and a new name is added.
  for (const auto& [name, value] : changes) fields[name] = value;
  return fields;
}

std::string encode(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    // Only values are encoded, so names must be plain already. The map yields them in sorted
    // order, whatever the order in which they were set.
    appendEncoded(body.append(name).append("="), value.text);
  }
  return body;
}

Fields modeFlags(GameMode mode) {
  // The comparisons reach Field as integers and are sent as 1 or 0.
  return {{"mClassic", mode == GameMode::CLASSIC},
          {"mBlitz", mode == GameMode::BLITZ},
          {"m24", mode == GameMode::_24}};
}

Fields signUpForm(const std::string& name) {
  return with(loginForm(name), {{"action", "create"}, {"email", ""}});
}

Fields loginForm(const std::string& name) {
  return {{"action", "login"}, {"username", name}, {"password", kPassword}};
}

Fields updateAfter(std::int64_t game, int turn) {
  // The placement is worked out once and sent for every turn, so the board stays in the opening
  // position however many turns are played.
  static const std::string placement = " " + openingPosition().placement;
  return {{"gid", game},
          {"bitBoard", placement},
          {"current_turn_color", turn % 2 == 1 ? "BLACK" : "WHITE"},
          {"current_turn_number", turn + 1},
          {"white_total_time", 400},
          {"black_total_time", 410},
          {"whiteWins", 0},
          {"blackWins", 0},
          {"endType", ""},
          {"timeExpired", 0},
          {"special_properties", kSpecialProperties},
          {"turn_history", historyOf(turn)}};
}

Response postForm(const Transport& transport, std::string_view script, const Fields& fields) {
  return transport({Method::POST, "/services/" + std::string(script) + ".php", encode(fields)});
}

Player Player::signUp(const Transport& transport, const std::string& name) {
  // This script answers with a bare word instead of JSON, and no session comes with it, hence the
  // login that follows.
  const std::string word = postForm(transport, "signup", signUpForm(name)).body;
  if (word != "accountcreated") throw std::runtime_error("signup: " + word);
  return logIn(transport, name);
}

Player Player::logIn(const Transport& transport, const std::string& name) {
  const json::value answer = parseJson(postForm(transport, "login", loginForm(name)).body).value();
  if (answer.at("status") != "loginsuccess") throw std::runtime_error("login: " + json::serialize(answer));
  return {transport, name, answer.at("uid").as_int64(), std::string(answer.at("sid").as_string())};
}

json::value Player::post(std::string_view script, const Fields& fields) const {
  // The given fields win over the session id, so a test can post with a different `usid`.
  return parseJson(postForm(transport, script, with({{"usid", sid}}, fields)).body).value();
}

json::value Player::ask(std::string_view script, const Fields& fields) const {
  const json::value answer = post(script, fields);
  if (answer.at("status") != "success") {
    throw std::runtime_error(std::string(script) + ": " + json::serialize(answer));
  }
  return answer.at("data");
}

json::value Player::load(std::int64_t game) const { return ask("load_game", {{"gid", game}}).at("gameInfo"); }
json::value Player::fetch(std::int64_t game) const {
  return ask("get_game_update", {{"gid", game}}).at("gameInfo");
}
json::value Player::stats() const { return ask("my_games").at("my_stats"); }

void Player::move(std::int64_t game, int turn, const Fields& changes) const {
  // The answer's data is dropped, but a refused move still throws in ask.
  ask("submit_game_update", with(updateAfter(game, turn), changes));
}

std::int64_t Player::search(GameMode mode) const {
  const json::value data = ask("find_game", modeFlags(mode));
  return data.at("status") == "game found" ? data.at("game_id").as_int64() : 0;
}

std::vector<std::string> Player::poll() const {
  std::vector<std::string> names;
  const json::value events = ask("get_notifications");
  for (const json::value& event : events.as_array()) names.emplace_back(event.at("event_name").as_string());
  return names;
}

Table::Table(const Player& one, const Player& other, GameMode mode) : white(one), black(other) {
  one.search(mode);
  // The first search leaves `one` waiting and the second finds the game, so the id is taken from
  // `other`.
  game = other.search(mode);
  one.load(game);
  // The colours were only assumed so far. The loaded record tells who really has White.
  if (other.load(game).at("white_user_id") == other.id) std::swap(white, black);
  // These polls discard the events of the game's start, so that a test's first poll brings only
  // what happens later.
  white.poll();
  black.poll();
}

void Table::play(int turns, const Fields& changes) {
  // The same changes go into each of the turns, and toMove is read before the turn advances, so
  // the two sides alternate.
  for (; turns > 0; --turns, ++turn) toMove().move(game, turn, changes);
}

void Table::resign(const Player& loser) const {
  // Posting turn - 1 again leaves the turn number where it is. At turn 3 the form says WHITE and
  // 3, as the last move did, and adds only the result.
  loser.move(game, turn - 1, {{loser.id == white.id ? "blackWins" : "whiteWins", 1}, {"endType", "resign"}});
}

}  // namespace qelvar::server
