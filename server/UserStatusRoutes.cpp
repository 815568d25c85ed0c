/*
 * Takes in the uploads of a player's status, hamster-and-item state and cage layout, and gives the
 * first two back on request. Each upload finds the account by device id, checks the packed text
 * fields, replaces one JSON part of the account and stores it. The load handler splits part of the
 * stored text into structured JSON and passes the rest on as it is. Cats and Decorations use
 * parsed numbers without testing them, so they may run only on text that CatState or Records has
 * accepted. Add creates the account tables before it registers the paths.
 */
#include "server/UserStatusRoutes.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/SplitText.h"

#include "server/StrokeRanking.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

using Account = UserAccounts::Account;

// Going over one of these limits refuses the upload; nothing is cut to fit. Texts are measured in
// bytes, lists in pieces or records.
constexpr std::size_t kMaxStages = 3000;
constexpr std::size_t kUserItems = 92;
constexpr std::size_t kMaxText = 64;
constexpr std::size_t kMaxRecords = 500;
constexpr std::size_t kMaxPieces = 600;
constexpr int kCatKinds = 52;
constexpr std::size_t kCagePairs = 15;

// A status upload has all three checked by Stars; the hamster-and-item upload checks user_achieve
// alone.
constexpr const char* kStarFields[] = {"user_achieve", "user_event", "user_difficult"};
// The download's key and the upload's field of each furniture category.
constexpr std::pair<const char*, const char*> kFurniture[] = {
    {"house", "house"},   {"bowl", "bowl"},     {"trimmer", "trimmer"}, {"floor", "floor"},
    {"food", "food"},     {"wall", "wall"},     {"window", "window"},   {"mat", "mat"},
    {"dangle", "dangle"}, {"slider", "slider"}, {"wheel", "wheel"},     {"swings", "swing"},
};
// The layout upload checks these as number lists in which pieces may be empty. Other fields it
// brings are stored without a check.
constexpr const char* kLayoutFields[] = {"bowl",    "curtain", "dangle", "floor",      "food",   "house", "mat",  "toy",
                                         "trimmer", "wall",    "window", "decoration", "slider", "wheel", "swing"};

std::optional<int32_t> Whole(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text must be used up to its end: "-3" reads, while "", "+3", " 3", "3x" and 3000000000,
  // too large for 32 bits, do not.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One character per stage, "0" to "3", so "0132" covers four stages. An empty text passes.
bool Stars(std::string_view text) {
  if (text.size() > kMaxStages) return false;
  for (char c : text)
    if (c < '0' || c > '3') return false;
  return true;
}

// Whole numbers joined by "_" (empty pieces allowed where the reader skips them).
bool IsNumberList(std::string_view text, std::size_t maxPieces, bool allowEmpty) {
  // An empty text is an empty list and passes whatever allowEmpty says; that flag is about single
  // pieces, as between the underscores in "3__7".
  if (text.empty()) return true;
  const auto pieces = engine::text::SplitText(text, '_');
  if (pieces.size() > maxPieces) return false;
  for (std::string_view piece : pieces)
    if (!(piece.empty() && allowEmpty) && !Whole(piece)) return false;
  return true;
}

bool UserItems(std::string_view text) {
  if (text.empty()) return true;
  const auto pieces = engine::text::SplitText(text, '_');
  if (pieces.size() > kUserItems) return false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Piece 10 is free text of at most 64 bytes, the others must be whole numbers. That text
    // cannot hold a "_", which would split it and shift the pieces after it. Fewer than 92 pieces
    // are accepted.
    if (i == 10 ? pieces[i].size() > kMaxText : !Whole(pieces[i])) return false;
  }
  return true;
}

// Records joined by "&", each of `size` pieces (at least `size` when `atLeast`), all whole
// numbers from `firstNumber` on.
bool Records(std::string_view text, std::size_t size, bool atLeast, std::size_t firstNumber) {
  if (text.empty()) return true;
  const auto records = engine::text::SplitText(text, '&');
  if (records.size() > kMaxRecords) return false;
  for (std::string_view record : records) {
    const auto pieces = engine::text::SplitText(record, '_');
    // With atLeast and a size of 10, a record may have 10 to 18 pieces; otherwise the count must
    // match exactly. This check comes before any piece is read by index.
    if (atLeast ? pieces.size() < size || pieces.size() > size + 8 : pieces.size() != size) return false;
    if (pieces[0].size() > kMaxText) return false;
    // Runs to `size`, so extra pieces of a longer record are counted but not read as numbers. A
    // firstNumber of 1 leaves piece 0 free for a name.
    for (std::size_t i = firstNumber; i < size; ++i)
      if (!Whole(pieces[i])) return false;
  }
  return true;
}

