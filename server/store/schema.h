// The tables. Times are milliseconds: `_at` since the Unix epoch, `_uptime` of the server's running time.
#pragma once

namespace qelvar::server {

// Holds the SQL that builds an empty database and the number that marks its layout. The Database
// constructor runs kSchema on a file whose user_version is 0 and then stores kSchemaVersion there;
// a file with a higher number is refused. Editing the text therefore changes new files alone.
// Users are the hub: sessions, kits, notifications, games, searches, requests, friends, invites,
// pictures and chat messages point to them. The connection switches foreign keys on, so a user
// cannot be deleted while such rows remain.
inline constexpr int kSchemaVersion = 1;

// Ids declared AUTOINCREMENT are not given out again after a delete; with a plain INTEGER PRIMARY
// KEY the highest may be. Deleting a club deletes its invites, but fails while a user's club_id
// names it. UNIQUE on email lets many users have NULL. A partial index, such as games_by_deadline,
// holds just rows that meet its WHERE, so a query must state that condition to use it. winner is
// NULL both for a draw and for a running game; ended_at tells them apart. friend_requests is
// unique per direction, so A to B and B to A can both wait.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE uptime (milliseconds INTEGER NOT NULL);
INSERT INTO uptime VALUES (0);

CREATE TABLE clubs (
  id       INTEGER PRIMARY KEY AUTOINCREMENT,
  name     TEXT NOT NULL,
  tag      TEXT NOT NULL,
  location TEXT NOT NULL DEFAULT '',
  score    INTEGER NOT NULL DEFAULT 0,
  wins     INTEGER NOT NULL DEFAULT 0,
  losses   INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX clubs_by_score ON clubs (score DESC, id);

CREATE TABLE users (
  id               INTEGER PRIMARY KEY,
  name             TEXT NOT NULL,
  name_key         TEXT NOT NULL UNIQUE,  -- the name in lower case
  email            TEXT UNIQUE,           -- in lower case; NULL for none
  password_hash    TEXT NOT NULL,
  rating           INTEGER NOT NULL DEFAULT 1200,
  wins             INTEGER NOT NULL DEFAULT 0,
  losses           INTEGER NOT NULL DEFAULT 0,
  experience       INTEGER NOT NULL DEFAULT 0,
  level            INTEGER NOT NULL DEFAULT 1,
  coins            INTEGER NOT NULL DEFAULT 0,
  unreported_coins INTEGER NOT NULL DEFAULT 0,  -- from levels that the player has not been told of
  last_video_at    INTEGER NOT NULL DEFAULT 0,
  club_id          INTEGER REFERENCES clubs,
  device_token     TEXT
);
CREATE INDEX users_by_rating ON users (rating DESC, id);
CREATE INDEX users_by_club ON users (club_id) WHERE club_id IS NOT NULL;

CREATE TABLE sessions (
  id         INTEGER PRIMARY KEY AUTOINCREMENT,
  digest     BLOB NOT NULL UNIQUE,
  user_id    INTEGER NOT NULL REFERENCES users,
  expires_at INTEGER NOT NULL
);
CREATE INDEX sessions_by_expiry ON sessions (expires_at);

CREATE TABLE kits (
  user_id INTEGER NOT NULL REFERENCES users,
  kit     TEXT NOT NULL,
  PRIMARY KEY (user_id, kit)
) WITHOUT ROWID;

CREATE TABLE notifications (
  id         INTEGER PRIMARY KEY AUTOINCREMENT,  -- the app keys its rows by it, so none is used twice
  user_id    INTEGER NOT NULL REFERENCES users,
  event      TEXT NOT NULL,
  game_id    INTEGER NOT NULL DEFAULT 0,
  data       TEXT NOT NULL,
  due_uptime INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX notifications_by_user ON notifications (user_id);

CREATE TABLE games (
  id                   INTEGER PRIMARY KEY,
  mode                 TEXT NOT NULL,
  white_id             INTEGER NOT NULL REFERENCES users,
  black_id             INTEGER NOT NULL REFERENCES users,
  started_at           INTEGER NOT NULL DEFAULT 0,
  last_move_at         INTEGER NOT NULL DEFAULT 0,
  ended_at             INTEGER,  -- NULL while the game runs, as are the next two
  end_type             TEXT,
  winner               TEXT,     -- NULL also for a draw
  to_move              TEXT NOT NULL DEFAULT 'WHITE',
  turn                 INTEGER NOT NULL DEFAULT 1,
  turn_start_uptime    INTEGER NOT NULL DEFAULT 0,
  turn_fetch_uptime    INTEGER,
  deadline_uptime      INTEGER NOT NULL DEFAULT 0,  -- no automatic resignation is due before this
  white_clock          INTEGER NOT NULL DEFAULT 9999,
  white_offers_draw    INTEGER NOT NULL DEFAULT 0,
  white_asks_take_back INTEGER NOT NULL DEFAULT 0,
  white_rating_change  INTEGER NOT NULL DEFAULT 0,
  white_new_rating     INTEGER NOT NULL DEFAULT 0,
  black_clock          INTEGER NOT NULL DEFAULT 9999,
  black_offers_draw    INTEGER NOT NULL DEFAULT 0,
  black_asks_take_back INTEGER NOT NULL DEFAULT 0,
  black_rating_change  INTEGER NOT NULL DEFAULT 0,
  black_new_rating     INTEGER NOT NULL DEFAULT 0,
  placement            TEXT NOT NULL DEFAULT '',
  special_properties   TEXT NOT NULL DEFAULT '',
  turn_history         TEXT NOT NULL DEFAULT ''
);
CREATE INDEX games_by_white ON games (white_id, ended_at);
CREATE INDEX games_by_black ON games (black_id, ended_at);
CREATE INDEX games_by_deadline ON games (deadline_uptime) WHERE ended_at IS NULL;

CREATE TABLE searches (
  id         INTEGER PRIMARY KEY,
  user_id    INTEGER NOT NULL REFERENCES users,
  mode       TEXT NOT NULL,
  session_id INTEGER NOT NULL,
  game_id    INTEGER REFERENCES games,  -- the game found, until the player has seen it
  UNIQUE (user_id, mode)
);
CREATE INDEX searches_waiting ON searches (mode) WHERE game_id IS NULL;

CREATE TABLE game_requests (
  id           INTEGER PRIMARY KEY AUTOINCREMENT,
  sender_id    INTEGER NOT NULL REFERENCES users,
  addressee_id INTEGER NOT NULL REFERENCES users,
  mode         TEXT NOT NULL,
  UNIQUE (addressee_id, sender_id, mode)
);

CREATE TABLE friend_requests (
  id           INTEGER PRIMARY KEY,
  sender_id    INTEGER NOT NULL REFERENCES users,
  addressee_id INTEGER NOT NULL REFERENCES users,
  UNIQUE (addressee_id, sender_id)
);

CREATE TABLE friends (  -- a row each way
  user_id   INTEGER NOT NULL REFERENCES users,
  friend_id INTEGER NOT NULL REFERENCES users,
  PRIMARY KEY (user_id, friend_id)
) WITHOUT ROWID;

CREATE TABLE club_invites (
  id           INTEGER PRIMARY KEY AUTOINCREMENT,
  club_id      INTEGER NOT NULL REFERENCES clubs ON DELETE CASCADE,
  addressee_id INTEGER NOT NULL REFERENCES users,
  UNIQUE (addressee_id, club_id)
);

CREATE TABLE pictures (
  user_id INTEGER NOT NULL REFERENCES users,
  kind    TEXT NOT NULL,
  jpeg    BLOB NOT NULL,
  PRIMARY KEY (user_id, kind)
);

CREATE TABLE chat_messages (
  game_id INTEGER NOT NULL REFERENCES games,
  id      INTEGER NOT NULL,  -- 1, 2, 3 ... within the game
  user_id INTEGER NOT NULL REFERENCES users,
  key     TEXT NOT NULL,     -- the sender's own name for it, so that sending it again adds nothing
  text    TEXT NOT NULL,
  sent_at INTEGER NOT NULL,
  PRIMARY KEY (game_id, id),
  UNIQUE (game_id, user_id, key)
) WITHOUT ROWID;
)sql";

}  // namespace qelvar::server
