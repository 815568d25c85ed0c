-- The master database: the game's fixed tables, read-only at run time. Every table is read with
-- "SELECT *" and filled into its row record by column name, so column names are exactly the
-- record's field names, in the record's order.
--
-- Version. The app keeps the number of the master database it last installed in the stored
-- setting "DBVer" and compares it with the number it was built for (18): a lower stored number
-- makes it overwrite the working copy with this asset once. The number is not read from the
-- file; user_version carries the same 18 so that a look at the file tells which data it holds.
PRAGMA user_version = 18;

-- Numbering used below:
--   reward currencies (item_type): 1 diamonds, 2 coins.
--   skill type: 1 random targets, 2 the player touches the target, 3 score skill.
--   skill block: 1 single block, 2 cross, 3 vertical line, 4 horizontal line, 5 bomb.
--   how a kind is obtained (stage_no): a normal stage number; 2000 + a difficult stage number;
--   or -1 event rewards only (listed once owned), -2 sold in the store, -3 breeding, -4 visits
--   a stage from its start, -5 visits at a continue, -6 badges, -7 full-love achievements,
--   -8 hamster shop (diamonds), -9 invitations, -10 gacha prize, -11 collection album.

-- ---------------------------------------------------------------------------------------------
-- Hamster kinds, 1 to 52. image_id equals id (new hamsters are stored under id, pictures and
-- stored rows find their kind by image_id). pattern_id is the body pattern of the pictures:
-- 1 standard, 2 large build (kinds 3, 7 and 10, kept at 115 % and 130 % size), 3 special coat.
-- skill_id and skill_score_id are 1-based positions in mst_skill (an active skill and a score
-- skill); skill_value is the coin price of unlocking them. description is the text-table key of
-- the hint that tells a player how the kind is obtained (keys "540" to "591", one per kind).
-- Conditions: for a stage kind, pattern 1 with the stars the clear needs (further patterns -1);
-- for kinds -4 and -5, condition_patterns1 is the first stage they visit and its value the
-- chance in percent; for kinds -3, condition_patterns1 is the breeding chance in thousandths.
CREATE TABLE mst_cat (
  id                        INTEGER NOT NULL PRIMARY KEY,
  name                      TEXT NOT NULL,
  name_en                   TEXT NOT NULL,
  image_id                  INTEGER NOT NULL,
  pattern_id                INTEGER NOT NULL,
  need_stroke               INTEGER NOT NULL,
  need_eat                  INTEGER NOT NULL,
  skill_id                  INTEGER NOT NULL,
  skill_score_id            INTEGER NOT NULL,
  skill_value               INTEGER NOT NULL,
  stage_no                  INTEGER NOT NULL,
  condition_patterns1       INTEGER NOT NULL,
  condition_patterns1_value INTEGER NOT NULL,
  condition_patterns2       INTEGER NOT NULL,
  condition_patterns2_value INTEGER NOT NULL,
  condition_patterns3       INTEGER NOT NULL,
  condition_patterns3_value INTEGER NOT NULL,
  description               TEXT NOT NULL
);

