/*
 * Keeps the invitations from one player to another until the addressee answers. Accepting and
 * declining both take the request out of the table through takeRequest; accepting also starts a
 * game.
 */
#include "games/game_requests.h"

#include "accounts/users.h"
#include "games/lifecycle.h"

namespace qelvar::server {
namespace {

struct GameRequest {
  UserId sender = 0;
  GameMode mode{};
};

// Deletes and reads in one statement, so a request can be answered only once. An id addressed to
// someone else is refused just like an unknown one.
GameRequest takeRequest(const Call& call) {
  GameRequest request;
  Rows rows =
      call.db.query("DELETE FROM game_requests WHERE id = ? AND addressee_id = ? RETURNING sender_id, mode",
                    {call.form.integer("grid"), call.user});
  require(rows.next(request.sender, request.mode), "no such request");
  return request;
}

}  // namespace

Answer sendGameRequest(const Call& call) {
  // An insert that breaks a uniqueness rule of the table is skipped without an error, and the
  // caller gets the same answer.
  call.db.run("INSERT OR IGNORE INTO game_requests (sender_id, addressee_id, mode) VALUES (?, ?, ?)",
              {call.user, addresseeIn(call, "tid").id, modeIn(call.form)});
  return {};
}

Answer listGameRequests(const Call& call) {
  Rows requests = call.db.query(
      "SELECT r.id AS game_request_id, name AS username, rating AS skill_rating "
      "FROM game_requests r JOIN users u ON u.id = sender_id WHERE addressee_id = ? ORDER BY r.id",
      {call.user});
  return {ResponseCommand::MY_GAME_REQUESTS, json::object{{"requests", requests.objects()}}};
}

Answer acceptGameRequest(const Call& call) {
  const GameRequest request = takeRequest(call);
  startGame(call.world, request.mode, request.sender, call.user);
  return {};
}

Answer declineGameRequest(const Call& call) {
  takeRequest(call);
  return {};
}

}  // namespace qelvar::server
