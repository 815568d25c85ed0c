-- The database of the earlier, separately built hamster app, as its installs left it on the
-- device. The current app only reads it, once, to carry the player's name, premium currency,
-- training level, hamsters and furniture over. This empty copy ships as the fallback asset for
-- installs where the earlier app never ran: the reads then find three empty tables and nothing
-- is carried over. Column names are the names the row records carry.

-- The earlier app's player; it kept exactly one row.
CREATE TABLE tbl_user (
  _id                   INTEGER PRIMARY KEY AUTOINCREMENT,
  user_name             TEXT,
  user_current_coin     INTEGER NOT NULL DEFAULT 0,
  user_current_cash     INTEGER NOT NULL DEFAULT 0,
  user_current_experi   INTEGER NOT NULL DEFAULT 0,
  user_current_level    INTEGER NOT NULL DEFAULT 0,
  user_current_param05  INTEGER NOT NULL DEFAULT 0,
  user_current_param06  INTEGER NOT NULL DEFAULT 0,
  user_current_param07  INTEGER NOT NULL DEFAULT 0,
  user_current_param08  INTEGER NOT NULL DEFAULT 0,
  user_current_param09  INTEGER NOT NULL DEFAULT 0,
  user_current_param10  INTEGER NOT NULL DEFAULT 0,
  user_current_param11  INTEGER NOT NULL DEFAULT 0,
  user_current_param12  INTEGER NOT NULL DEFAULT 0,
  user_total_play_time  INTEGER NOT NULL DEFAULT 0
);

-- One hamster of the earlier app: hamster_id is its own kind number (101 to 142), cage_id 1
-- while the hamster was in the cage.
CREATE TABLE tbl_user_hamster (
  _id          INTEGER PRIMARY KEY AUTOINCREMENT,
  hamster_id   INTEGER NOT NULL,
  cage_id      INTEGER NOT NULL DEFAULT 0,
  hamster_name TEXT
);

-- One furniture piece of the earlier app: item_id is category * 100 + number (category 1 to 9),
-- cage_id 1 while in use, the position in the earlier app's screen coordinates (a 900 x 1600
-- screen whose centre, 450, 800, is the middle of the cage).
CREATE TABLE tbl_user_item (
  _id        INTEGER PRIMARY KEY AUTOINCREMENT,
  item_id    INTEGER NOT NULL,
  cage_id    INTEGER NOT NULL DEFAULT 0,
  position_x INTEGER NOT NULL DEFAULT 0,
  position_y INTEGER NOT NULL DEFAULT 0,
  is_active  INTEGER NOT NULL DEFAULT 0
);
