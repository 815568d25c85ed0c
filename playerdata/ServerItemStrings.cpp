/*
 * Turns the stored item rows into the texts the server keeps and merges the server's texts back
 * into the rows. The upload methods read a category's rows, join their numbers with "_" (and
 * records with "&") and append name and text to a flat list of pairs, while the cage layout lists
 * only what is in use, padded to a fixed length. The download methods split a text, check its
 * numbers and then update or insert the row found by category, item number and copy number,
 * setting `save` afterwards. Furniture use flags travel one higher than they are stored, so both
 * directions must change together. The last methods hand out copy numbers and store a gift under a
 * new one.
 */
#include "playerdata/ServerItemStrings.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "playerdata/SaveData.h"
#include "playerdata/ServerTextSeparators.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

namespace {

using CategoryType = ORMAccess::CategoryType;

constexpr int32_t kInUse = static_cast<int32_t>(ORMAccess::UseFlagType::Cage1);
constexpr int32_t kLastUse = static_cast<int32_t>(ORMAccess::State05Type::LastUse);

// `upload` is the name the text is posted under, and `position` says whether it begins with x, y
// and a state before the item values. StartsWithPosition answers from the same table, so a reader
// of the text can follow the same rule.
struct FurnitureField {
  CategoryType category;
  const char* upload;
  bool position;
};
// The posted names often differ from the category: Pool goes as "trimmer" and Hurdle as "mat".
// UpdateUserOuchiInfo repeats these names by hand, so a change here is needed there too.
constexpr FurnitureField kFurniture[] = {
    {CategoryType::Bed, "house", true},        {CategoryType::Bowl, "bowl", true},
    {CategoryType::Pool, "trimmer", true},     {CategoryType::Ground, "floor", false},
    {CategoryType::Toy, "dangle", true},       {CategoryType::Food, "food", false},
    {CategoryType::BackGround, "wall", false}, {CategoryType::Fence, "window", false},
    {CategoryType::Hurdle, "mat", true},       {CategoryType::Wheel, "wheel", true},
    {CategoryType::Slide, "slider", true},     {CategoryType::Swing, "swing", true},
};

// Null when there is no save data, so callers check it before use.
ORMAccess* Database() { return SaveData::instance ? SaveData::instance->SaveDatabase() : nullptr; }

int32_t Id(CategoryType category) { return static_cast<int32_t>(category); }

// A missing database gives the same empty list as a category without rows; the upload methods then
// add no pair.
std::vector<Tbl_User_Item> Rows(CategoryType category) {
  ORMAccess* db = Database();
  return db != nullptr ? db->GetDataItemList(Id(category)) : std::vector<Tbl_User_Item>{};
}

// {3, 0, -1} with '_' gives "3_0_-1", and an empty list gives an empty text, which
// UpdateItemStatus takes as nothing to post.
std::string JoinItemNumbers(const std::vector<int32_t>& numbers, char separator) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(numbers[i]);
  }
  return text;
}

// Empty pieces are kept, because a piece's place carries meaning: "1__3" gives "1", "" and "3". An
// empty text gives one empty piece.
std::vector<std::string> SplitItems(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

std::optional<int32_t> WholeNumber(const std::string& piece) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The whole piece must be used up, so "12a", " 12" and "+12" are refused, as is a number too
  // large for 32 bits.
  if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

// Every non-empty piece as a number, or none (with one warning) when any piece is not one.
std::optional<std::vector<std::optional<int32_t>>> Numbers(const std::vector<std::string>& pieces,
                                                           const std::string& text, const char* what) {
  std::vector<std::optional<int32_t>> numbers;
  for (const std::string& piece : pieces) {
    if (piece.empty()) {
      // An empty piece stays as an entry without a value, so the pieces after it keep their
      // places.
      numbers.emplace_back();
      continue;
    }
    const std::optional<int32_t> number = WholeNumber(piece);
    if (!number) {
      Debug::LogWarning(std::string("The server's ") + what + " text \"" + text + "\" has the piece \"" + piece +
                        "\", which is not a whole number; the text is not applied");
      // One bad piece rejects the whole text. Both callers finish this check before their first
      // write, so a bad text is not applied in part.
      return std::nullopt;
    }
    numbers.push_back(number);
  }
  return numbers;
}

// Name and text are two neighbouring elements of one flat list, so they must be added together and
// in this order.
void AddPair(ServerItemStrings::Pairs& pairs, const std::string& name, const std::string& text) {
  pairs.emplace_back(name);
  pairs.emplace_back(text);
}

}  // namespace

