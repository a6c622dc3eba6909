// What others may know of a user.
#pragma once

#include "core/call.h"

namespace qelvar::server {

struct User {
  UserId id = 0;
  std::string name;
  int rating = 0;
  int wins = 0;
  int losses = 0;
  int experience = 0;
  int level = 0;
  ClubId club = 0;  // 0 for none.
  std::string clubTag;
};

// Refuses an id that nobody has.
User loadUser(Database& db, UserId id);

// The user whom a field names as the addressee of something. Refuses the caller's own id.
User addresseeIn(const Call& call, std::string_view field);

}  // namespace qelvar::server
