/*
 * Decides which rewarded videos, banners and promotion buttons may be shown, and turns packed
 * setting strings into lists. State lives in three places: per-kind video settings in
 * engine::Prefs, daily and heart counters in the save record, and the rest in static members that
 * ResetStatics restores. For a video, GetVidoraActive answers whether it may be offered, and
 * SetVidoraActive with false uses up one showing. The parsed lists hold what their last Set call
 * read, so a changed setting shows only after parsing again.
 */
#include "playerdata/DiamondShop.h"

#include <charconv>
#include <cstddef>

#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "toolkit/basic/String.h"

// Must be defined before kStaticsReady, whose initializer fills it: variables in one source file
// are initialized in the order they are written.
std::vector<DiamondShop::TapjoyAndCAReward> DiamondShop::TapjoyAndCARewardList;

namespace {

// Makes one hidden entry with percentage 0 for each member of TapjoyPlace.
std::vector<DiamondShop::TapjoyAndCAReward> InitialPlacements() {
  std::vector<DiamondShop::TapjoyAndCAReward> list;
  for (const auto& member : toolkit::MembersOf<DiamondShop::TapjoyPlace>()) {
    list.push_back({.show = false, .caRewardPercentage = 0, .tapjoyPlace = member.value});
  }
  return list;
}

// Initializing this constant does the work at start-up: the comma expression fills the list,
// registers ResetStatics with the world and then yields true.
const bool kStaticsReady = (DiamondShop::TapjoyAndCARewardList = InitialPlacements(),
                            engine::World::AddStaticReset([] { DiamondShop::ResetStatics(); }), true);

// The stored key of a kind: the key text and the kind's name. The shop's flags are read every
// frame, so the key is built in one text that keeps its room; it holds until the next call.
const std::string& KindKey(const char* keyText, DiamondShop::HeartType heartType) {
  // One text is shared by all callers, so a returned key must be used before another is built. The
  // kind's name is part of the stored key, so renaming a HeartType member would lose the values
  // saved under the old name.
  static std::string key;
  key.assign(keyText);
  for (const auto& member : toolkit::MembersOf<DiamondShop::HeartType>()) {
    if (member.value == heartType) return key.append(member.name);
  }
  // Reached only for a value that matches no listed member.
  return key.append(toolkit::EnumToString(heartType));
}

// The texts between the separators, empty ones included.
std::vector<std::string> SplitFields(const std::string& text, char separator) {
  // The result is never empty: "a&&b" gives "a", "" and "b", and an empty text gives one empty
  // piece. Callers may therefore read piece 0 without a check.
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

// Null while there is no SaveData instance, for example early in start-up, so callers check the
// result.
SaveData::Data* Record() { return SaveData::instance ? SaveData::LiveData() : nullptr; }

// The record's per-kind counter, or null for a kind without one.
int32_t* DailyCounter(SaveData::Data& data, DiamondShop::HeartType heartType) {
  switch (heartType) {
    case DiamondShop::HeartType::Life: return &data.vidoraDaily;
    case DiamondShop::HeartType::Stamina: return &data.vidoraStaminaDaily;
    case DiamondShop::HeartType::Disease: return &data.vidoraDiseaseDaily;
    default: return nullptr;
  }
}

int32_t* HeartCounter(SaveData::Data& data, DiamondShop::HeartType heartType) {
  switch (heartType) {
    case DiamondShop::HeartType::Life: return &data.vidoraHeartNum;
    case DiamondShop::HeartType::Stamina: return &data.vidoraStaminaNum;
    case DiamondShop::HeartType::Disease: return &data.vidoraDiseaseNum;
    default: return nullptr;
  }
}

constexpr DiamondShop::HeartType kOfferKinds[] = {DiamondShop::HeartType::Life, DiamondShop::HeartType::Stamina,
                                                  DiamondShop::HeartType::Disease};

}  // namespace

// Sets the static members back to their starting values. The per-kind video settings in Prefs and
// the counters in the save record are not touched.
void DiamondShop::ResetStatics() {
  (void)kStaticsReady;
  // Rebuilt rather than cleared, because InitTapjoyAndCAReward only resets entries that are
  // already there.
  TapjoyAndCARewardList = InitialPlacements();
  ItemPackPriceJp = 240;
  ItemPackPriceEn = "1.99";
  ItemPackNum = 1;
  ItemPackDesJp = "[s]￥540[/s][-]→[8BFF6EFF]￥240";
  ItemPackDesEn = "[s]＄4.49[/s][-]→[8BFF6EFF]＄1.99";
  ItemPackFlag = false;
  ItemPackTopFlag = true;
  EventButtonActive = WeeklyEventButtonActive = BattleEventButtonActive = false;
  DifficultStageButtonActive = VisitButtonActive = RaceButtonActive = DifficultStageFree = false;
  ResultSocialFlag = false;
  ResultSocialURL.clear();
  ResultSocialURLiOS.clear();
  SaleFlag = CoinSaleFlag = false;
  HeartTypeItemGetFlag = {};
  FacebookFlag = false;
  StrokeCoinFlag = GachaButtonFlag = true;
  InviteButtonFlag = false;
  RecoveryStaminaFlag = true;
  magniTimeList.clear();
  LoginBonusItemList.clear();
  firstLoad = true;
  diamondInfoList.clear();
  otherShopInfoList.clear();
}

// ---- per-kind video settings

DiamondShop::VidoraType DiamondShop::GetVidoraType(HeartType heartType) {
  return static_cast<VidoraType>(engine::Prefs::GetInt(KindKey("VidoraTypeKey", heartType), 0));
}
void DiamondShop::SetVidoraType(HeartType heartType, VidoraType vidoraType) {
  engine::Prefs::SetInt(KindKey("VidoraTypeKey", heartType), static_cast<int32_t>(vidoraType));
}
int32_t DiamondShop::GetVidoraDailyDispNum(HeartType heartType) {
  // The default of 1 allows one daily showing for a kind whose limit was never stored.
  return engine::Prefs::GetInt(KindKey("VidoraDailyDispNumKey", heartType), 1);
}
void DiamondShop::SetVidoraDailyDispNum(HeartType heartType, int32_t value) {
  engine::Prefs::SetInt(KindKey("VidoraDailyDispNumKey", heartType), value);
}
int32_t DiamondShop::GetVidoraHeartMaxNum(HeartType heartType) {
  return engine::Prefs::GetInt(KindKey("VidoraHeartMaxNumKey", heartType), 1);
}
void DiamondShop::SetVidoraHeartMaxNum(HeartType heartType, int32_t value) {
  engine::Prefs::SetInt(KindKey("VidoraHeartMaxNumKey", heartType), value);
}
bool DiamondShop::GetVidoraStart(HeartType heartType) {
  // The stored number is inverted: 0 or a missing key means the start offer is still open, and 1
  // means it is used up. A new install thus begins with the offer available.
  return engine::Prefs::GetInt(KindKey("VidoraStartKey", heartType), 0) == 0;
}
void DiamondShop::SetVidoraStart(HeartType heartType, bool value) {
  engine::Prefs::SetInt(KindKey("VidoraStartKey", heartType), value ? 0 : 1);
}

// ---- banners and the advertising user type

bool DiamondShop::BannerDispSetting::Get() const {
  // Two conditions must agree: the display flag is on, and the exemption for purchasers does not
  // apply.
  return playerdata::InvertedFlag{"BannerDispKey"}.Get() && !BannerNoDispAdUser.Get();
}

bool DiamondShop::BannerNoDispAdUserSetting::Get() const {
  const SaveData::Data* data = Record();
  // The exemption needs both the setting and a recorded purchase. Without a record it is false, so
  // it does not hide the banner.
  return playerdata::OnFlag{"BannerNoDispAdUserKey"}.Get() && data != nullptr && data->isPurchase != 0;
}

bool DiamondShop::AdUserCheck() {
  const SaveData::Data* data = Record();
  return data != nullptr && data->adUser == AdUserNo.Get();
}

// ---- rewarded-video offers

bool DiamondShop::GetNoDispSpecialFlag(HeartType heartType) {
  // True means the offer would be pointless: chance points or stamina are already full, or no
  // disease is present to cure. Without a record it is also true, which hides every offer.
  SaveData::Data* data = Record();
  if (data == nullptr) return true;
  switch (heartType) {
    case HeartType::Life: return data->chancePoint >= SaveData::chanceMax;
    case HeartType::Stamina: return SaveData::instance->StaminaMax();
    case HeartType::Disease:
      return !SaveData::instance->CheckExistFeelingType(static_cast<int32_t>(SaveData::FeelingType::Disease));
    default: return false;
  }
}

bool DiamondShop::GetVidoraActive(HeartType heartType) {
  // This check comes first, so even an AnyTime offer is hidden when the player has no use for it.
  if (GetNoDispSpecialFlag(heartType)) return false;
  switch (GetVidoraType(heartType)) {
    case VidoraType::AnyTime: return true;
    // With a limit of 3, counts 0, 1 and 2 still show the offer and 3 hides it.
    case VidoraType::Daily: return GetVidoraDaily(heartType) < GetVidoraDailyDispNum(heartType);
    case VidoraType::Start: return GetVidoraStart(heartType);
    default: return false;
  }
}

void DiamondShop::SetVidoraActive(HeartType heartType, bool value) {
  // Only false has an effect. An offer cannot be switched back on here; InitVidoraDailyAll or
  // SetVidoraStart does that.
  if (value) return;
  switch (GetVidoraType(heartType)) {
    case VidoraType::Daily: {
      const int32_t today = GetVidoraDaily(heartType);
      // The count stops at the limit: with a limit of 1, the first call moves it from 0 to 1 and
      // saves, and a second changes nothing.
      if (today < GetVidoraDailyDispNum(heartType)) {
        SetVidoraDaily(heartType, today + 1);
        if (SaveData::instance) SaveData::instance->Save();
      }
      break;
    }
    case VidoraType::Start:
      // This flag lives in Prefs, so the save record is not written.
      if (GetVidoraStart(heartType)) SetVidoraStart(heartType, false);
      break;
    default: break;
  }
}

bool DiamondShop::GetVidoraActiveAll() {
  for (HeartType kind : kOfferKinds) {
    if (GetVidoraActive(kind)) return true;
  }
  return false;
}

int32_t DiamondShop::GetVidoraDaily(HeartType heartType) {
  SaveData::Data* data = Record();
  const int32_t* counter = data != nullptr ? DailyCounter(*data, heartType) : nullptr;
  // No record or no counter reads as 999, which is above any ordinary daily limit and so keeps a
  // Daily offer hidden.
  return counter != nullptr ? *counter : 999;
}

void DiamondShop::SetVidoraDaily(HeartType heartType, int32_t value) {
  SaveData::Data* data = Record();
  // Changes the record in memory only; saving is left to the caller, as SetVidoraActive does. A
  // kind without a counter is ignored.
  if (int32_t* counter = data != nullptr ? DailyCounter(*data, heartType) : nullptr) *counter = value;
}

void DiamondShop::InitVidoraDailyAll() {
  // Resets the daily counts of the three offer kinds without saving. Start flags and heart
  // counters keep their values.
  for (HeartType kind : kOfferKinds) SetVidoraDaily(kind, 0);
}

int32_t DiamondShop::GetHeartNum(HeartType heartType) {
  SaveData::Data* data = Record();
  const int32_t* counter = data != nullptr ? HeartCounter(*data, heartType) : nullptr;
  return counter != nullptr ? *counter : 0;
}

void DiamondShop::SetHeartNum(HeartType heartType, int32_t heartNum) {
  SaveData::Data* data = Record();
  if (int32_t* counter = data != nullptr ? HeartCounter(*data, heartType) : nullptr) *counter = heartNum;
}

bool DiamondShop::GetHeartTypeItemGetFlag(HeartType heartType) {
  const auto index = static_cast<std::size_t>(heartType);
  // A negative value turns into a huge unsigned index, so the single upper bound covers both ends.
  return index < HeartTypeItemGetFlag.size() && HeartTypeItemGetFlag[index];
}

void DiamondShop::SetHeartTypeItemGetFlag(HeartType heartType, bool value) {
  const auto index = static_cast<std::size_t>(heartType);
  if (index < HeartTypeItemGetFlag.size()) HeartTypeItemGetFlag[index] = value;
}

int32_t DiamondShop::GetVidoraItemNum(HeartType heartType) {
  return heartType == HeartType::Stamina ? RecoveryStaminaVideoValue.Get() : 0;
}

// ---- parsed lists

bool DiamondShop::TryPerceInt(const std::string& text, int32_t& value) {
  // Set before any check, so the caller gets 0 whenever the text does not read. The whole trimmed
  // text must be a number in int32_t range: " 12 " gives 12, while "12a" and "3000000000" fail.
  value = 0;
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  // std::from_chars accepts no leading plus, so one is stepped over. In "+-5" it is left in place,
  // so the text fails instead of reading as -5.
  if (text[begin] == '+' && begin < last && text[begin + 1] != '-') ++begin;
  int32_t parsed = 0;
  const char* first = text.data() + begin;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(first, end, parsed);
  if (error != std::errc() || stop != end) return false;
  value = parsed;
  return true;
}

// Entries are split by '&' and their fields by '_': "10_2&30_3" gives time 10 with magni 2, then
// time 30 with magni 3. Incomplete entries are dropped and fields after the second are ignored.
void DiamondShop::SetMixTime() {
  magniTimeList.clear();
  for (const std::string& entry : SplitFields(MixTime.Get(), '&')) {
    if (entry.empty()) continue;
    const auto pieces = SplitFields(entry, '_');
    if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) continue;
    MagniTime option;
    const bool timeRead = TryPerceInt(pieces[0], option.time);
    const bool magniRead = TryPerceInt(pieces[1], option.magni);
    // One readable number is enough to keep the entry; the other is then 0.
    if (timeRead || magniRead) magniTimeList.push_back(option);
  }
}