int32_t ServerItemStrings::ItemCount(CategoryType category) {
  if (category == CategoryType::Cat) return CatKinds;
  if (category == CategoryType::Sale) return BuyDiamondWindow::GetItemNum(static_cast<shops::Category>(SaleCategory));
  // Other categories have their shop category 40 above their own id: id 3 is counted as shop
  // category 43. The result bounds both the upload loop and the item numbers accepted from the
  // server.
  return BuyDiamondWindow::GetItemNum(static_cast<shops::Category>(Id(category) + 40));
}

bool ServerItemStrings::StartsWithPosition(CategoryType category) {
  for (const FurnitureField& field : kFurniture) {
    if (field.category == category) return field.position;
  }
  // A category outside the furniture table, such as Decoration, has no leading position.
  return false;
}

// ---- upload

std::string ServerItemStrings::CatStateText() {
  std::vector<std::string> records;
  for (Tbl_User_Item row : Rows(CategoryType::Cat)) {
    // The name shares its record with "_" and its neighbours with "&"; a separator left inside it
    // would shift the numbers that follow.
    const std::string name = ServerTextSeparators::Remove(row.name);
    // After the name come ten numbers, not in column order: item_id and use_flag stand between
    // state07 and state08.
    records.push_back(name + "_" +
                      JoinItemNumbers({row.state01, row.state02, row.state03, row.state04, row.state05, row.state06,
                                       row.state07, row.item_id, row.use_flag, row.state08},
                                      '_'));
  }
  std::string text;
  for (std::size_t i = 0; i < records.size(); ++i) text += (i > 0 ? "&" : "") + records[i];
  return text;
}

void ServerItemStrings::UpdateItemStatus(CategoryType categoryType, bool posUpdate, Pairs& paramsRef,
                                         const std::string& postName) {
  const std::vector<Tbl_User_Item> rows = Rows(categoryType);
  if (rows.empty()) return;
  std::vector<int32_t> numbers;
  if (posUpdate) {
    // The position comes from the piece in use, or else from the one marked as last used.
    auto piece = std::find_if(rows.begin(), rows.end(), [](const Tbl_User_Item& r) { return r.use_flag == kInUse; });
    if (piece == rows.end()) {
      piece = std::find_if(rows.begin(), rows.end(), [](const Tbl_User_Item& r) { return r.state05 == kLastUse; });
    }
    if (piece != rows.end()) {
      numbers = {piece->state01, piece->state02, piece->state05};
    } else {
      // The zeros keep the three leading places filled, since SplitItemAsServer skips three pieces
      // before it counts items.
      numbers = {0, 0, 0};
    }
  }
  const int32_t count = ItemCount(categoryType);
  // The place in the text is the item number, so an item without a row still needs a value. Only
  // copy 0 is looked at. With three items, use flags 0 and 1 for items 1 and 3 and no row for item
  // 2, the text is "1_-1_2".
  for (int32_t n = 1; n <= count; ++n) {
    const auto copy0 = std::find_if(rows.begin(), rows.end(),
                                    [n](const Tbl_User_Item& r) { return r.item_id == n && r.state03 == 0; });
    numbers.push_back(copy0 != rows.end() ? copy0->use_flag + 1 : -1);
  }
  const std::string text = JoinItemNumbers(numbers, '_');
  // The text is empty only when no position was asked for and the category has no items.
  if (!text.empty()) AddPair(paramsRef, postName, text);
}