INSERT INTO mst_cat VALUES
--  id  name                      name_en               img pat strk eat skl scr value stage  c1   c1v c2  c2v c3  c3v  desc
  ( 1, 'ジャンガリアン',          'Djungarian',           1, 1, 10,  5,  5, 11,  300,     1,   1,   1, -1, -1, -1, -1, '540'), -- first hamster; stage 1, 1 star
  ( 2, 'パールホワイト',          'Pearl White',          2, 1, 10,  5,  1, 11,  300,     2,   1,   1, -1, -1, -1, -1, '541'), -- stage 2, 1 star
  ( 3, 'ゴールデン',              'Golden',               3, 2, 15,  8,  2, 11,  500,     8,   1,   2, -1, -1, -1, -1, '542'), -- stage 8, 2 stars
  ( 4, 'ロボロフスキー',          'Roborovski',           4, 1, 15,  8,  5, 12,  500,    14,   1,   2, -1, -1, -1, -1, '543'), -- stage 14, 2 stars
  ( 5, 'キャンベル',              'Campbell',             5, 1, 15,  8,  1, 12,  600,    20,   1,   2, -1, -1, -1, -1, '544'), -- stage 20, 2 stars
  ( 6, 'プディング',              'Pudding',              6, 1, 20, 10,  2, 12,  700,    28,   1,   3, -1, -1, -1, -1, '545'), -- stage 28, 3 stars
  ( 7, 'キンクマ',                'Kinkuma',              7, 2, 25, 12,  3, 12,  800,    42,   1,   3, -1, -1, -1, -1, '546'), -- stage 42, 3 stars
  ( 8, 'サファイアブルー',        'Sapphire Blue',        8, 1, 20, 10,  4, 12,  800,    50,   1,   2, -1, -1, -1, -1, '547'), -- stage 50, 2 stars
  ( 9, 'チャイニーズ',            'Chinese',              9, 1, 25, 12,  6, 13, 1000,    68,   1,   3, -1, -1, -1, -1, '548'), -- stage 68, 3 stars
  (10, 'ブラックベア',            'Black Bear',          10, 2, 25, 12,  3, 13, 1000,    82,   1,   3, -1, -1, -1, -1, '549'), -- stage 82, 3 stars
  (11, 'シナモン',                'Cinnamon',            11, 1, 25, 12,  7, 13, 1200,    98,   1,   2, -1, -1, -1, -1, '550'), -- stage 98, 2 stars
  (12, 'ホワイトフェイス',        'White Face',          12, 1, 30, 15,  5, 13, 1200,   115,   1,   3, -1, -1, -1, -1, '551'), -- stage 115, 3 stars
  (13, 'パイド',                  'Pied',                13, 1, 30, 15,  1, 13, 1400,   130,   1,   3, -1, -1, -1, -1, '552'), -- stage 130, 3 stars
  (14, 'アルビノ',                'Albino',              14, 1, 30, 15,  2, 13, 1400,   148,   1,   3, -1, -1, -1, -1, '553'), -- stage 148, 3 stars
  (15, 'ライラック',              'Lilac',               15, 1, 30, 15,  8, 14, 1600,   250,   1,   3, -1, -1, -1, -1, '554'), -- stage 250, 3 stars
  (16, 'クリーム',                'Cream',               16, 1, 20, 10,  4, 12,  800,    -8,  -1,  -1, -1, -1, -1, -1, '555'), -- hamster shop, player level 10
  (17, 'セーブル',                'Sable',               17, 1, 25, 12,  6, 13, 1000,    -8,  -1,  -1, -1, -1, -1, -1, '556'), -- hamster shop, player level 15
  (18, 'パンダ',                  'Panda',               18, 1, 25, 12,  7, 13, 1200,    -8,  -1,  -1, -1, -1, -1, -1, '557'), -- hamster shop, player level 20
  (19, 'ハーレクイン',            'Harlequin',           19, 1, 30, 15,  8, 14, 1500,    -8,  -1,  -1, -1, -1, -1, -1, '558'), -- hamster shop, player level 25
  (20, 'ブルーフォーン',          'Blue Fawn',           20, 1, 35, 18,  9, 14, 1800,   318,   1,   3, -1, -1, -1, -1, '559'), -- stage 318, 3 stars
  (21, 'モットル',                'Mottled',             21, 1, 35, 18, 10, 14, 1800,   398,   1,   3, -1, -1, -1, -1, '560'), -- stage 398, 3 stars
  (22, 'スノーホワイト',          'Snow White',          22, 1, 20, 10,  8, 15, 1000,    -2,  -1,  -1, -1, -1, -1, -1, '561'), -- store product "cat22"
  (23, 'マンダリン',              'Mandarin',            23, 1, 30, 15,  3, 14, 1500,    -3, 100,  -1, -1, -1, -1, -1, '562'), -- breeding, 10.0 %
  (24, 'オパール',                'Opal',                24, 1, 30, 15,  9, 14, 1500,    -3,  80,  -1, -1, -1, -1, -1, '563'), -- breeding, 8.0 %
  (25, 'ロングヘアー',            'Long Hair',           25, 3, 35, 18,  6, 15, 2000,   -11,  -1,  -1, -1, -1, -1, -1, '564'), -- album, 5 pieces
  (26, 'サテン',                  'Satin',               26, 3, 35, 18,  7, 15, 2000,   -11,  -1,  -1, -1, -1, -1, -1, '565'), -- album, 10 pieces
  (27, 'レックス',                'Rex',                 27, 3, 40, 20, 10, 15, 2500,   -11,  -1,  -1, -1, -1, -1, -1, '566'), -- album, 20 pieces
  (28, 'プラチナ',                'Platinum',            28, 1, 35, 18, 10, 15, 2000,    -3,  50,  -1, -1, -1, -1, -1, '567'), -- breeding, 5.0 %
  (29, 'ハスキー',                'Husky',               29, 1, 40, 20,  8, 15, 2500,    -3,  30,  -1, -1, -1, -1, -1, '568'), -- breeding, 3.0 %
  (30, 'アルジェント',            'Argente',             30, 1, 30, 15,  4, 14, 1500,    -4,  15,   5, -1, -1, -1, -1, '569'), -- visits from stage 15, 5 %
  (31, 'ハニー',                  'Honey',               31, 1, 25, 12,  1, 13, 1200,    -7,  -1,  -1, -1, -1, -1, -1, '570'), -- first hamster at full love
  (32, 'ダヴ',                    'Dove',                32, 1, 40, 20,  9, 15, 2500,    -7,  -1,  -1, -1, -1, -1, -1, '571'), -- ten hamsters at full love
  (33, 'ブロンド',                'Blonde',              33, 1, 20, 10,  2, 12,  800,    -8,  -1,  -1, -1, -1, -1, -1, '572'), -- hamster shop, cage level 10
  (34, 'キャラメル',              'Caramel',             34, 1, 25, 12,  3, 13, 1000,    -8,  -1,  -1, -1, -1, -1, -1, '573'), -- hamster shop, cage level 20
  (35, 'シャンパン',              'Champagne',           35, 1, 30, 15,  5, 14, 1200,    -8,  -1,  -1, -1, -1, -1, -1, '574'), -- hamster shop, cage level 30
  (36, 'シルバーグレー',          'Silver Grey',         36, 1, 30, 15,  6, 14, 1500,    -8,  -1,  -1, -1, -1, -1, -1, '575'), -- hamster shop, cage level 40
  (37, 'チョコレート',            'Chocolate',           37, 1, 30, 15,  7, 14, 1500,    -5,  30,  20, -1, -1, -1, -1, '576'), -- visits a continue from stage 30, 20 %
  (38, 'ミンク',                  'Mink',                38, 1, 35, 18,  9, 15, 2000,    -4,  50,   3, -1, -1, -1, -1, '577'), -- visits from stage 50, 3 %
  (39, 'トーティシェル',          'Tortoiseshell',       39, 1, 35, 18, 10, 15, 2000,    -9,  -1,  -1, -1, -1, -1, -1, '578'), -- invitation reward
  (40, 'ローン',                  'Roan',                40, 1, 35, 18,  3, 15, 2000,    -6,  -1,  -1, -1, -1, -1, -1, '579'), -- badge reward
  (41, 'キャリコ',                'Calico',              41, 1, 40, 20,  8, 15, 2500,   -10,  -1,  -1, -1, -1, -1, -1, '580'), -- gacha prize
  (42, 'ドミナントスポット',      'Dominant Spot',       42, 1, 40, 20,  6, 15, 2500,  2005,   1,   2, -1, -1, -1, -1, '581'), -- difficult stage 5, 2 stars
  (43, 'スモークパール',          'Smoke Pearl',         43, 1, 40, 20,  7, 15, 2500,  2012,   1,   3, -1, -1, -1, -1, '582'), -- difficult stage 12, 3 stars
  (44, 'コッパー',                'Copper',              44, 1, 45, 22,  9, 16, 3000,  2100,   1,   3, -1, -1, -1, -1, '583'), -- difficult stage 100, 3 stars
  (45, 'アイボリー',              'Ivory',               45, 1, 45, 22, 10, 16, 3000,  2200,   1,   3, -1, -1, -1, -1, '584'), -- difficult stage 200, 3 stars
  (46, 'セピア',                  'Sepia',               46, 1, 40, 20,  4, 15, 2500,    -1,  -1,  -1, -1, -1, -1, -1, '585'), -- event reward
  (47, 'ラスト',                  'Rust',                47, 1, 35, 18,  1, 15, 2000,    -8,  -1,  -1, -1, -1, -1, -1, '586'), -- hamster shop, player level 35
  (48, 'ベージュ',                'Beige',               48, 1, 40, 20,  2, 15, 2500,    -8,  -1,  -1, -1, -1, -1, -1, '587'), -- hamster shop, player level 50
  (49, 'ブラックアイドホワイト',  'Black-eyed White',    49, 1, 45, 22, 10, 16, 3000,    -8,  -1,  -1, -1, -1, -1, -1, '588'), -- hamster shop, cage level 60
  (50, 'ダークイヤードホワイト',  'Dark-eared White',    50, 1, 40, 20,  9, 15, 2500,    -1,  -1,  -1, -1, -1, -1, -1, '589'), -- event reward
  (51, 'ライトグレー',            'Light Grey',          51, 1, 45, 22,  8, 16, 3000,   -11,  -1,  -1, -1, -1, -1, -1, '590'), -- album, 30 pieces
  (52, 'イエロー',                'Yellow',              52, 1, 50, 25, 10, 16, 3000,   -11,  -1,  -1, -1, -1, -1, -1, '591'); -- album, 40 pieces

