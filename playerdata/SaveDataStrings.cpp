// The list-valued texts of the save record and their in-memory lists: the collection counts, the
// three dress lists of the main dress-up hamster, the state of the other dress-up hamsters (the
// text sub), the information dialogs' reward flags and the star texts sent to the server.
//
// Lists of numbers are joined by "_". A list text with an empty piece or a piece that is not a
// number is refused whole: the list is left as it was and one warning is logged, so that the next
// save (which rebuilds a text only from a non-empty list) does not overwrite the stored text.

#include <algorithm>
#include <limits>
#include <string_view>

#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "minigames/CollectionManager.h"
#include "engine/text/LogExcerpt.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "toolkit/Debug.h"

namespace {

// The dress type is added to this to get the database category, so the categories from Head on
// have to follow the order of the types: head, clothes, face.
constexpr int32_t kDressCategoryBase = static_cast<int32_t>(ORMAccess::CategoryType::Head);
// The reward flags are one character each; an id beyond this is refused rather than grown into.
constexpr int32_t kIncentiveFlagMax = 4096;

// The pieces point into the text, which must outlive them. Empty pieces are kept: 1__3 split at
// the underscore gives three, a trailing separator gives an empty last piece, and an empty text
// gives one empty piece.
std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Every piece a number, or none.
std::optional<std::vector<int32_t>> ParseList(std::string_view text) {
  std::vector<int32_t> values;
  for (std::string_view piece : SplitViews(text, SaveData::SplitUnder)) {
    const std::optional<int32_t> value = playerdata::ParseInt32(piece);
    // One bad piece discards the values read so far. Skipping it instead would move each later
    // count to the wrong item.
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// Pieces that are not numbers read as 0.
std::vector<int32_t> ParseListLenient(std::string_view text) {
  // A bad piece still takes up its place, so later positions hold: 1_x_3 reads as 1, 0, 3.
  std::vector<int32_t> values;
  for (std::string_view piece : SplitViews(text, SaveData::SplitUnder))
    values.push_back(playerdata::ParseInt32(piece).value_or(0));
  return values;
}

// Puts the separator only between values, so a joined list has no empty last piece, which
// ParseList would refuse. An empty list gives an empty text.
template <class T, class Form>
std::string JoinValues(const std::vector<T>& values, char separator, Form form) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += form(values[i]);
  }
  return text;
}

std::string JoinNumbers(const std::vector<int32_t>& values) {
  return JoinValues(values, SaveData::SplitUnder, [](int32_t value) { return std::to_string(value); });
}

// Without separators, values can be told apart only while each is a single digit: 3, 0, 2 gives
// 302.
std::string Concatenate(const std::vector<int32_t>& values) {
  std::string text;
  for (int32_t value : values) text += std::to_string(value);
  return text;
}

// The lowest int32 has no positive counterpart and negating it would overflow, so it maps to the
// highest value.
int32_t Magnitude(int32_t count) {
  if (count == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
  return count < 0 ? -count : count;
}

// Has to accept the same types as DressList. Callers test only the list for null and then use this
// pointer unchecked, so a type added there must be added here too.
std::optional<std::string>* DressText(SaveData::Data& data, int32_t type) {
  switch (type) {
    case 0: return &data.headDress;
    case 1: return &data.clothesDress;
    case 2: return &data.faceDress;
    default: return nullptr;
  }
}

// In these lists the position is the item number less one, the absolute value is the number owned,
// and a negative sign means worn: 2, 0, -3 is two of item 1 and three of item 3, which is being
// worn.
std::vector<int32_t>* DressList(SaveData& live, int32_t type) {
  switch (type) {
    case 0: return &live.headDressList;
    case 1: return &live.clothesDressList;
    case 2: return &live.faceDressList;
    default: return nullptr;
  }
}

// Only lengthens: a list longer than size keeps its extra entries.
void PadWithZeros(std::vector<int32_t>& list, int32_t size) {
  if (size > 0 && list.size() < static_cast<size_t>(size)) list.resize(static_cast<size_t>(size), 0);
}

// Turns 1_0__ into 1_0, and a missing text into an empty one.
std::string WithoutTrailingUnder(const std::optional<std::string>& text) {
  std::string value = text.value_or("");
  while (!value.empty() && value.back() == SaveData::SplitUnder) value.pop_back();
  return value;
}

}  // namespace

// ---------------------------------------------------------------- collection

void SaveData::LoadCollectionNumList() {
  SaveData& live = Live();
  // Rebuilt from the text at every load, so a second load does not double the list; a text that
  // does not read leaves the list as it was.
  const std::string& text = live.data.collectionNum;
  // Filled apart and moved in at the end, so the early return on a bad text leaves the live list
  // intact.
  std::vector<int32_t> counts;
  if (!text.empty()) {
    std::optional<std::vector<int32_t>> parsed = ParseList(text);
    if (!parsed) {
      Debug::LogWarning("SaveData: the collection text \"" + engine::text::LogExcerpt(text) +
                        "\" does not read as counts; it is kept as stored");
      return;
    }
    counts = std::move(*parsed);
  }
  PadWithZeros(counts, CollectionManager::Collection_Type_Num);
  live.collectionNumList = std::move(counts);
}

void SaveData::SaveCollectionNumList() {
  SaveData& live = Live();
  if (!live.collectionNumList.empty()) live.data.collectionNum = JoinNumbers(live.collectionNumList);
}

// Counts the kinds owned, not the pieces: 2, 0, 5 gives 2.
int32_t SaveData::GetHaveCollection() {
  const std::vector<int32_t>& counts = Live().collectionNumList;
  return static_cast<int32_t>(std::count_if(counts.begin(), counts.end(), [](int32_t count) { return count > 0; }));
}

// ---------------------------------------------------------------- dress lists of the main hamster

std::vector<int32_t> SaveData::GetDressList(int32_t type) {
  // Returns a copy, so changes to it reach the record only through SetDressList. An unknown type
  // gives an empty list.
  const std::vector<int32_t>* list = DressList(Live(), type);
  return list != nullptr ? *list : std::vector<int32_t>{};
}

// Replaces the list in memory only; SaveDressList has to follow for the record's text to change.
void SaveData::SetDressList(int32_t type, std::vector<int32_t> list) {
  if (std::vector<int32_t>* target = DressList(Live(), type)) *target = std::move(list);
}

void SaveData::LoadDressList(int32_t type) {
  SaveData& live = Live();
  std::vector<int32_t>* list = DressList(live, type);
  if (list == nullptr) return;
  const std::string text = DressText(live.data, type)->value_or("");
  std::vector<int32_t> counts;
  if (!text.empty()) {
    std::optional<std::vector<int32_t>> parsed = ParseList(text);
    if (!parsed) {
      Debug::LogWarning("SaveData: the dress text \"" + engine::text::LogExcerpt(text) + "\" of type " +
                        std::to_string(type) + " does not read as counts; it is kept as stored");
      return;
    }
    counts = std::move(*parsed);
  }
  // Without the padding, items past the end of the stored text would fail the range check in
  // GetDressItem and could not be gained.
  PadWithZeros(counts, DressUp::GetTypeMaxNum(type));
  *list = std::move(counts);
}

void SaveData::SaveDressList(int32_t type) {
  SaveData& live = Live();
  const std::vector<int32_t>* list = DressList(live, type);
  if (list != nullptr && !list->empty()) *DressText(live.data, type) = JoinNumbers(*list);
}

// Returns the signed count, so a worn item gives a negative number. 0 means not owned or out of
// range.
int32_t SaveData::GetDress(int32_t type, int32_t itemNo) {
  const std::vector<int32_t>* list = DressList(Live(), type);
  if (list == nullptr || itemNo < 1 || static_cast<size_t>(itemNo) > list->size()) return 0;
  return (*list)[static_cast<size_t>(itemNo) - 1];
}

// The first negative count marks the worn item, numbered from 1: 2, 0, -1 gives 3. 0 means nothing
// is worn.
int32_t SaveData::GetUseDress(int32_t type) {
  const std::vector<int32_t>* list = DressList(Live(), type);
  if (list == nullptr) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] < 0) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