void DiamondShop::GetMixTime(int32_t index, int32_t& time, int32_t& magni) {
  // Parses the setting on every call, so the answer follows its current value. This replaces
  // magniTimeList, and references into the old list become invalid.
  SetMixTime();
  time = 0;
  magni = 0;
  // The index counts kept entries, not those in the text. Outside the list both results stay 0.
  if (index < 0 || index >= static_cast<int32_t>(magniTimeList.size())) return;
  time = magniTimeList[static_cast<std::size_t>(index)].time;
  magni = magniTimeList[static_cast<std::size_t>(index)].magni;
}

void DiamondShop::SetLoginBonusList() {
  LoginBonusItemList.clear();
  for (const std::string& entry : SplitFields(LoginBonusItemString.Get(), '&')) {
    if (entry.empty()) continue;
    const auto pieces = SplitFields(entry, '_');
    // All four fields must be filled, including both descriptions.
    if (pieces.size() < 4 || pieces[0].empty() || pieces[1].empty() || pieces[2].empty() || pieces[3].empty()) {
      continue;
    }
    int32_t kind = 0;
    int32_t itemNum = 0;
    const bool kindRead = TryPerceInt(pieces[0], kind);
    const bool numRead = TryPerceInt(pieces[1], itemNum);
    if (!kindRead && !numRead) continue;
    // "0_5_a_b" gives five diamonds with the descriptions a and b; any kind other than 0 clears
    // the diamond flag.
    LoginBonusItemList.push_back({.diamond = kind == 0, .itemNum = itemNum, .des = pieces[2], .desEn = pieces[3]});
  }
}

