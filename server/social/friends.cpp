/*
 * Answers the scripts for profiles, friend requests and friends. A request is one row from sender
 * to addressee, and `takeRequest` removes it for accepting as well as declining, so it can be
 * answered once. A friendship is two rows, one in each direction, which lets the queries here look
 * from one side only. Sending and accepting also notify the other user, within the same
 * transaction.
 */
#include "social/friends.h"

#include "accounts/notifications.h"
#include "accounts/users.h"

namespace qelvar::server {
namespace {

// One direction is enough, since `acceptFriendRequest` stores both.
bool areFriends(Database& db, UserId one, UserId other) {
  return db.exists("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", {one, other});
}

bool deleteRequest(Database& db, UserId sender, UserId addressee) {
  return db.run("DELETE FROM friend_requests WHERE sender_id = ? AND addressee_id = ?", {sender, addressee});
}

// Returns its sender.
UserId takeRequest(const Call& call) {
  // The form names the sender, and the caller is always the addressee, so nobody can answer a
  // request made to someone else.
  const UserId sender = call.form.integer("uid");
  require(deleteRequest(call.db, sender, call.user), "no such request");
  return sender;
}

}  // namespace

Answer showProfile(const Call& call) {
  // The numbers go out as strings, and "friend" as "yes" or "no" from the caller's point of view.
  const User user = loadUser(call.db, call.form.integer("pid"));
  json::object profile{{"username", user.name},
                       {"match_wins", std::to_string(user.wins)},
                       {"match_losses", std::to_string(user.losses)},
                       {"pr_points", std::to_string(user.experience)},
                       {"skill_rating", std::to_string(user.rating)},
                       {"friend", areFriends(call.db, call.user, user.id) ? "yes" : "no"},
                       {"club_id", std::to_string(user.club)}};
  return {ResponseCommand::PROFILE, json::object{{"profile", std::move(profile)}}};
}

Answer sendFriendRequest(const Call& call) {
  const UserId addressee = addresseeIn(call, "uid").id;
  // A request to a friend, or one that the insertion ignores, changes nothing and sends no
  // notification, yet gets the same answer as a new one.
  const bool isNew =
      !areFriends(call.db, call.user, addressee) &&
      call.db.run("INSERT OR IGNORE INTO friend_requests (sender_id, addressee_id) VALUES (?, ?)",
                  {call.user, addressee});
  if (isNew) notify(call.db, addressee, Event::NEW_FRIEND_REQUEST, call.user);
  return {};
}

Answer listFriendRequests(const Call& call) {
  Rows requests = call.db.query(
      "SELECT u.id AS user_id, name AS username FROM friend_requests r JOIN users u ON u.id = sender_id "
      "WHERE addressee_id = ? ORDER BY r.id",
      {call.user});
  return {ResponseCommand::FRIENDS_REQUESTS, json::object{{"requests", requests.objects()}}};
}

Answer acceptFriendRequest(const Call& call) {
  const UserId sender = takeRequest(call);
  deleteRequest(call.db, call.user, sender);  // The two may have asked each other.
  // Numbered parameters let two values fill both rows: users 3 and 7 give (3, 7) and (7, 3).
  call.db.run("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", {call.user, sender});
  notify(call.db, sender, Event::FRIEND_REQUEST_ACCEPTED, call.user);
  return {};
}

Answer declineFriendRequest(const Call& call) {
  // The sender is not notified of this.
  takeRequest(call);
  return {};
}

Answer listFriends(const Call& call) {
  Rows friends = call.db.query(
      "SELECT u.id AS user_id, name AS username, rating AS skill_rating "
      "FROM friends f JOIN users u ON u.id = friend_id WHERE f.user_id = ? ORDER BY name_key",
      {call.user});
  return {ResponseCommand::FRIENDS, json::object{{"friends", friends.objects()}}};
}

}  // namespace qelvar::server
