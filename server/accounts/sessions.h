// Who is signed in.
#pragma once

#include "core/world.h"

namespace qelvar::server {

struct Session {
  SessionId id = 0;
  UserId user = 0;
  Millis expiresAt{};
};

// Returns the secret that the client names the session by. Only its digest is stored.
std::string openSession(World& world, UserId user);

// Nothing for an unknown or expired secret. Otherwise the user counts as heard from.
std::optional<Session> authenticate(World& world, std::string_view secret);

}  // namespace qelvar::server
