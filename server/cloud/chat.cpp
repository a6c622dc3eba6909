/*
 * Stores and reads the chat of one game. Both functions first check that the user plays in it, and
 * an append hands back the new message by reading it through readChat, so that a live message and
 * one from the history look the same.
 */
#include "cloud/chat.h"

#include "core/numbers.h"
#include "games/game_store.h"
#include "wire/refusal.h"
#include "wire/text.h"

namespace qelvar::server {

json::array readChat(Database& db, GameId game, UserId reader, std::int64_t after) {
  // Called for its refusal alone; the color is not needed here.
  colorIn(db, game, reader);
  Rows rows = db.query(
      "SELECT m.id, key, text, user_id, name, user_id = white_id, sent_at FROM chat_messages m "
      "JOIN users u ON u.id = user_id JOIN games g ON g.id = game_id WHERE game_id = ? AND m.id > ? ORDER BY "
      "m.id",
      {game, after});
  json::array messages;
  std::int64_t id = 0;
  std::string key;
  std::string text;
  UserId sender = 0;
  std::string name;
  bool isWhite = false;
  for (Millis sentAt; rows.next(id, key, text, sender, name, isWhite, sentAt);) {
    messages.push_back({{"id", id},
                        {"key", key},
                        {"msgText", text},
                        {"uid", sender},
                        {"username", upperCase(name)},
                        {"color", isWhite ? "white" : "black"},
                        {"timestamp", sentAt.count()}});
  }
  return messages;
}

ChatReceipt appendToChat(World& world, GameId game, UserId sender, std::string_view key,
                         std::string_view text) {
  Database& db = world.db;
  colorIn(db, game, sender);
  require(isName(key, kMaxChatKey), "malformed key");
  require(characterCount(text) <= kMaxChatText, "message too long");
  // A client may repeat a message whose answer it missed. The known key then yields the first id
  // and stores nothing.
  const auto known = db.value<std::int64_t>(
      "SELECT id FROM chat_messages WHERE game_id = ? AND user_id = ? AND key = ?", {game, sender, key});
  if (known) return {*known};

  // Ids count from 1 within each game, so the count is also the last id: after 7 messages the new
  // one gets 8, and reading after 7 returns just that one. This holds only while no message is
  // deleted. total() gives 0 for an empty chat, where sum() would give NULL.
  std::int64_t lastId = 0;
  int ownCount = 0;
  db.query("SELECT count(*), total(user_id = ?2) FROM chat_messages WHERE game_id = ?1", {game, sender})
      .next(lastId, ownCount);
  require(ownCount < kMaxChatMessages, "chat is full");
  db.run("INSERT INTO chat_messages VALUES (?, ?, ?, ?, ?, ?)",
         {game, lastId + 1, sender, key, text, world.now()});
  return {lastId + 1, readChat(db, game, sender, lastId).front()};
}

}  // namespace qelvar::server