-- ---------------------------------------------------------------------------------------------
-- Player levels. star is the total of normal-world stars at which the level is reached (rising
-- with id; level 1 at 0), item_type/item_num the reward paid on reaching it. The curve: 6 stars
-- per level up to 10, then 10 per level up to 30, 15 up to 60 and 20 up to 80, so the top level
-- needs 1104 of the 1200 stars of the 400 normal stages. Every fifth level pays diamonds.
CREATE TABLE mst_level (
  id        INTEGER NOT NULL PRIMARY KEY,
  star      INTEGER NOT NULL,
  item_type INTEGER NOT NULL,
  item_num  INTEGER NOT NULL
);

WITH RECURSIVE lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < 80)
INSERT INTO mst_level (id, star, item_type, item_num)
SELECT n,
       CASE WHEN n <= 10 THEN 6 * (n - 1)
            WHEN n <= 30 THEN 54 + 10 * (n - 10)
            WHEN n <= 60 THEN 254 + 15 * (n - 30)
            ELSE 704 + 20 * (n - 60) END,
       CASE WHEN n % 5 = 0 THEN 1 ELSE 2 END,
       CASE WHEN n = 1 THEN 0
            WHEN n % 5 = 0 THEN 1 + n / 20
            ELSE 100 + 20 * ((n - 1) / 10) END
