// Clubs, their members and their invitations.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer registerClub(const Call& call);
Answer showClub(const Call& call);
Answer listClubMembers(const Call& call);
// The form's `cid` must name the caller's own club. The last member to leave takes the club along.
Answer leaveClub(const Call& call);

// Only a member of the club named by `cid` may invite.
Answer inviteToClub(const Call& call);
Answer listClubInvites(const Call& call);
Answer acceptClubInvite(const Call& call);
Answer declineClubInvite(const Call& call);

}  // namespace qelvar::server
