/*
 * Creates four start-up tables with their first rows and answers four requests: storing a login,
 * listing ad settings, listing notices and storing a promotion tap. Each handler does its database
 * work in a single With call, on the handle it is given, and wraps the result into a JSON reply
 * after the lock is released. Where a handler reports a failure, it does so as text in the reply's
 * "error" field, filled in by Done. Add has to run before requests arrive, because it creates the
 * tables they use.
 */
#include "server/StartUpRoutes.h"

#include <string>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

// Executed each time the routes are added, so it has to leave existing data as it is: tables are
// kept, and INSERT OR IGNORE skips a row whose key is present. A row edited in the database
// therefore survives a restart, a deleted first row comes back, and a text changed here reaches
// only databases that lack the row. A column added to a CREATE TABLE does not appear in a table
// that already exists. The incentive key is id plus language, so a notice needs one row per
// language.
constexpr const char* kStartUpSchema = R"sql(
CREATE TABLE IF NOT EXISTS login_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  total_playtime INTEGER NOT NULL DEFAULT 0,
  strokes INTEGER NOT NULL DEFAULT 0,
  meals INTEGER NOT NULL DEFAULT 0,
  app_ver TEXT NOT NULL DEFAULT '',
  received_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS ad_status (
  id INTEGER PRIMARY KEY,
  appearanceId INTEGER NOT NULL DEFAULT 0,
  percentage INTEGER NOT NULL DEFAULT 0,
  state01 INTEGER NOT NULL DEFAULT 0, state02 INTEGER NOT NULL DEFAULT 0, state03 INTEGER NOT NULL DEFAULT 0,
  state04 INTEGER NOT NULL DEFAULT 0, state05 INTEGER NOT NULL DEFAULT 0, state06 INTEGER NOT NULL DEFAULT 0,
  string01 TEXT NOT NULL DEFAULT '', string02 TEXT NOT NULL DEFAULT ''
);
INSERT OR IGNORE INTO ad_status (id, appearanceId, percentage, state01, state02, string01, string02) VALUES
  (1, 1, 100, 0, 0, 'banner', ''),
  (2, 2, 50, 3, 0, 'stage_end', ''),
  (3, 3, 100, 0, 0, 'reward', ''),
  (22, 22, 30, 1, 0, 'no_life_video', '');
CREATE TABLE IF NOT EXISTS incentive (
  id INTEGER NOT NULL,
  language TEXT NOT NULL,          -- 'ja' for Japan, 'en' for every other country
  activeFlg INTEGER NOT NULL DEFAULT 1,
  startDatetime TEXT NOT NULL DEFAULT '', endDatetime TEXT NOT NULL DEFAULT '',
  dispType INTEGER NOT NULL, intervalType INTEGER NOT NULL DEFAULT 0, intervalVolume INTEGER NOT NULL DEFAULT 0,
  stateCode INTEGER NOT NULL DEFAULT 0, textCode INTEGER NOT NULL DEFAULT 0, isOneTimeOnly INTEGER NOT NULL DEFAULT 0,
  incentiveType INTEGER NOT NULL DEFAULT 0, incentiveVolume INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '', message TEXT NOT NULL DEFAULT '', textOk TEXT NOT NULL DEFAULT '',
  textNg TEXT NOT NULL DEFAULT '', imageName TEXT NOT NULL DEFAULT '', url TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (id, language)
);
-- The version check names the current version (304), so no update notice shows; the welcome news
-- is switched off (activeFlg 0) until an operator turns it on; after the fifth stage a thank-you
-- prompt pays one hammer once; the rate prompt comes after the tenth stage on every fifth login
-- until answered; a cage that has reached level 2 is thanked once with three diamonds.
INSERT OR IGNORE INTO incentive (id, language, dispType, intervalType, intervalVolume, textCode, isOneTimeOnly,
    incentiveType, incentiveVolume, title, message, textOk, textNg, url) VALUES
  (1, 'ja', 3, 304, 0, 0, 0, 0, 0, 'アップデートのお知らせ', '新しいバージョンが公開されました。ストアから更新してください。', '更新する', 'あとで',
   'market://details?id=com.quillmarsh.hamstercage'),
  (1, 'en', 3, 304, 0, 0, 0, 0, 0, 'Update available', 'A new version of the game is out. Please update it from the store.', 'Update', 'Later',
   'market://details?id=com.quillmarsh.hamstercage'),
  (3, 'ja', 0, 10, 5, 0, -1, 0, 0, 'レビューのお願い', 'ゲームを楽しんでいただけていますか？よろしければ評価をお願いします。', '評価する', 'あとで',
   'market://details?id=com.quillmarsh.hamstercage'),
  (3, 'en', 0, 10, 5, 0, -1, 0, 0, 'Enjoying the game?', 'If you like Hamster Cage & Puzzle, please rate it in the store.', 'Rate it', 'Later',
   'market://details?id=com.quillmarsh.hamstercage'),
  (4, 'ja', 2, 5, 0, 1, -1, 2, 1, 'いつもありがとう', 'たくさん遊んでくれてありがとう！ハンマーを1つプレゼント。', '受け取る', '', ''),
  (4, 'en', 2, 5, 0, 1, -1, 2, 1, 'Thank you!', 'Thanks for playing so many stages! Here is a hammer for you.', 'Receive', '', ''),
  (5, 'ja', 5, 1, 0, 1, -1, 21, 3, 'ケージレベルアップ！', 'ハムスターたちのお世話をありがとう！お祝いにダイヤを3つプレゼント。', '受け取る', '', ''),
  (5, 'en', 5, 1, 0, 1, -1, 21, 3, 'Cage level up!', 'Thank you for taking such good care of your hamsters! Here are 3 diamonds to celebrate.', 'Receive', '', '');
