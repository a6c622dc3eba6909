// The device that a user's pushes go to, and what a push says.
#pragma once

#include "core/call.h"

namespace qelvar::server {

Answer registerDevice(const Call& call);

json::object pushMessage(const YourMovePush& push);

}  // namespace qelvar::server