FROM lv;

-- ---------------------------------------------------------------------------------------------
-- Hamster skills; a kind names them by position (row id i at position i). power is the number
-- of random targets, or for a score skill the bonus in per cent of the clear score; time is the
-- cool-down in minutes (0 for score skills, which are passive).
CREATE TABLE mst_skill (
  id             INTEGER NOT NULL PRIMARY KEY,
  type           INTEGER NOT NULL,
  change         INTEGER NOT NULL,
  block          INTEGER NOT NULL,
  power          INTEGER NOT NULL,
  time           INTEGER NOT NULL,
  description    TEXT NOT NULL,
  description_en TEXT NOT NULL
);

INSERT INTO mst_skill VALUES
  ( 1, 1, 1, 3, 1,  30, 'ランダムなブロック1つを縦ラインブロックに変えるよ',         'Turns one random block into a vertical line block.'),
  ( 2, 1, 1, 4, 1,  30, 'ランダムなブロック1つを横ラインブロックに変えるよ',         'Turns one random block into a horizontal line block.'),
  ( 3, 1, 1, 5, 1,  45, 'ランダムなブロック1つをボムに変えるよ',                     'Turns one random block into a bomb.'),
  ( 4, 1, 1, 2, 1,  60, 'ランダムなブロック1つを十字ブロックに変えるよ',             'Turns one random block into a cross block.'),
  ( 5, 1, 0, 1, 5,  20, 'ランダムなブロック5つを消すよ',                             'Clears five random blocks.'),
  ( 6, 1, 1, 3, 3,  90, 'ちがう列のブロック3つを縦ラインブロックに変えるよ',         'Turns three blocks, each in its own column, into vertical line blocks.'),
  ( 7, 1, 1, 4, 3,  90, 'ちがう段のブロック3つを横ラインブロックに変えるよ',         'Turns three blocks, each in its own row, into horizontal line blocks.'),
  ( 8, 2, 1, 5, 1,  60, 'タッチしたブロックをボムに変えるよ',                         'Turns the block you touch into a bomb.'),
  ( 9, 2, 0, 2, 1,  75, 'タッチしたブロックから十字に消すよ',                         'Clears a cross from the block you touch.'),
  (10, 1, 1, 5, 2, 120, 'ランダムなブロック2つをボムに変えるよ',                     'Turns two random blocks into bombs.'),
  (11, 3, 0, 1, 1,   0, 'クリアしたときのスコアが1%アップするよ',                    'Raises the clear score by 1%.'),
  (12, 3, 0, 1, 2,   0, 'クリアしたときのスコアが2%アップするよ',                    'Raises the clear score by 2%.'),
  (13, 3, 0, 1, 3,   0, 'クリアしたときのスコアが3%アップするよ',                    'Raises the clear score by 3%.'),
  (14, 3, 0, 1, 5,   0, 'クリアしたときのスコアが5%アップするよ',                    'Raises the clear score by 5%.'),
  (15, 3, 0, 1, 8,   0, 'クリアしたときのスコアが8%アップするよ',                    'Raises the clear score by 8%.'),
  (16, 3, 0, 1, 10,  0, 'クリアしたときのスコアが10%アップするよ',                   'Raises the clear score by 10%.');