bool SaveData::CheckDressHaveOnce(int32_t type) {
  const std::vector<int32_t>* list = DressList(Live(), type);
  // Tests for not zero rather than above zero, because a worn item has a negative count.
  return list != nullptr && std::any_of(list->begin(), list->end(), [](int32_t count) { return count != 0; });
}

// Adds one piece and keeps the worn state by moving away from zero: 2 becomes 3, and a worn -2
// becomes -3. At the int32 limits the count stays. The item's database row and the record's text
// are then brought in line with the list.
void SaveData::GetDressItem(int32_t type, int32_t itemNo) {
  SaveData& live = Live();
  std::vector<int32_t>* list = DressList(live, type);
  if (list == nullptr || itemNo < 1 || static_cast<size_t>(itemNo) > list->size()) return;
  int32_t& count = (*list)[static_cast<size_t>(itemNo) - 1];
  if (count >= 0 && count < std::numeric_limits<int32_t>::max()) count += 1;
  else if (count < 0 && count > std::numeric_limits<int32_t>::min()) count -= 1;
  live.SaveDressDatabase(type, itemNo, Magnitude(count), count < 0 ? -1 : 1);
  live.SaveDressList(type);
}

// A negative useFlag marks the item as worn, 0 clears its count, and a positive one leaves it
// owned but not worn. An item with a count of 0 stays at 0 and so cannot be worn.
void SaveData::SetDress(int32_t type, int32_t itemNo, int32_t useFlag) {
  SaveData& live = Live();
  std::vector<int32_t>* list = DressList(live, type);
  if (list == nullptr || itemNo < 1 || static_cast<size_t>(itemNo) > list->size()) return;
  if (useFlag == static_cast<int32_t>(UseFlag::Use)) {
    // Takes off what is worn first, the chosen item included, because GetUseDress reports just the
    // first negative count. With item 1 chosen, 2, -1, 1 becomes 2, 1, 1 before the new sign is
    // set.
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i] >= 0) continue;
      (*list)[i] = Magnitude((*list)[i]);
      live.SaveDressDatabase(type, static_cast<int32_t>(i) + 1, (*list)[i], static_cast<int32_t>(UseFlag::Have));
    }
  }
  int32_t& count = (*list)[static_cast<size_t>(itemNo) - 1];
  // Taken before the count is overwritten: the database row keeps number and flag apart and gets
  // the full number even when the flag is 0.
  const int32_t magnitude = Magnitude(count);
  count = useFlag < 0 ? -magnitude : (useFlag == 0 ? 0 : magnitude);
  live.SaveDressDatabase(type, itemNo, magnitude, useFlag);
  live.SaveDressList(type);
}