void ServerItemStrings::UpdateFurnitureStatus(Pairs& paramsRef) {
  for (const FurnitureField& field : kFurniture)
    UpdateItemStatus(field.category, field.position, paramsRef, field.upload);
}

void ServerItemStrings::UpdateItemStatusSale(Pairs& paramsRef) {
  std::string text;
  for (const Tbl_User_Item& row : Rows(CategoryType::Sale)) {
    if (!text.empty()) text += "&";
    // This order is the one SplitItemAsServerSale passes on: item, copy number, use flag, then the
    // states, with state08 ahead of state06. The use flag goes out unshifted here, unlike the
    // furniture's.
    text += JoinItemNumbers({row.item_id, row.state03, row.use_flag, row.state01, row.state02, row.state08, row.state06,
                             row.state07, row.state09, row.state10},
                            '_');
  }
  if (!text.empty()) AddPair(paramsRef, "sale", text);
}

void ServerItemStrings::UpdateItemStatusJoin(Pairs& paramsRef) {
  const std::vector<Tbl_User_Item> rows = Rows(CategoryType::Decoration);
  if (rows.empty()) return;
  std::string text;
  for (const Tbl_User_Item& row : rows) {
    // Only first copies are sent. Each record names its item, so items without a row are left out
    // instead of being filled with -1.
    if (row.state03 != 0) continue;
    if (!text.empty()) text += "&";
    text += JoinItemNumbers({row.item_id, row.use_flag + 1, row.state01, row.state02, row.state05}, '_');
  }
  AddPair(paramsRef, BuyDiamondWindow::GetItemPost(shops::Category::Decoration), text);
}

void ServerItemStrings::UpdateCollectionStatus(Pairs& paramsRef) {
  if (!SaveData::instance || SaveData::instance->collectionNumList.empty()) return;
  const std::vector<int32_t>& list = SaveData::instance->collectionNumList;
  // At most the first 44 numbers are sent; taking the smaller of 44 and the size keeps the end
  // iterator inside a shorter list.
  const std::vector<int32_t> first(list.begin(), list.begin() + std::min<std::ptrdiff_t>(44, std::ssize(list)));
  AddPair(paramsRef, "coll_state", JoinItemNumbers(first, '_'));
}

// ---- cage layout

std::string ServerItemStrings::SetUseFurnitureData(CategoryType category, bool posSave, int32_t itemNum) {
  ORMAccess* db = Database();
  const std::vector<Tbl_User_Item> rows =
      db != nullptr ? db->GetDataItemList(Id(category), ORMAccess::UseFlagType::Cage1) : std::vector<Tbl_User_Item>{};
  std::vector<std::string> entries;
  for (const Tbl_User_Item& row : rows) {
    // Rows beyond `itemNum` are dropped and missing ones are padded below, so the text has a fixed
    // number of values. Six decorations with positions always make 18, even when only two are
    // placed.
    if (static_cast<int32_t>(entries.size()) >= itemNum) break;
    std::string entry = std::to_string(row.item_id);
    if (posSave) {
      // A state05 of 0 means the stored position is not sent: item 5 goes as "5_-9999_-9999", but
      // with another state05 and a position of 10, 20 it goes as "5_10_20".
      entry += row.state05 != 0 ? "_" + std::to_string(row.state01) + "_" + std::to_string(row.state02)
                                : std::string("_-9999_-9999");
    }
    entries.push_back(std::move(entry));
  }
  while (static_cast<int32_t>(entries.size()) < itemNum) entries.push_back(posSave ? "-1_-9999_-9999" : "-1");
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i > 0 ? "_" : "") + entries[i];
  return text;
}