DiamondShop::ExpAndCoin DiamondShop::FeelingExpAndCoin() {
  const auto pieces = SplitFields(FeelingExpAndCoinString.Get(), '_');
  ExpAndCoin reward;
  // "5_10" gives exp 5 and coin 10. The piece count is checked only for the coin, since
  // SplitFields always returns a first piece.
  TryPerceInt(pieces[0], reward.exp);
  if (pieces.size() > 1) TryPerceInt(pieces[1], reward.coin);
  return reward;
}

// ---- the cage's promotion button

bool DiamondShop::CheckDispCageHamsterButton() {
  const SaveData::Data* data = Record();
  if (data == nullptr || !CageHamsterButton.Get() || CageHamsterButtonDispVer.Get() > AppVersion) return false;
  if (CageHamsterButtonURL.Empty()) return false;
  // The record must hold more stage entries than the setting: with 10 set, the button needs at
  // least 11.
  if (static_cast<int64_t>(data->stageStars.size()) <= CageHamsterButtonStage.Get()) return false;
  const int32_t interval = CageHamsterButtonDispInterval.Get();
  // With an interval of 3 the button shows at login totals 3, 6 and 9. Zero or less shows it every
  // time, and testing that first also avoids a division by zero.
  return interval <= 0 || data->loginTotal % interval == 0;
}

void DiamondShop::InitTapjoyAndCAReward() {
  // Resets the entries in place, so each keeps its tapjoyPlace.
  for (TapjoyAndCAReward& placement : TapjoyAndCARewardList) {
    placement.show = false;
    placement.caRewardPercentage = 0;
  }
}

std::optional<DiamondShop::DiamondInfo> DiamondShop::GetDiamondInfo(const std::string& productId) {
  for (const DiamondInfo& info : diamondInfoList) {
    // Returns a copy of the first match, so later changes to the list do not reach the caller.
    if (info.productId == productId) return info;
  }
  return std::nullopt;
}