-- ---------------------------------------------------------------------------------------------
-- Breeding outcomes. id is the parent kind whose breeding can yield the row's kinds; each pair
-- (probabilityN, born_idN) is a breeding kind with its chance in thousandths, the same chance as
-- that kind's condition_patterns1. Unused pairs are (0, 0).
CREATE TABLE mst_mix (
  id           INTEGER NOT NULL PRIMARY KEY,
  probability1 INTEGER NOT NULL DEFAULT 0,
  probability2 INTEGER NOT NULL DEFAULT 0,
  probability3 INTEGER NOT NULL DEFAULT 0,
  probability4 INTEGER NOT NULL DEFAULT 0,
  probability5 INTEGER NOT NULL DEFAULT 0,
  born_id1     INTEGER NOT NULL DEFAULT 0,
  born_id2     INTEGER NOT NULL DEFAULT 0,
  born_id3     INTEGER NOT NULL DEFAULT 0,
  born_id4     INTEGER NOT NULL DEFAULT 0,
  born_id5     INTEGER NOT NULL DEFAULT 0
);

INSERT INTO mst_mix VALUES
--  parent  chances              born kinds
  (1,  100, 80, 0, 0, 0,   23, 24, 0, 0, 0),  -- Djungarian: Mandarin, Opal
  (2,   80, 50, 0, 0, 0,   24, 28, 0, 0, 0),  -- Pearl White: Opal, Platinum
  (4,   50, 30, 0, 0, 0,   28, 29, 0, 0, 0),  -- Roborovski: Platinum, Husky
  (5,  100, 30, 0, 0, 0,   23, 29, 0, 0, 0),  -- Campbell: Mandarin, Husky
  (8,   80,  0, 0, 0, 0,   24,  0, 0, 0, 0);  -- Sapphire Blue: Opal