ServerItemStrings::Pairs ServerItemStrings::UpdateUserOuchiInfo() {
  std::vector<int32_t> cats;
  if (SaveData::instance) {
    // The list read below is loaded first, so that the layout is built from it afterwards.
    SaveData::instance->LoadUserCat();
    for (const Tbl_User_Item& row : SaveData::instance->tbl_user_catList) {
      if (row.use_flag != kInUse) continue;
      cats.push_back(row.item_id);
      cats.push_back(row.state04);
    }
  }
  // Each hamster takes two values, item number and state04, so an empty place is two -1s. This
  // only pads; a longer list is not cut.
  while (std::ssize(cats) < 2 * CagePairs) {
    cats.push_back(-1);
    cats.push_back(-1);
  }
  // Built once because the same text goes out under "curtain", "toy" and "wall". The Toy category
  // itself is sent as "dangle".
  const std::string background = SetUseFurnitureData(CategoryType::BackGround, false, 1);
  return {"device_id",  Global::deviceId,
          "cats",       JoinItemNumbers(cats, '_'),
          "bowl",       SetUseFurnitureData(CategoryType::Bowl, true, 1),
          "curtain",    background,
          "dangle",     SetUseFurnitureData(CategoryType::Toy, true, 1),
          "floor",      SetUseFurnitureData(CategoryType::Ground, false, 1),
          "food",       SetUseFurnitureData(CategoryType::Food, false, 1),
          "house",      SetUseFurnitureData(CategoryType::Bed, true, 1),
          "mat",        SetUseFurnitureData(CategoryType::Hurdle, true, 1),
          "toy",        background,
          "trimmer",    SetUseFurnitureData(CategoryType::Pool, true, 1),
          "wall",       background,
          "window",     SetUseFurnitureData(CategoryType::Fence, false, 1),
          "decoration", SetUseFurnitureData(CategoryType::Decoration, true, 6),
          "slider",     SetUseFurnitureData(CategoryType::Slide, true, 1),
          "wheel",      SetUseFurnitureData(CategoryType::Wheel, true, 1),
          "swing",      SetUseFurnitureData(CategoryType::Swing, true, 1)};
}

// ---- download

void ServerItemStrings::SplitItemAsServer(CategoryType categoryType, const std::optional<std::string>& status,
                                          bool xyf) {
  // A missing or empty text leaves the stored rows as they are.
  if (!status || status->empty()) return;
  std::vector<std::string> pieces = SplitItems(*status, '_');
  const auto numbers = Numbers(pieces, *status, "furniture");
  if (!numbers) return;
  int32_t x = 0;
  int32_t y = 0;
  int32_t f = 0;
  std::size_t first = 0;
  // The first three pieces are the position only if there are that many; a shorter text is read as
  // item values from its first piece.
  if (xyf && numbers->size() > 2) {
    x = (*numbers)[0].value_or(0);
    y = (*numbers)[1].value_or(0);
    f = (*numbers)[2].value_or(0);
    first = 3;
  }
  for (std::size_t p = first; p < numbers->size(); ++p) {
    // An empty piece leaves its item untouched but still counts as a place.
    if (!(*numbers)[p]) continue;
    // With a position, "10_20_1_2_0" gives x 10, y 20 and f 1; item 1 then gets the value 2 and
    // item 2 the value 0.
    LoadItemAsServer(static_cast<int32_t>(p - first) + 1, *(*numbers)[p], categoryType, x, y, f);
  }
}