void SaveData::SaveDressDatabase(int32_t type, int32_t itemNo, int32_t itemNum, int32_t useFlag) {
  ORMAccess* access = Live().SaveDatabase();
  if (access == nullptr) return;
  const int32_t category = kDressCategoryBase + type;
  // Read first to choose between update and insert. When the read fails nothing is written, since
  // an insert could add a second row for the item; a skipped row counts as existing for the same
  // reason.
  const auto stored = access->ReadDataItemList(static_cast<ORMAccess::CategoryType>(category), itemNo);
  if (!stored.ok) return;
  if (!stored.rows.empty() || stored.skipped > 0)
    access->UpdateDataItem(category, itemNo, static_cast<ORMAccess::UseFlagType>(useFlag), itemNum);
  else access->InsertDataItem(category, itemNo, itemNum, 0, 0, 0, 0, 0, 0, 0, 0, 0, useFlag);
}

void SaveData::RestoreDressList(int32_t type, const std::string& dressData) {
  SaveData& live = Live();
  std::vector<int32_t>* list = DressList(live, type);
  if (list == nullptr) return;
  const int32_t size = DressUp::GetTypeMaxNum(type);
  // An empty text sets the list to zeros and leaves the record's text and the database rows alone.
  // The lower bound of 0 matters because a negative size would become huge as a size_t.
  if (dressData.empty()) {
    *list = std::vector<int32_t>(static_cast<size_t>(std::max(size, 0)), 0);
    return;
  }
  std::optional<std::vector<int32_t>> counts = ParseList(dressData);
  if (!counts) {
    Debug::LogWarning("SaveData: the server's dress text \"" + dressData + "\" of type " + std::to_string(type) +
                      " does not read as counts; the dress list is kept");
    return;
  }
  PadWithZeros(*counts, size);
  *list = std::move(*counts);
  // The sign is split off as the flag: -3 is stored as 3 with flag -1. Items with a count of 0
  // cause no database write.
  for (size_t i = 0; i < list->size(); ++i) {
    const int32_t count = (*list)[i];
    if (count != 0) live.SaveDressDatabase(type, static_cast<int32_t>(i) + 1, Magnitude(count), count < 0 ? -1 : 1);
  }
  live.SaveDressList(type);
}