// Kinds run from 1 to 52; 0 and 53 are refused.
bool Kind(int32_t kind) { return kind >= 1 && kind <= kCatKinds; }

// The hamster text: name, st01 to st07, kind, use flag, st08.
bool CatState(std::string_view text) {
  // Must come first: it ensures that each record has 11 pieces with numbers from piece 1 on, and
  // so makes it valid to dereference piece 8, the kind, below.
  if (!Records(text, 11, false, 1)) return false;
  if (text.empty()) return true;
  for (std::string_view record : engine::text::SplitText(text, '&'))
    if (!Kind(*Whole(engine::text::SplitText(record, '_')[8]))) return false;
  return true;
}

const std::string* Field(const Request& request, const char* name) { return request.Field(name); }

// A field that was not sent passes its check, so an upload may bring just some of the state. One
// bad field refuses the whole upload.
bool JoinStatusValid(const Request& request) {
  if (const auto* cats = Field(request, "cat_state"); cats && !CatState(*cats)) return false;
  for (const auto& [key, field] : kFurniture)
    if (const auto* text = Field(request, field); text && !IsNumberList(*text, kMaxPieces, true)) return false;
  if (const auto* sale = Field(request, "sale"); sale && !Records(*sale, 10, true, 0)) return false;
  if (const auto* deco = Field(request, "deco_state"); deco && !Records(*deco, 5, false, 0)) return false;
  if (const auto* collection = Field(request, "coll_state"); collection && !IsNumberList(*collection, 44, false))
    return false;
  for (const char* dress : {"h", "c", "f"})
    if (const auto* text = Field(request, dress); text && !IsNumberList(*text, kMaxPieces, false)) return false;
  // Kept as plain text and not split, so its length is all that is checked.
  if (const auto* sub = Field(request, "sub"); sub && sub->size() > 4096) return false;
  const auto* stars = Field(request, "user_achieve");
  return !stars || Stars(*stars);
}

bool StatusValid(const Request& request) {
  for (const char* field : kStarFields)
    if (const auto* stars = Field(request, field); stars && !Stars(*stars)) return false;
  const auto* items = Field(request, "user_items");
  // The name may take 256 bytes, room for 64 characters of UTF-8 at up to four bytes each.
  return (!items || UserItems(*items)) && request.FieldOr("user_name", "").size() <= 4 * kMaxText;
}

bool LayoutValid(const Request& request) {
  if (const auto* cats = Field(request, "cats")) {
    // Up to 15 pairs, so 30 numbers, with no empty piece.
    if (!IsNumberList(*cats, 2 * kCagePairs, false)) return false;
    const auto pieces = engine::text::SplitText(*cats, '_');
    // The kind is the first number of each pair, and -1 is accepted beside the real kinds:
    // "5_2_-1_0" holds the kinds 5 and -1. Stopping at full pairs also keeps an empty text from
    // reaching the dereference of Whole.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
      const int32_t kind = *Whole(pieces[i]);
      if (kind != -1 && !Kind(kind)) return false;
    }
  }
  for (const char* name : kLayoutFields)
    if (const auto* text = Field(request, name); text && !IsNumberList(*text, kMaxPieces, true)) return false;
  return true;
}

// The device id is left out because it has its own column and may change while this JSON stays.
// Values are kept as the text received, and a name sent twice keeps its last value.
nlohmann::json Fields(const Request& request) {
  nlohmann::json fields = nlohmann::json::object();
  for (const auto& field : request.form.fields())
    if (field.name != "device_id") fields[field.name] = field.value;
  return fields;
}

// Also the reply to some failures, with the error text filled in, so that the device still learns
// its ids.
nlohmann::json Identity(const Account& account, bool isFirst, const std::string& error) {
  return {{"user_id", account.userId},
          {"deviceId", account.deviceId},
          {"user_name", account.userName},
          {"user_state09", account.badgeNum},
          {"resistered_id", account.resisteredId},
          {"delete_flg", account.deleteFlg},
          {"isFirst", isFirst ? 1 : 0},
          {"isSpAd", 0},
          {"eof", true},
          {"error", error}};
}