void ServerItemStrings::LoadItemAsServer(int32_t itemNo, int32_t useFlagType, CategoryType categoryType, int32_t x,
                                         int32_t y, int32_t f) {
  int32_t state05 = 0;
  // An f of 2 marks item 1 as last used and gives the other items 0. An f of 1 gives state05 1
  // only to items whose value is 1.
  if (f == 2 && itemNo == 1) {
    state05 = kLastUse;
  } else {
    if (itemNo < 1) return;
    state05 = (f == 1 && useFlagType == 1) ? 1 : 0;
  }
  if (itemNo > ItemCount(categoryType)) return;
  ORMAccess* db = Database();
  if (db == nullptr) return;
  const auto stored = db->ReadDataItemOne(Id(categoryType), itemNo, 0);
  // After a failed read it is unknown whether the row exists, so nothing is written.
  if (!stored.ok) return;
  // A skipped row is there but does not read. It counts as stored, since an insert would add a
  // second row under the same key.
  if (!stored.rows.empty() || stored.skipped > 0) {
    // The 1 added by UpdateItemStatus is taken off again: a received 2 is stored as use flag 1.
    db->UpdateDataItem(Id(categoryType), itemNo, 0, useFlagType - 1, x, y, state05);
  } else if (useFlagType >= 0) {
    // Reached only for values from 0 up, so the -1 sent for an item without a row does not create
    // one.
    db->InsertDataItem(Id(categoryType), itemNo, x, y, 0, 0, state05, 0, 0, 0, 0, 0, useFlagType - 1);
  }
  save = true;
}

void ServerItemStrings::SplitItemAsServerSale(CategoryType categoryType, int32_t category,
                                              const std::optional<std::string>& status) {
  if (!status || status->empty()) return;
  // All records are parsed before the first is stored, so a bad number in the last one leaves the
  // earlier ones unapplied too.
  std::vector<std::vector<int32_t>> records;
  for (const std::string& record : SplitItems(*status, '&')) {
    if (record.empty()) continue;
    const std::vector<std::string> pieces = SplitItems(record, '_');
    // A record that is too short is skipped alone, and pieces after the tenth are ignored.
    if (pieces.size() < 10) continue;
    const auto numbers = Numbers(std::vector<std::string>(pieces.begin(), pieces.begin() + 10), *status, "sale");
    if (!numbers) return;
    std::vector<int32_t> values;
    // An empty piece counts as 0; an item number of 0 is then turned away by the range check in
    // LoadItemAsServer.
    for (const auto& number : *numbers) values.push_back(number.value_or(0));
    records.push_back(std::move(values));
  }
  for (const std::vector<int32_t>& v : records) {
    LoadItemAsServer(categoryType, category, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  }
}

void ServerItemStrings::LoadItemAsServer(CategoryType categoryType, int32_t category, int32_t itemNo,
                                         int32_t identityNo, int32_t useFlagType, int32_t x, int32_t y, int32_t r,
                                         int32_t maxTime, int32_t restTime, int32_t state09, int32_t state10) {
  // `category` is the shop category and serves only this range check; the row itself is stored
  // under `categoryType`.
  if (itemNo < 1 || itemNo > BuyDiamondWindow::GetItemNum(static_cast<shops::Category>(category))) return;
  ORMAccess* db = Database();
  if (db == nullptr) return;
  const auto stored = db->ReadDataItemOne(Id(categoryType), itemNo, identityNo);
  if (!stored.ok) return;
  if (!stored.rows.empty() || stored.skipped > 0) {
    db->UpdateDataItem(Id(categoryType), itemNo, identityNo, useFlagType, x, y, r, maxTime, restTime, state09, state10);
  } else {
    // The insert takes its values in column order, so `r` (state08) follows the two times here but
    // precedes them in the update above.
    db->InsertDataItem(Id(categoryType), itemNo, x, y, identityNo, 0, 0, maxTime, restTime, r, state09, state10,
                       useFlagType);
  }
  save = true;
}

void ServerItemStrings::LoadCatAsServer(const std::string& name, int32_t strokeNum, int32_t eatNum, int32_t identityNo,
                                        int32_t scale, int32_t coupleTime, int32_t skillTime, int32_t skillUnlock,
                                        int32_t feelingTime, int32_t catNo, int32_t useFlag, bool oldHamster) {
  if (catNo < 1 || catNo > CatKinds) return;
  ORMAccess* db = Database();
  if (db == nullptr) return;
  const int32_t cat = Id(CategoryType::Cat);
  const auto stored = db->ReadDataItemOne(cat, catNo, identityNo);
  // Stricter than the furniture merge, because the stored counts and name are compared below and
  // must have been read.
  if (!stored.Whole()) {
    Debug::LogWarning("ServerItemStrings: the stored hamster " + std::to_string(catNo) + "_" +
                      std::to_string(identityNo) + " does not read; the server's copy is not merged into it");
    return;
  }
  const std::optional<Tbl_User_Item> row = stored.rows.empty() ? std::nullopt
                                                               : std::optional<Tbl_User_Item>(stored.rows.front());
  if (row) {
    using State = ORMAccess::StateType;
    // The stroke and eat counts only rise: a local 120 stays against the server's 100 and becomes
    // 150 against 150. The scale is taken from the server either way.
    if (row->state01 < strokeNum)
      db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::Stroke), strokeNum);
    if (row->state02 < eatNum) db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::Eat), eatNum);
    db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::Scale), scale);
    // For an old hamster the merge ends here: its times, skill and any name it already has stay
    // local.
    if (oldHamster) {
      if (!name.empty() && row->name.empty()) db->UpdateName(cat, catNo, identityNo, name);
      save = true;
      return;
    }
    db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::CoupleTime), coupleTime);
    db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::SkillTime), skillTime);
    db->UpdateDataState(cat, catNo, identityNo, static_cast<int32_t>(State::FeelingTime), feelingTime);
    // A skill is only ever unlocked by the merge; a 0 from the server does not lock it again.
    if (skillUnlock >= 1) db->UnlockSkill(cat, catNo, identityNo);
  } else if (strokeNum >= 0) {
    // A negative stroke count does not reach this insert. `useFlag` matters only here, as a stored
    // row keeps its own.
    db->InsertDataItem(cat, catNo, strokeNum, eatNum, identityNo, scale, coupleTime, skillTime,
                       skillUnlock >= 1 ? 1 : 0, feelingTime, 0, 0, useFlag);
  }
  // The insert takes no name, so this has to come after it.
  if (!name.empty()) db->UpdateName(cat, catNo, identityNo, name);
  save = true;
}

