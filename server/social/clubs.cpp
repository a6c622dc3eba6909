/*
 * Answers the club scripts: founding, showing, leaving and inviting. A user's membership is the
 * `club_id` in the user's own row, NULL for none, so a user is in one club at most and member
 * lists and counts are queries over `users`. Both ways into a club, founding one and accepting an
 * invitation, go through `join`. The functions check with `require` and count on the surrounding
 * transaction to undo earlier steps when a later one refuses.
 */
#include "social/clubs.h"

#include "accounts/notifications.h"
#include "accounts/users.h"
#include "core/numbers.h"
#include "wire/text.h"

namespace qelvar::server {
namespace {

// SQLite takes a negative LIMIT as no limit.
constexpr int kAllRows = -1;

// Equal ratings are ordered by id, which keeps the order stable from call to call.
json::array strongestMembers(Database& db, ClubId club, int limit) {
  return db
      .query(
          "SELECT id AS user_id, name AS username, rating AS skill_rating FROM users WHERE club_id = ? "
          "ORDER BY rating DESC, id LIMIT ?",
          {club, limit})
      .objects();
}

// The club that `cid` names, which must be the caller's.
ClubId ownClub(const Call& call) {
  const ClubId club = call.form.integer("cid");
  // A `cid` of 0 names no club and is refused whatever the user's row holds.
  require(club != 0 && club == loadUser(call.db, call.user).club, "not your club");
  return club;
}

// The condition on NULL makes the check and the change one statement. For a user who is in a club
// it matches no row, and the call is refused.
void join(const Call& call, ClubId club) {
  require(call.db.run("UPDATE users SET club_id = ? WHERE id = ? AND club_id IS NULL", {club, call.user}),
          "already in a club");
}

// Deletes the invitation and reads its club in one statement. Matching the addressee as well keeps
// users from taking invitations of others by guessing ids.
ClubId takeInvite(const Call& call) {
  const auto club =
      call.db.value<ClubId>("DELETE FROM club_invites WHERE id = ? AND addressee_id = ? RETURNING club_id",
                            {call.form.integer("ciid"), call.user});
  require(club.has_value(), "no such invitation");
  return *club;
}

}  // namespace

Answer registerClub(const Call& call) {
  const std::string& name = call.form.text("cn");
  const std::string& tag = call.form.text("ct");
  const std::string& location = call.form.text("cl");
  require(isName(name, kMaxClubName), "malformed cn");
  require(isName(tag, kMaxClubTag), "malformed ct");
  require(isLabel(location, kMaxClubLocation), "malformed cl");
  const ClubId club =
      call.db.insert("INSERT INTO clubs (name, tag, location) VALUES (?, ?, ?)", {name, tag, location});
  // The club has to exist first to have an id. If the caller is already in a club, the refusal
  // also undoes the insertion.
  join(call, club);
  return {ResponseCommand::CLUB_REGISTRATION, club};
}

Answer showClub(const Call& call) {
  const ClubId club = call.form.integer("cid");
  const std::string& receiver = call.form.text("ra");
  require(receiver == "main" || receiver == "pop", "malformed ra");
  // The placement counts the clubs with a higher score, plus those with the same score and an id
  // up to this one. That includes the club itself, so the best is 1. With scores 50, 40 and 40 for
  // ids 1, 2 and 3, club 3 gets 1 + 2 = 3.
  Rows rows = call.db.query(
      "SELECT name AS club_name, tag AS club_tag, location AS club_location, score AS club_score, "
      "wins AS club_wins, losses AS club_losses, "
      "(SELECT count(*) FROM users WHERE club_id = c.id) AS member_count, "
      "(SELECT count(*) FROM clubs WHERE score > c.score OR (score = c.score AND id <= c.id)) AS "
      "club_placement "
      "FROM clubs c WHERE id = ?",
      {club});
  json::array found = rows.objects();
  require(!found.empty(), "no such club");
  json::object& profile = found.front().get_object();
  profile["top_members"] = strongestMembers(call.db, club, kTopMemberRows);
  return {ResponseCommand::CLUB_PROFILE, {{"ra", receiver}, {"club_profile", std::move(profile)}}};
}

Answer listClubMembers(const Call& call) {
  const ClubId club = loadUser(call.db, call.user).club;
  return {ResponseCommand::CLUB_MEMBERS,
          json::object{{"members", strongestMembers(call.db, club, kAllRows)}}};
}

Answer leaveClub(const Call& call) {
  const ClubId club = ownClub(call);
  call.db.run("UPDATE users SET club_id = NULL WHERE id = ?", {call.user});
  // Deletes the club once nobody is left in it. It must follow the update, or the leaving member
  // would still count.
  call.db.run("DELETE FROM clubs WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM users WHERE club_id = ?1)",
              {club});
  return {};
}

Answer inviteToClub(const Call& call) {
  const ClubId club = ownClub(call);
  const User addressee = addresseeIn(call, "uid");
  // A member of the club gets no invitation, and a row that the insertion ignores yields false.
  // Neither case notifies, and the caller gets the same answer as for a new invitation.
  const bool isNew = addressee.club != club &&
                     call.db.run("INSERT OR IGNORE INTO club_invites (club_id, addressee_id) VALUES (?, ?)",
                                 {club, addressee.id});
  if (isNew) notify(call.db, addressee.id, Event::NEW_CLUB_INVITE, call.user);
  return {};
}

Answer listClubInvites(const Call& call) {
  Rows invites = call.db.query(
      "SELECT i.id AS club_invite_id, name AS club_name, tag AS club_tag, score AS club_score "
      "FROM club_invites i JOIN clubs c ON c.id = club_id WHERE addressee_id = ? ORDER BY i.id",
      {call.user});
  return {ResponseCommand::MY_INVITES, json::object{{"requests", invites.objects()}}};
}

Answer acceptClubInvite(const Call& call) {
  // The invitation is taken before the join. If the join refuses, the rollback restores it, so it
  // can be accepted after leaving the other club.
  join(call, takeInvite(call));
  return {};
}

Answer declineClubInvite(const Call& call) {
  takeInvite(call);
  return {};
}

}  // namespace qelvar::server