// Appends names and values in turn. The values come from the record's texts, not from the lists,
// so a changed list needs SaveDressList first. When the three lists hold nothing, no parameter is
// added, sub included.
void SaveData::SaveServerDressList(std::vector<std::string>& params) {
  SaveData& live = Live();
  if (!live.CheckDressHaveOnce(0) && !live.CheckDressHaveOnce(1) && !live.CheckDressHaveOnce(2)) return;
  params.insert(params.end(),
                {"h", WithoutTrailingUnder(live.data.headDress), "c", WithoutTrailingUnder(live.data.clothesDress), "f",
                 WithoutTrailingUnder(live.data.faceDress), "sub", live.data.sub});
}

// ---------------------------------------------------------------- the other dress-up hamsters

std::vector<bool> SaveData::GetDressHamsterActiveList() {
  const std::string& sub = Live().data.sub;
  if (sub.empty()) return {};
  // The text sub has the active flags before SplitAnd and the dress groups after it. Without a
  // SplitAnd, find gives npos and the whole text is taken as flags.
  const std::string_view active = std::string_view(sub).substr(0, sub.find(SplitAnd));
  std::vector<bool> flags;
  for (int32_t value : ParseListLenient(active)) flags.push_back(value == 1);
  return flags;
}

std::string SaveData::GetDressHamsterActiveString(int32_t catNo, bool active) {
  // Fills a short list up to one flag per entry of DressHamsterNoList. Only the first flag of an
  // empty list is filled with true, so with three entries an empty text yields 1_0_0.
  std::vector<bool> flags = GetDressHamsterActiveList();
  while (flags.size() < HamsterAnimation::DressHamsterNoList.size()) flags.push_back(flags.empty());
  const int32_t index = HamsterAnimation::GetDressHamsterNoIndex(catNo);
  // A negative index changes nothing, and the current flags come back at full length.
  if (index >= 0) flags[static_cast<size_t>(index)] = active;
  return JoinValues(flags, SplitUnder, [](bool flag) { return std::string(flag ? "1" : "0"); });
}

// The empty second argument tells SaveDressHamster to keep the current dress part.
void SaveData::SetDressHamsterActive(int32_t catNo, bool active) {
  SaveDressHamster(GetDressHamsterActiveString(catNo, active), "");
}

std::vector<int32_t> SaveData::GetDressHamsterDress(int32_t catNo) {
  const std::string& sub = Live().data.sub;
  // The first entry of DressHamsterNoList has no dress group, so index 1 reads group 0 and an
  // index below 1 gives an empty list.
  const int32_t position = HamsterAnimation::GetDressHamsterNoIndex(catNo) - 1;
  if (position < 0 || sub.empty()) return {};
  const size_t and_ = sub.find(SplitAnd);
  if (and_ == std::string::npos) return {};
  const std::vector<std::string_view> groups = SplitViews(std::string_view(sub).substr(and_ + 1), SplitComma);
  if (groups.size() < static_cast<size_t>(position) + 1) return {};
  return ParseListLenient(groups[static_cast<size_t>(position)]);
}

// Builds the whole dress part anew with one item replaced. Within a group the position is the
// dress type and the value is the item number, unlike the counts of the main hamster: putting item
// 4 of type 1 on a hamster without a group gives 0_4_0.
std::string SaveData::GetDressHamsterDressString(int32_t catNo, int32_t type, int32_t itemNo) {
  std::vector<std::string> groups;
  const std::vector<int32_t>& kinds = HamsterAnimation::DressHamsterNoList;
  for (size_t i = 1; i < kinds.size(); ++i) {
    std::vector<int32_t> dress = GetDressHamsterDress(kinds[i]);
    // Gives each of the three types a place even when the group is missing or short.
    PadWithZeros(dress, 3);
    if (kinds[i] == catNo && type >= 0 && static_cast<size_t>(type) < dress.size())
      dress[static_cast<size_t>(type)] = itemNo;
    groups.push_back(JoinNumbers(dress));
  }
  return JoinValues(groups, SplitComma, [](const std::string& group) { return group; });
}

