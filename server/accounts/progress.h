// What a player earns and spends: experience, levels, coins and kits.
#pragma once

#include "accounts/users.h"

namespace qelvar::server {

// Also raises the level, and pays for each level reached.
void addExperience(Database& db, const User& user, int points);

// The numbers in the app's header.
json::object statsOf(Database& db, UserId id);

Answer reportRank(const Call& call);
Answer rewardVideo(const Call& call);
Answer buyKit(const Call& call);

}  // namespace qelvar::server