INSERT OR IGNORE INTO incentive (id, language, activeFlg, dispType, intervalType, intervalVolume, textCode,
    isOneTimeOnly, incentiveType, incentiveVolume, title, message, textOk, textNg, url) VALUES
  (2, 'ja', 0, 4, 305, 0, 1, -1, 0, 0, 'ようこそ！', 'ハムスターケージ＆パズルへようこそ！パズルをクリアしてハムスターたちをお迎えしよう。', 'OK', '', ''),
  (2, 'en', 0, 4, 305, 0, 1, -1, 0, 0, 'Welcome!', 'Welcome to Hamster Cage & Puzzle! Clear puzzles to welcome new hamsters home.', 'OK', '', '');
CREATE TABLE IF NOT EXISTS bramblesnug_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  type INTEGER NOT NULL,
  received_at TEXT NOT NULL
);
)sql";

// Completes a reply with its closing fields. Callers without data pass {}, which arrives as JSON
// null; the first assignment by key turns it into an object.
nlohmann::json Done(nlohmann::json reply = nlohmann::json::object(), const std::string& error = "") {
  reply["eof"] = true;
  reply["error"] = error;
  reply["serverDateTime"] = ServerTime::NowText();
  return reply;
}

// Gives 0 for whatever is not a whole number. stoll stops at the first character it cannot use, so
// `used` is compared with the length: "12" gives 12, "12abc" gives 0. Empty or too large text
// makes stoll throw, which also ends as 0, so the caller cannot tell bad input from a real 0.
int64_t Number(const Request& request, std::string_view name) {
  const std::string text = request.FieldOr(name, "");
  try {
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    return used == text.size() ? value : 0;
  } catch (...) {
    return 0;
  }
}

Reply InsertUserLogin(ServerDatabase& db, const Request& request) {
  const bool stored = db.With([&](sqlite3* handle) {
    SqlStatement insert(handle,
                        "INSERT INTO login_log (device_id, total_playtime, strokes, meals, app_ver, received_at) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    // The bind numbers follow the column list above: user_value01 goes into strokes and
    // user_value02 into meals. A count that is not a number is stored as 0 and does not fail the
    // insert.
    return insert.Bind(1, request.FieldOr("device_id", ""))
        .Bind(2, Number(request, "total_playtime"))
        .Bind(3, Number(request, "user_value01"))
        .Bind(4, Number(request, "user_value02"))
        .Bind(5, request.FieldOr("app_ver", ""))
        .Bind(6, ServerTime::NowText())
        .Run();
  });
  return Reply::Json(Done({}, stored ? "" : "the login could not be stored"));
}

Reply LoadAdStatus(ServerDatabase& db) {
  // Starts as an array so that an empty table gives [] and not null.
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    SqlStatement rows(handle,
                      "SELECT id, appearanceId, percentage, state01, state02, state03, state04, state05, state06, "
                      "string01, string02 FROM ad_status ORDER BY id");
    // Without this check a query that did not prepare would look like an empty table, since Step
    // is false in both cases.
    if (!rows) return false;
    while (rows.Step()) {
      nlohmann::json ad = {{"id", rows.Integer(0)}, {"appearanceId", rows.Integer(1)}, {"percentage", rows.Integer(2)}};
      // The states are columns 3 to 8: k = 1 reads column 3, k = 6 reads column 8.
      for (int k = 1; k <= 6; ++k) ad["state0" + std::to_string(k)] = rows.Integer(2 + k);
      ad["string01"] = rows.Text(9);
      ad["string02"] = rows.Text(10);
      list.push_back(std::move(ad));
    }
    return true;
  });
  if (!read) return Reply::Json(Done({}, "the ad status is not available"));
  return Reply::Json(Done({{"adList", list}}));
}

// The title's news for a phone whose account was transferred to another device: shown on every
// start of the old phone, which is refused as the account's device from then on.
constexpr int64_t kTitleNewsType = 4;