// ---- copy numbers

int32_t ServerItemStrings::GetIdentityNo(CategoryType category, int32_t itemNo) {
  if (itemNo < 1 || itemNo > ItemCount(category)) return 0;
  ORMAccess* db = Database();
  if (db == nullptr) return 0;
  const auto copies = db->ReadIdentityNos(Id(category), itemNo);
  if (!copies.Whole()) {
    // A copy number that does not read could be the highest: handing out one now could give two
    // copies the same key.
    Debug::LogWarning("ServerItemStrings: the copies of item " + std::to_string(itemNo) +
                      " do not all read; no copy number is handed out");
    // GetCatGift takes a negative number as the sign to store nothing.
    return -1;
  }
  if (copies.rows.empty()) return 0;
  int32_t highest = copies.rows.front().id;
  for (const Tbl_Utility& copy : copies.rows) highest = std::max(highest, copy.id);
  // Numbers follow the highest, and gaps are not filled: copies 0, 1 and 4 give 5. The first copy
  // gets 0, the one UpdateItemStatus looks for.
  return highest + 1;
}

void ServerItemStrings::GetCatGift(CategoryType category, int32_t itemNo, int32_t scale) {
  if (itemNo < 1 || itemNo > ItemCount(category)) return;
  ORMAccess* db = Database();
  if (db == nullptr) return;
  // Asked before the insert, which would otherwise make the new copy count as an earlier one.
  const bool earlierCopies = !db->GetDataItemList(category, itemNo).empty();
  const int32_t copy = GetIdentityNo(category, itemNo);
  if (copy < 0) return;
  db->InsertDataItem(Id(category), itemNo, 0, 0, copy, scale, 0, 0, 0, 0, 0, 0,
                     static_cast<int32_t>(ORMAccess::UseFlagType::Waiting));
  // The scale is sent only when the player already had a copy of this item; for a first one 0 is
  // sent, though the row stores the scale.
  SaveData::instance->SendGetCatData(itemNo, copy, earlierCopies ? scale : 0, Id(category));
}