// With an empty error this is also the success reply of the two other uploads.
Reply Failure(const std::string& error, int status = 200) {
  return Reply::Json({{"eof", true}, {"error", error}}, status);
}

Reply UpdateUserStatus(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  return db.With([&](sqlite3* handle) {
    // The presence of the field decides, whatever its value. Such a request clears the flag and
    // nothing more: status fields sent along with it are not stored.
    if (request.Field("delete_flg") != nullptr) {
      std::optional<Account> account = UserAccounts::ByDevice(handle, device);
      if (!account) return Failure("unknown device", 400);
      account->deleteFlg = 0;
      UserAccounts::Store(handle, *account);
      return Reply::Json(Identity(*account, false, ""));
    }
    // A first start sends no device id and is given a new account; an id the server never issued
    // (or freed) is refused, so a stray upload never makes one.
    const bool created = device.empty();
    std::optional<Account> account;
    if (created) {
      account = UserAccounts::Create(handle, request.FieldOr("user_name", ""), request.FieldOr("country_code", ""));
    } else {
      // An id that names an account is used even if it is listed as moved; the list is asked only
      // when the lookup finds nothing. It then decides between the replies 409 and 400.
      account = UserAccounts::ByDevice(handle, device);
      // The phone an account was transferred from keeps its old id: it is not made a new account.
      if (!account && UserAccounts::HasMoved(handle, device))
        return Failure("the account moved to another device", 409);
      if (!account) return Failure("unknown device", 400);
    }
    if (!account) return Failure("the account could not be made", 500);
    // Checked after the account exists, so a first start with an unreadable status still receives
    // its new device id, with isFirst 1, and can use it for the next upload. The stored status
    // stays as it was.
    if (!StatusValid(request)) return Reply::Json(Identity(*account, created, "the status does not read"));
    // The new fields replace the old status as a whole; a field missing from this upload is gone
    // afterwards.
    account->status = Fields(request);
    // Without a name in the upload the account keeps the one it has.
    if (const auto* name = request.Field("user_name")) account->userName = *name;
    // Stored first, so that strokes are counted only for a status that was saved. A total that is
    // no number becomes -1 below, which makes Record skip the upload.
    if (!UserAccounts::Store(handle, *account)) return Reply::Json(Identity(*account, created, "not stored"));
    // The stroke boards count what the lifetime totals grew by (a total not sent is 0).
    StrokeRanking::Record(handle, account->deviceId, account->userName, request.FieldOr("country_code", ""),
                          Whole(request.FieldOr("user_state13", "0")).value_or(-1),
                          Whole(request.FieldOr("user_state14", "0")).value_or(-1));
    return Reply::Json(Identity(*account, created, ""));
  });
}

Reply UpdateJoinStatus(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    std::optional<Account> account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    if (!account) return Failure("unknown device", 400);
    // Refused with status 200 and an error text, unlike the unknown device above, which gets 400.
    // The state stored earlier stays.
    if (!JoinStatusValid(request)) return Failure("the hamster and item state does not read");
    account->joinStatus = Fields(request);
    return UserAccounts::Store(handle, *account) ? Failure("") : Failure("not stored", 500);
  });
}

Reply UpdateUserOuchiInfo(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    std::optional<Account> account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    if (!account) return Failure("unknown device", 400);
    if (!LayoutValid(request)) return Failure("the cage layout does not read");
    // Replaces the former layout completely, like the other two uploads do with their parts.
    account->ouchi = Fields(request);
    return UserAccounts::Store(handle, *account) ? Failure("") : Failure("not stored", 500);
  });
}

