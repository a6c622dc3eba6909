/*
 * Turns a signed-in user into a row of the sessions table and a later secret back into that user.
 * Both ways go through digestOf, so the two must agree on the digest.
 */
#include "accounts/sessions.h"

#include "accounts/secrets.h"
#include "core/numbers.h"

namespace qelvar::server {

std::string openSession(World& world, UserId user) {
  std::string secret = randomToken();
  world.db.run("DELETE FROM sessions WHERE expires_at <= ?", {world.now()});
  world.db.run("INSERT INTO sessions (digest, user_id, expires_at) VALUES (?, ?, ?)",
               {Blob{digestOf(secret)}, user, world.now() + kSessionLifetime});
  return secret;
}

std::optional<Session> authenticate(World& world, std::string_view secret) {
  Session session;
  Rows rows =
      world.db.query("SELECT id, user_id, expires_at FROM sessions WHERE digest = ? AND expires_at > ?",
                     {Blob{digestOf(secret)}, world.now()});
  if (!rows.next(session.id, session.user, session.expiresAt)) return std::nullopt;
  // Reached only with a matching row, so a bad secret leaves the presence as it was.
  world.requests.note(session.user, world.uptime());
  return session;
}

}  // namespace qelvar::server