-- ---------------------------------------------------------------------------------------------
-- Coins paid for a finish with one, two or three stars. Stage n uses row n (ids run from 1
-- without gaps, so the row's position is id - 1); stages beyond the last row use the last row.
-- One row per normal stage (475: the map's 400 and the 75 of its next loop); the pay rises by 2
-- coins a star every 20 stages.
CREATE TABLE mst_stage_coin (
  id    INTEGER NOT NULL PRIMARY KEY,
  star1 INTEGER NOT NULL,
  star2 INTEGER NOT NULL,
  star3 INTEGER NOT NULL
);

WITH RECURSIVE st(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM st WHERE n < 475)
INSERT INTO mst_stage_coin (id, star1, star2, star3)
SELECT n, 10 + 2 * ((n - 1) / 20), 2 * (10 + 2 * ((n - 1) / 20)), 3 * (10 + 2 * ((n - 1) / 20))
FROM st;

-- ---------------------------------------------------------------------------------------------
-- Cage (training) levels. Row n is level n: exp is the total experience at which level n ends,
-- stamina the stamina capacity in points while at it, item_type/item_num the reward paid on
-- leaving it. Level n takes 10 + 5 (n - 1) points; every tenth level pays diamonds. The last row
-- repeats the exp of the row before it: reaching it is the top level, which the meter shows as
-- "MAX" (its span is 0). 70 levels cover the hamster shop's cage-level locks (up to 60) and every
-- training level of the earlier app.
CREATE TABLE mst_training (
  id        INTEGER NOT NULL PRIMARY KEY,
  exp       INTEGER NOT NULL,
  stamina   INTEGER NOT NULL,
  item_type INTEGER NOT NULL,
  item_num  INTEGER NOT NULL
);

WITH RECURSIVE tr(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM tr WHERE n < 70)
INSERT INTO mst_training (id, exp, stamina, item_type, item_num)
SELECT n,
       CASE WHEN n < 70 THEN 10 * n + 5 * n * (n - 1) / 2 ELSE 10 * 69 + 5 * 69 * 68 / 2 END,
       10 + (n - 1) / 2,
       CASE WHEN n % 10 = 0 THEN 1 ELSE 2 END,
       CASE WHEN n % 10 = 0 THEN n / 10 ELSE 50 + 10 * n END
FROM tr;

-- ---------------------------------------------------------------------------------------------
-- The 44 pieces of the collection album, in album order (row r, column c is piece 4 (r-1) + c).
-- condition: -1 none, 0 strokes, 1 meals, 2 gacha; condition_value the count the hint names
-- (-1 none). Pieces are won only as rewards; the condition only picks the hint. description is
-- the text-table key of the hint shown for a piece not yet owned (keys "148" to "191").
CREATE TABLE mst_collection (
  id              INTEGER NOT NULL PRIMARY KEY,
  condition       INTEGER NOT NULL,
  condition_value INTEGER NOT NULL,
  description     TEXT NOT NULL
);

INSERT INTO mst_collection VALUES
  ( 1, 2,   -1, '148'), ( 2, 2,   -1, '149'), ( 3, 2,   -1, '150'), ( 4, 2,   -1, '151'),
  ( 5, 2,   -1, '152'), ( 6, 2,   -1, '153'), ( 7, 2,   -1, '154'), ( 8, 2,   -1, '155'),
  ( 9, 2,   -1, '156'), (10, 2,   -1, '157'), (11, 2,   -1, '158'), (12, 2,   -1, '159'),
  (13, 2,   -1, '160'), (14, 2,   -1, '161'), (15, 2,   -1, '162'), (16, 2,   -1, '163'),
  (17, 2,   -1, '164'), (18, 2,   -1, '165'), (19, 2,   -1, '166'), (20, 2,   -1, '167'),
  (21, 2,   -1, '168'), (22, 2,   -1, '169'), (23, 2,   -1, '170'), (24, 2,   -1, '171'),
  (25, 0,   50, '172'), (26, 0,  100, '173'), (27, 0,  200, '174'), (28, 0,  300, '175'),
  (29, 0,  500, '176'), (30, 0,  800, '177'), (31, 0, 1000, '178'), (32, 0, 1500, '179'),
  (33, 1,   30, '180'), (34, 1,   60, '181'), (35, 1,  100, '182'), (36, 1,  150, '183'),
  (37, 1,  250, '184'), (38, 1,  400, '185'), (39, 1,  600, '186'), (40, 1,  800, '187'),
  (41, -1,  -1, '188'), (42, -1,  -1, '189'), (43, -1,  -1, '190'), (44, -1,  -1, '191');

-- ---------------------------------------------------------------------------------------------
-- Race rivals, five per difficulty (1 easy, 2 normal, 3 hard); a race draws three of its
-- difficulty. cpu_level sets the hurdle chance (x 10 %) and the extra bite chance (x 2 %); the
-- dress item ids (0 none, 1 to 16) are what the rival wears; speed is added to the base speed in
-- hundredths, the other values are shown beside it.
CREATE TABLE mst_race_rival (
  id           INTEGER NOT NULL PRIMARY KEY,
  difficult    INTEGER NOT NULL,
  cpu_level    INTEGER NOT NULL,
  head_item    INTEGER NOT NULL,
  clothes_item INTEGER NOT NULL,
  face_item    INTEGER NOT NULL,
  speed        INTEGER NOT NULL,
  gluttonous   INTEGER NOT NULL,
  stamina      INTEGER NOT NULL,
  guts         INTEGER NOT NULL
);

INSERT INTO mst_race_rival VALUES
--  id diff cpu head clothes face speed glut stam guts
  ( 1, 1, 2,  1,  0,  0,  5,  20,  0,  0),
  ( 2, 1, 3,  0,  2,  0,  8,  40, 10, 10),
  ( 3, 1, 3,  0,  0,  3, 10,  50, 10, 10),
  ( 4, 1, 4,  2,  1,  0, 12,  60, 20, 15),
  ( 5, 1, 4,  3,  0,  1, 15,  80, 20, 20),
  ( 6, 2, 5,  4,  3,  0, 20, 100, 30, 25),
  ( 7, 2, 5,  0,  4,  5, 22, 120, 30, 30),
  ( 8, 2, 6,  5,  5,  0, 25, 120, 40, 35),
  ( 9, 2, 6,  6,  0,  4, 28, 150, 40, 40),
  (10, 2, 6,  7,  6,  6, 30, 160, 50, 45),
  (11, 3, 7,  8,  7,  7, 40, 180, 60, 50),
  (12, 3, 8, 10,  9,  0, 45, 200, 60, 55),
  (13, 3, 8, 12, 11, 10, 50, 220, 70, 60),
  (14, 3, 9, 14, 13, 12, 55, 240, 80, 65),
  (15, 3, 9, 16, 16, 16, 60, 260, 90, 70);

-- ---------------------------------------------------------------------------------------------
-- Race values of every dress item (type 15 head, 16 clothes, 17 face; ids 1 to 16) at levels 1
-- to 10, the level being the number of copies owned (more count as 10). A value is the item's
-- base value times its level. Head items lean to speed, clothes to stamina, face items to
-- gluttony; guts stay small (at most 70 for a full outfit at level 10), so a tired runner's
-- speed divisor 2 - guts / 100 stays above 1.
CREATE TABLE mst_accessory (
  type       INTEGER NOT NULL,
  id         INTEGER NOT NULL,
  level      INTEGER NOT NULL,
  speed      INTEGER NOT NULL,
  gluttonous INTEGER NOT NULL,
  stamina    INTEGER NOT NULL,
  guts       INTEGER NOT NULL,
  PRIMARY KEY (type, id, level)
);

WITH RECURSIVE
  lv(level) AS (SELECT 1 UNION ALL SELECT level + 1 FROM lv WHERE level < 10),
  base(type, id, speed, gluttonous, stamina, guts) AS (VALUES
    -- head
    (15,  1, 1, 0, 0, 0), (15,  2, 1, 1, 0, 0), (15,  3, 1, 0, 1, 0), (15,  4, 2, 0, 0, 0),
    (15,  5, 1, 2, 0, 1), (15,  6, 2, 1, 1, 0), (15,  7, 2, 0, 1, 1), (15,  8, 2, 2, 0, 1),
    (15,  9, 3, 0, 0, 0), (15, 10, 2, 1, 2, 1), (15, 11, 3, 1, 1, 0), (15, 12, 3, 0, 1, 1),
    (15, 13, 3, 2, 1, 1), (15, 14, 4, 0, 0, 1), (15, 15, 4, 1, 1, 1), (15, 16, 4, 2, 2, 2),
    -- clothes
    (16,  1, 0, 0, 1, 0), (16,  2, 0, 1, 1, 0), (16,  3, 1, 0, 1, 0), (16,  4, 0, 0, 2, 0),
    (16,  5, 0, 1, 2, 1), (16,  6, 1, 1, 2, 0), (16,  7, 0, 0, 3, 0), (16,  8, 1, 0, 2, 1),
    (16,  9, 0, 2, 3, 0), (16, 10, 1, 1, 3, 1), (16, 11, 0, 0, 4, 1), (16, 12, 1, 2, 3, 1),
    (16, 13, 1, 0, 4, 1), (16, 14, 0, 2, 4, 2), (16, 15, 1, 1, 4, 2), (16, 16, 2, 2, 5, 2),
    -- face
    (17,  1, 0, 2, 0, 0), (17,  2, 0, 3, 0, 1), (17,  3, 0, 2, 1, 1), (17,  4, 1, 4, 0, 0),
    (17,  5, 0, 5, 0, 1), (17,  6, 0, 4, 1, 2), (17,  7, 1, 5, 0, 1), (17,  8, 0, 6, 0, 2),
    (17,  9, 0, 5, 1, 2), (17, 10, 1, 6, 1, 1), (17, 11, 0, 8, 0, 2), (17, 12, 1, 7, 1, 2),
    (17, 13, 0, 8, 1, 3), (17, 14, 1, 9, 0, 2), (17, 15, 1, 9, 1, 3), (17, 16, 2, 10, 1, 3))
INSERT INTO mst_accessory (type, id, level, speed, gluttonous, stamina, guts)
SELECT base.type, base.id, lv.level, base.speed * lv.level, base.gluttonous * lv.level,
       base.stamina * lv.level, base.guts * lv.level
FROM base CROSS JOIN lv
ORDER BY base.type, base.id, lv.level;