void SaveData::SetDressHamsterDress(int32_t catNo, int32_t type, int32_t itemNo) {
  SaveDressHamster("", GetDressHamsterDressString(catNo, type, itemNo));
}

void SaveData::SaveDressHamster(const std::string& active, const std::string& dress) {
  SaveData& live = Live();
  // Both parts are complete before sub is assigned, because the methods that rebuild them read the
  // old sub. With -1 as the type no item is replaced.
  const std::string activePart = active.empty() ? live.GetDressHamsterActiveString(-1, false) : active;
  const std::string dressPart = dress.empty() ? live.GetDressHamsterDressString(-1, -1, -1) : dress;
  live.data.sub = activePart + SplitAnd + dressPart;
}

int32_t SaveData::GetDressUseNum(int32_t catNo) {
  SaveData& live = Live();
  // Hamster 1 keeps its dress in the three lists, where the sign shows what is worn. The others
  // keep theirs in sub, where a value above 0 is an item number.
  if (catNo == 1) {
    int32_t worn = 0;
    for (int32_t type = 0; type < static_cast<int32_t>(DressUp::Type::Max); ++type) {
      if (live.GetUseDress(type) > 0) ++worn;
    }
    return worn;
  }
  const std::vector<int32_t> dress = live.GetDressHamsterDress(catNo);
  return static_cast<int32_t>(std::count_if(dress.begin(), dress.end(), [](int32_t item) { return item > 0; }));
}

bool SaveData::CheckDressUse(int32_t catNo, int32_t type) {
  SaveData& live = Live();
  if (catNo == 1) return live.GetUseDress(type) > 0;
  const std::vector<int32_t> dress = live.GetDressHamsterDress(catNo);
  // A type outside the group, or a hamster without a group, counts as wearing nothing.
  return type >= 0 && static_cast<size_t>(type) < dress.size() && dress[static_cast<size_t>(type)] > 0;
}

// ---------------------------------------------------------------- flags and star texts

bool SaveData::IsIncentiveParam(int32_t i) {
  // Negative numbers count as already set, and SetIncentiveParam ignores them.
  if (i < 0) return true;
  const Data* data = LiveData();
  if (data == nullptr) return false;
  const std::string& flags = data->incentiveParam;
  if (static_cast<size_t>(i) >= flags.size()) return false;
  // Flags are numbered from the right end: in 0100 only flag 2 is set.
  return flags[flags.size() - 1 - static_cast<size_t>(i)] == '1';
}

void SaveData::SetIncentiveParam(int32_t i) {
  Data* data = LiveData();
  if (data == nullptr || i < 0) return;
  if (i >= kIncentiveFlagMax) {
    Debug::LogWarning("SaveData: reward flag " + std::to_string(i) + " is beyond the flags kept; nothing is set");
    return;
  }
  const std::string& old = data->incentiveParam;
  // The text grows on the left, so existing flags keep their numbers: setting flag 3 in the text 1
  // gives 1001.
  const size_t length = std::max(old.size(), static_cast<size_t>(i) + 1);
  std::string flags;
  flags.reserve(length);
  // Runs from the highest flag down to flag 0. The test comes before the decrement, so the
  // unsigned j does not enter the body after wrapping.
  for (size_t j = length; j-- > 0;) {
    if (j == static_cast<size_t>(i)) flags += '1';
    else if (j < old.size()) flags += old[old.size() - 1 - j];
    else flags += '0';
  }
  data->incentiveParam = std::move(flags);
}

// A negative index asks only whether the text is not empty.
bool SaveData::HasString(const std::string& s, int32_t i) {
  return !s.empty() && (i < 0 || static_cast<size_t>(i) < s.size());
}

std::string SaveData::JoinNormalStageStars() { return Concatenate(Live().data.stageStars); }

// The event and difficult stars come from stageStarsData, while the normal ones are in the
// record's data.
std::string SaveData::JoinEventStageStars() { return Concatenate(Live().stageStarsData.eventStage1); }

std::string SaveData::JoinDifficultStageStars() { return Concatenate(Live().stageStarsData.difficult); }
