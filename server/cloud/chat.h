// The stored chat of a game, open to its two players alone.
#pragma once

#include "core/world.h"

namespace qelvar::server {

// The messages whose id is above `after`, in order.
json::array readChat(Database& db, GameId game, UserId reader, std::int64_t after);

struct ChatReceipt {
  std::int64_t id;
  std::optional<json::value> newMessage;  // Nothing if the sender had already sent this key.
};

ChatReceipt appendToChat(World& world, GameId game, UserId sender, std::string_view key,
                         std::string_view text);

}  // namespace qelvar::server
