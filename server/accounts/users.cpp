/*
 * Reads the public side of a user, for the caller's own use or to check whom a request is
 * addressed to.
 */
#include "accounts/users.h"

namespace qelvar::server {

User loadUser(Database& db, UserId id) {
  User user{.id = id};
  Rows rows = db.query(
      "SELECT u.name, rating, u.wins, u.losses, experience, level, ifnull(club_id, 0), ifnull(tag, '') "
      "FROM users u LEFT JOIN clubs c ON c.id = club_id WHERE u.id = ?",
      {id});
  require(rows.next(user.name, user.rating, user.wins, user.losses, user.experience, user.level, user.club,
                    user.clubTag),
          "no such user");
  return user;
}

User addresseeIn(const Call& call, std::string_view field) {
  const UserId id = call.form.integer(field);
  require(id != call.user, "addressed to yourself");
  return loadUser(call.db, id);
}

}  // namespace qelvar::server
