// Profiles, friend requests and friends.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer showProfile(const Call& call);
Answer sendFriendRequest(const Call& call);
Answer listFriendRequests(const Call& call);
Answer acceptFriendRequest(const Call& call);
Answer declineFriendRequest(const Call& call);
Answer listFriends(const Call& call);

}  // namespace qelvar::server