// Builds an entry with the same keys as the table rows in LoadIncentive, so the list keeps one
// shape. Its id 90 lies apart from the first rows' ids 1 to 5.
nlohmann::json MovedAccountNotice(const std::string& language) {
  const bool ja = language == "ja";
  return {{"id", 90},
          {"activeFlg", 1},
          {"startDatetime", ""},
          {"endDatetime", ""},
          {"dispType", kTitleNewsType},
          {"intervalType", 9999},  // above every app version, so the notice always shows
          {"intervalVolume", 0},
          {"stateCode", 0},
          {"textCode", 1},
          {"isOneTimeOnly", 0},
          {"incentiveType", 0},
          {"incentiveVolume", 0},
          {"title", ja ? "データ引き継ぎ済み" : "Data transferred"},
          {"message", ja ? "このデータは別の端末に引き継がれました。引き継いだ端末で遊んでください。"
                         : "This data has been moved to another device. Please play on that device."},
          {"textOk", "OK"},
          {"textNg", ""},
          {"imageName", ""},
          {"url", ""}};
}

Reply LoadIncentive(ServerDatabase& db, const Request& request) {
  const std::string language = request.FieldOr("country_code", "") == "jp" ? "ja" : "en";
  // A malformed disp_type reads as 0, which is itself a type in use: row 3 of the schema has it.
  const int64_t dispType = Number(request, "disp_type");
  nlohmann::json list = nlohmann::json::array();
  db.With([&](sqlite3* handle) {
    // Done before the query so the notice comes first in the list. HasMoved gets the open handle
    // because a second With here would lock the same mutex again.
    if (dispType == kTitleNewsType && UserAccounts::HasMoved(handle, request.FieldOr("device_id", ""))) {
      list.push_back(MovedAccountNotice(language));
    }
    // activeFlg is not part of the filter: a switched-off row is sent too, carrying its flag. With
    // disp_type 4 and country_code "jp", a fresh database gives the Japanese row 2 with activeFlg
    // 0.
    SqlStatement rows(handle,
                      "SELECT id, activeFlg, startDatetime, endDatetime, dispType, intervalType, intervalVolume, "
                      "stateCode, textCode, isOneTimeOnly, incentiveType, incentiveVolume, title, message, textOk, "
                      "textNg, imageName, url FROM incentive WHERE language = ? AND dispType = ? ORDER BY id");
    if (!rows) return false;
    rows.Bind(1, language).Bind(2, dispType);
    // Indexed by column position in the SELECT; the nulls stand for columns 2 and 3, the two
    // dates, which are read as text in the loop. Reordering the SELECT means changing these names
    // too.
    static const char* kInts[] = {"id",       "activeFlg",     nullptr,          nullptr,
                                  "dispType", "intervalType",  "intervalVolume", "stateCode",
                                  "textCode", "isOneTimeOnly", "incentiveType",  "incentiveVolume"};
    static const char* kTexts[] = {"title", "message", "textOk", "textNg", "imageName", "url"};
    while (rows.Step()) {
      nlohmann::json entry = {{"startDatetime", rows.Text(2)}, {"endDatetime", rows.Text(3)}};
      for (int k = 0; k < 12; ++k) {
        if (kInts[k]) entry[kInts[k]] = rows.Integer(k);
      }
      // The texts start at column 12, so title is 12 and url is 12 + 5 = 17.
      for (int k = 0; k < 6; ++k) entry[kTexts[k]] = rows.Text(12 + k);
      list.push_back(std::move(entry));
    }
    return true;
  });
  return Reply::Json(Done({{"incentive_list", list}}));
}

// Appends a row per request, repeats included; a type that is not a number is stored as 0.
Reply InsertHstBramblesnug(ServerDatabase& db, const Request& request) {
  const bool stored = db.With([&](sqlite3* handle) {
    SqlStatement insert(handle, "INSERT INTO bramblesnug_log (device_id, type, received_at) VALUES (?, ?, ?)");
    return insert.Bind(1, request.FieldOr("device_id", ""))
        .Bind(2, Number(request, "type"))
        .Bind(3, ServerTime::NowText())
        .Run();
  });
  return Reply::Json(Done({}, stored ? "" : "the promotion tap could not be stored"));
}

}  // namespace

// The handlers keep a reference to `db`, so it has to outlive the routes. The schema goes through
// Exec, which takes the lock itself, so Add must not be called from inside a With.
void StartUpRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kStartUpSchema);
  routes.Add("/history/insertUserLogin", [&db](const Request& r) { return InsertUserLogin(db, r); });
  routes.Add("/user/loadAdStatus", [&db](const Request&) { return LoadAdStatus(db); });
  routes.Add("/user/loadIncentiveFlgResource", [&db](const Request& r) { return LoadIncentive(db, r); });
  routes.Add("/user/InsertHstBramblesnug", [&db](const Request& r) { return InsertHstBramblesnug(db, r); });
}

}  // namespace server
