-- The player's save database, shipped empty. The app copies it to its working location on the
-- first start and never creates a table itself, so every table the save code touches is here.
-- Column names are the names the row records carry (rows are filled by column name) and the
-- column order is the order of the positional "INSERT ... VALUES(...)" statements.
--
-- Journal mode (WAL) and synchronous=FULL are connection settings that the database layer sets
-- when it opens the working copy; the shipped file itself uses the default rollback journal.

-- One stored stage result. Game_Mode is the world mode (0 normal, 1 difficult, 2 event,
-- 3 weekend, 4-8 Monday to Friday) or 100 for stages made by other players; Stage_Data the
-- stars. Each (mode, stage) pair has exactly one row: results are written by select-then-insert
-- or update, and the key makes a second insert of the same stage fail instead of doubling it.
CREATE TABLE Tbl_Stage (
  Game_Mode  INTEGER NOT NULL,
  Stage_Id   INTEGER NOT NULL,
  Stage_Data INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (Game_Mode, Stage_Id)
);

-- Numbered integer values of the save record (ids 0 to 89), one row per id.
CREATE TABLE Tbl_Data_Int (
  Id   INTEGER NOT NULL PRIMARY KEY,
  Data INTEGER NOT NULL DEFAULT 0
);

-- Numbered text values of the save record (ids 0 to 18). A text without a value is stored as
-- NULL and read back without one, so Data may be NULL.
CREATE TABLE Tbl_Data_Str (
  Id   INTEGER NOT NULL PRIMARY KEY,
  Data TEXT
);

-- Local score list; every entry is a new row. InsertTime is local time "yyyy-MM-dd HH:mm:ss".
CREATE TABLE Tbl_Score (
  Score       INTEGER NOT NULL DEFAULT 0,
  Name        TEXT,
  CountryCode TEXT,
  InsertTime  TEXT
);

-- One owned copy of a hamster, furniture piece, dress item or sale offer. A copy is addressed
-- by (category_id, item_id, state03), but that triple is deliberately not unique: hamsters won
-- on a stage and shop purchases are inserted with copy number 0 and renumbered at the next
-- start. No index either: reads rely on the stored (insertion) order for rows with equal sort
-- keys. name is the name the player gave a hamster (empty until named; may be NULL for a name
-- carried over from the previous app version).
CREATE TABLE Tbl_User_Item (
  category_id INTEGER NOT NULL,
  item_id     INTEGER NOT NULL,
  use_flag    INTEGER NOT NULL DEFAULT -1,
  name        TEXT DEFAULT '',
  state01     INTEGER NOT NULL DEFAULT 0,
  state02     INTEGER NOT NULL DEFAULT 0,
  state03     INTEGER NOT NULL DEFAULT 0,
  state04     INTEGER NOT NULL DEFAULT 0,
  state05     INTEGER NOT NULL DEFAULT 0,
  state06     INTEGER NOT NULL DEFAULT 0,
  state07     INTEGER NOT NULL DEFAULT 0,
  state08     INTEGER NOT NULL DEFAULT 0,
  state09     INTEGER NOT NULL DEFAULT 0,
  state10     INTEGER NOT NULL DEFAULT 0
);