std::string StringMember(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  // A missing member and one that is no string both give an empty text, so the reply always holds
  // strings here.
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

nlohmann::json Cats(std::string_view text) {
  nlohmann::json cats = nlohmann::json::array();
  if (text.empty()) return cats;
  // The record "Nut_1_2_3_4_5_6_7_12_1_8" becomes name "Nut", st01 to st07 as 1 to 7, no 12,
  // useFlag 1 and st08 8. The last piece is st08, which does not follow st07 in the text.
  for (std::string_view record : engine::text::SplitText(text, '&')) {
    const auto p = engine::text::SplitText(record, '_');
    // The pieces are views into the caller's text, which is a temporary in LoadUserStatusJoin, so
    // the name has to be copied.
    cats.push_back({{"name", std::string(p[0])},
                    {"st01", *Whole(p[1])},
                    {"st02", *Whole(p[2])},
                    {"st03", *Whole(p[3])},
                    {"st04", *Whole(p[4])},
                    {"st05", *Whole(p[5])},
                    {"st06", *Whole(p[6])},
                    {"st07", *Whole(p[7])},
                    {"no", *Whole(p[8])},
                    {"useFlag", *Whole(p[9])},
                    {"st08", *Whole(p[10])}});
  }
  return cats;
}

nlohmann::json Decorations(std::string_view text, int64_t userId) {
  nlohmann::json decos = nlohmann::json::array();
  if (text.empty()) return decos;
  for (std::string_view record : engine::text::SplitText(text, '&')) {
    const auto p = engine::text::SplitText(record, '_');
    // The record "7_1_40_25_0" gives itemId 7, useFlag 1, x 40, y 25 and f 0. The user id is not
    // in the text and comes from the account.
    decos.push_back({{"userId", userId},
                     {"itemId", *Whole(p[0])},
                     {"useFlag", *Whole(p[1])},
                     {"x", *Whole(p[2])},
                     {"y", *Whole(p[3])},
                     {"f", *Whole(p[4])}});
  }
  return decos;
}

Reply LoadUserStatusJoin(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    std::optional<Account> account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    // An account whose status was never accepted answers just like an unknown device, with status
    // false and no error.
    if (!account || account->status.empty()) return Reply::Json({{"status", false}, {"eof", true}, {"error", ""}});
    const nlohmann::json& status = account->status;
    const nlohmann::json& join = account->joinStatus;
    nlohmann::json reply = {{"status", true},
                            {"eof", true},
                            {"error", ""},
                            {"userAchieve", StringMember(status, "user_achieve")},
                            {"userItems", StringMember(status, "user_items")},
                            {"userEvent", StringMember(status, "user_event")},
                            {"userDifficult", StringMember(status, "user_difficult")}};
    // The stored texts passed the checks when they came; the readers below check again.
    if (join.contains("cat_state") && CatState(StringMember(join, "cat_state")))
      reply["userCats"] = Cats(StringMember(join, "cat_state"));
    if (join.contains("deco_state") && Records(StringMember(join, "deco_state"), 5, false, 0))
      reply["userDecos"] = Decorations(StringMember(join, "deco_state"), account->userId);
    // One of the three is enough to send the whole group, with empty texts for those missing. A
    // stored "sub" alone does not bring it.
    if (join.contains("h") || join.contains("c") || join.contains("f"))
      reply["dress"] = {{"h", StringMember(join, "h")},
                        {"c", StringMember(join, "c")},
                        {"f", StringMember(join, "f")},
                        {"sub", StringMember(join, "sub")}};
    // From here on a key is sent only when its field was uploaded, so the client can tell "never
    // sent" from "empty".
    if (join.contains("coll_state")) reply["collection"] = StringMember(join, "coll_state");
    // The key and the field differ in one case: the upload's "swing" is sent back as "swings".
    for (const auto& [key, field] : kFurniture)
      if (join.contains(field)) reply[key] = StringMember(join, field);
    // Passed on as packed text, unlike the hamsters and decorations, which are split into objects.
    if (join.contains("sale")) reply["sale"] = StringMember(join, "sale");
    return Reply::Json(reply);
  });
}

}  // namespace

void UserStatusRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.With([](sqlite3* handle) {
    UserAccounts::CreateTables(handle);
    return true;
  });
  // The handlers hold the database by reference, so it must live as long as the route table can
  // call them.
  routes.Add("/user/updateUserStatus", [&db](const Request& r) { return UpdateUserStatus(db, r); });
  routes.Add("/user/updateJoinStatus", [&db](const Request& r) { return UpdateJoinStatus(db, r); });
  routes.Add("/friend/updateUserOuchiInfo", [&db](const Request& r) { return UpdateUserOuchiInfo(db, r); });
  routes.Add("/user/loadUserStatusJoin", [&db](const Request& r) { return LoadUserStatusJoin(db, r); });
}

}  // namespace server
