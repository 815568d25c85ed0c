/*
 * Picks at most one sale campaign for the current scene, shows it with a countdown and sells its
 * bundle. The server's list and clock go into the save data, Check takes the first row that passes
 * its tests, and ShowOffer turns that row into the shared state (sale, money, itemInfoList,
 * restTime) used by the display and buying code. A campaign with a store product waits for the
 * product data before its button appears; one without is paid in diamonds. Both ways end in
 * BuyDiamond, which grants the goods, saves, records the purchase and closes the offer.
 */
#include "shops/SaleManager.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "cage/VisitManager.h"
#include "engine/SceneManager.h"
#include "engine/text/AsciiText.h"
#include "map/WorldManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/BuyCheckWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Category = shops::Category;
using Condition = SaleManager::ConditionsType;
using Localize = LocalizationCustom::LocalizeType;

// Empty text gives a default DateTime silently; only text that is present but unreadable is
// logged, cut to 40 characters.
engine::DateTime ParseTime(const std::string& text) {
  engine::DateTime time;
  if (!text.empty() && !engine::DateTime::TryParse(text, time)) {
    Debug::LogWarning("SaleManager: the date-time \"" + text.substr(0, 40) + "\" does not read");
  }
  return time;
}

// The categories the bundle grant knows.
bool KnownCategory(int32_t category) {
  static const std::set<Category> counters = {Category::Coin,
                                              Category::ContinueTicket,
                                              Category::LifeUp,
                                              Category::Hammer,
                                              Category::Rainbow,
                                              Category::LifeLimitPlus,
                                              Category::Slow,
                                              Category::Bomb,
                                              Category::Cross,
                                              Category::StageUnlock,
                                              Category::CatCapacity,
                                              Category::BabyCatCapacity,
                                              Category::Diamond,
                                              Category::EventContinueTicket,
                                              Category::MovePlus,
                                              Category::Shuffle,
                                              Category::CouplingShortening,
                                              Category::StageFree,
                                              Category::StrokeFree,
                                              Category::WheelGameReStartOne,
                                              Category::WheelGameSlow,
                                              Category::DressCapacity,
                                              Category::CollectionGachaTicket,
                                              Category::DressGachaTicket,
                                              Category::PlaygroundCatCapacity};
  // These categories are listed one by one; the two tests below accept whole ranges, both ends
  // included. The ranges go by the enum's numeric values, so a category numbered between Cat and
  // Swing is accepted without being listed.
  if (counters.count(static_cast<Category>(category)) > 0) return true;
  if (category >= static_cast<int32_t>(Category::Cat) && category <= static_cast<int32_t>(Category::Swing)) return true;
  return category >= static_cast<int32_t>(Category::CoinPack1) && category <= static_cast<int32_t>(Category::CoinPack6);
}

}  // namespace

SaleManager::SaleManager() = default;
SaleManager::SaleManager(const SaleManager&) = default;
SaleManager::~SaleManager() = default;

// ---------------------------------------------------------------- rules

bool SaleManager::TryPerceInt(const std::string& text, int32_t& value) { return DiamondShop::TryPerceInt(text, value); }

// Counts full 24-hour periods, not calendar days: 47 hours apart gives 1. Rounding goes downwards,
// so a time one hour before insertTime gives -1, not 0.
int32_t SaleManager::DayCount(const engine::DateTime& insertTime, const engine::DateTime& nowTime) {
  return static_cast<int32_t>(std::floor(nowTime.TotalSecondsSince(insertTime) / 86400.0));
}

// Rounded down: a price going from 300 to 200 shows 33. A starting price below 1 returns 0, which
// also avoids the division by zero, and a sale price above the starting price gives a negative
// number.
int32_t SaleManager::PercentOff(int32_t before, int32_t after) {
  if (before < 1) return 0;
  const float share = 1.0f - static_cast<float>(after) / static_cast<float>(before);
  return static_cast<int32_t>(std::floor(share * 100.0f));
}

// Reads entries separated by commas, each made of category, item number and count joined by "_".
// Malformed entries are passed over, but an entry with an unknown category or no positive amount
// rejects the whole bundle with nullopt, so Check drops the campaign instead of selling part of
// it. Empty text gives an empty list, which is not a rejection.
std::optional<std::vector<SaleManager::ItemInfo>> SaleManager::ParseItemInfo(const std::string& text) {
  std::vector<ItemInfo> list;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string entry = text.substr(start, comma - start);
    // Steps past the comma. At the last entry this moves start beyond text.size(), which ends the
    // loop; a trailing comma only produces one more empty entry, skipped below.
    start = comma + 1;
    if (entry.empty()) continue;
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
      const size_t mark = entry.find('_', from);
      parts.push_back(entry.substr(from, mark == std::string::npos ? std::string::npos : mark - from));
      if (mark == std::string::npos) break;
      from = mark + 1;
    }
    // Parts after the third are ignored.
    if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) continue;
    int32_t values[3] = {0, 0, 0};
    bool anyNumber = false;
    // The parse call stands to the left of || so that it runs for all three parts; the other way
    // round, the first number found would leave the remaining values at 0.
    for (int k = 0; k < 3; ++k) anyNumber = TryPerceInt(parts[static_cast<size_t>(k)], values[k]) || anyNumber;
    if (!anyNumber) continue;
    // A count below 1 means the amount is in the item number: an entry ending in "_4_0" is worth
    // 4. BuyDiamond uses the same rule when granting, so the two must change together.
    const int32_t amount = values[2] >= 1 ? values[2] : values[1];
    if (amount <= 0 || !KnownCategory(values[0])) {
      Debug::LogWarning("SaleManager: the bundle entry \"" + entry.substr(0, 40) + "\" is refused");
      return std::nullopt;
    }
    list.push_back({static_cast<Category>(values[0]), values[1], values[2]});
  }
  return list;
}

// From one day on only whole days are shown, so 172799 seconds reads as 1 day; below that, 86399
// gives "23:59:59". Expects a value above zero, which UpdateRestTime ensures by closing the offer
// first.
std::string SaleManager::RestTimeText(double seconds) {
  const int64_t whole = static_cast<int64_t>(seconds);
  if (whole >= 86400) return std::to_string(whole / 86400) + LocalizedText("143");
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 60),
                static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
  return text;
}

int32_t SaleManager::GetSceneNo() const { return engine::SceneManager::GetActiveScene().name == "Cage" ? 1 : 2; }

// ---------------------------------------------------------------- loading

void SaleManager::Start() {
  // Without a request no offer gets chosen, so sale stays unset and Update returns at once. The
  // same goes for the stage select scene in a world mode other than Normal.
  if (VisitManager::VisitMode) return;
  if (engine::SceneManager::GetActiveScene().name == "StageSelect000" &&
      WorldManager::worldMode != WorldManager::Mode::Normal) {
    return;
  }
  LoadMstSaleList();
}

void SaleManager::LoadMstSaleList() {
  // The reply arrives later, so the callback holds a Ref and tests it before touching the
  // component.
  engine::Ref<SaleManager> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::LoadMstSale(),
                                                  [self](Quillmarsh::Json::JsonOperation& request) {
                                                    if (self) self->LoadMstSaleListSuccess(request);
                                                  },
                                                  {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}

void SaleManager::LoadMstSaleListSuccess(Quillmarsh::Json::JsonOperation& request) {
  const auto reply = request.GetJson<MstSaleList>();
  // An unreadable reply leaves the stored list and times as they were, and Check is not run.
  if (!reply) {
    Debug::LogWarning("SaleManager: the sale list does not read; nothing changes");
    return;
  }
  ApplyMstSaleList(*reply);
}

void SaleManager::ApplyMstSaleList(const MstSaleList& reply) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  // An empty list in the reply keeps the one already stored, while both times below are replaced
  // in any case.
  if (!reply.mstSaleList.empty()) save->mstSaleList = reply.mstSaleList;
  save->userInsertTime = ParseTime(reply.insertTime);
  save->serverNowTime = ParseTime(reply.nowTime);
  // UpdateRestTime subtracts minusTime from a rest measured against serverNowTime, so a new server
  // time has to start with nothing subtracted. All of this must be set before Check, which reads
  // both times.
  save->minusTime = 0;
  Check();
}

// ---------------------------------------------------------------- the player's records

void SaleManager::ReadUserSales() {
  // Cleared first, so without a database the list is empty and every campaign counts as never
  // seen.
  userSaleList.clear();
  SaveData* save = SaveData::instance.get();
  if (ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr) {
    userSaleList = access->GetDataItemList(SaleCategory);
  }
}

// The pointer leads into userSaleList and is good only until ReadUserSales next replaces that
// list. Null means the player has no record of this campaign.
const Tbl_User_Item* SaleManager::UserSale(int32_t id) const {
  for (const Tbl_User_Item& row : userSaleList) {
    if (row.item_id == id) return &row;
  }
  return nullptr;
}

bool SaleManager::GetUserSaleBuy(int32_t id) const {
  const Tbl_User_Item* row = UserSale(id);
  return row != nullptr && row->use_flag > 0;
}

int32_t SaleManager::GetUserSaleTime(int32_t id) const {
  // No record gives 0, which Check lets pass; only a negative stored time blocks a campaign.
  const Tbl_User_Item* row = UserSale(id);
  return row != nullptr ? row->state01 : 0;
}

int32_t SaleManager::GetUserSaleLoopNum(int32_t id) const {
  const Tbl_User_Item* row = UserSale(id);
  return row != nullptr ? std::max(0, row->state03) : 0;
}

bool SaleManager::GetUserSaleFirst(int32_t id) const { return UserSale(id) == nullptr; }

// Records one event of a campaign: a purchase, the button being shown or the dialog being opened.
// The player's rows are read again beforehand, so the counters build on what is stored, and
// afterwards, so the getters see the result. saleTime matters only when the record is first
// created.
void SaleManager::SaveUserSale(int32_t id, bool buy, bool button, bool dialog, int32_t saleTime) {
  SaveData* save = SaveData::instance.get();
  ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr;
  if (access == nullptr) return;
  ReadUserSales();
  if (const Tbl_User_Item* found = UserSale(id)) {
    // Changed on a copy, then written back. state01 and state03, which Check reads through the
    // getters, are not touched here, so an existing record keeps the sale time and loop number it
    // has.
    Tbl_User_Item row = *found;
    row.state06 = money;
    row.state07 = GetSceneNo();
    // A record that was only shown holds a value below 1 and jumps to 1 on the first purchase;
    // later purchases count on to 2, 3 and so on.
    if (buy) row.use_flag = row.use_flag < 1 ? 1 : row.use_flag + 1;
    if (button) row.state09 += 1;
    if (dialog) row.state10 += 1;
    access->UpdateDataItemOrder(row);
  } else {
    access->InsertDataItem(SaleCategory, id, saleTime, saleTime, identityNo, 0, 0, money, GetSceneNo(), buy ? 1 : 0,
                           button ? 1 : 0, dialog ? 1 : 0, buy ? 1 : -1);
  }
  ReadUserSales();
}

// ---------------------------------------------------------------- choosing

bool SaleManager::CheckConditions(int32_t condition, int32_t conditionNum, int32_t loopDay, int32_t loopNum) {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return false;
  const SaveData::Data& data = save->data;
  switch (static_cast<Condition>(condition)) {
    case Condition::LoginNum1: {
      const int32_t day = DayCount(save->userInsertTime, save->serverNowTime);
      // Without an interval the campaign fits on one exact day only, not from that day on.
      if (loopDay <= 0) return day == conditionNum;
      // With conditionNum 3, loopDay 7 and loopNum 1, day 3 is too early, since 3 is below 3 + 7,
      // and day 12 is off the interval. Day 10 passes and gives identityNo (10 - 3) / 7 + 1 = 2.
      if (day < conditionNum + loopDay * loopNum || (day - conditionNum) % loopDay != 0) return false;
      identityNo = (day - conditionNum) / loopDay + 1;
      return true;
    }
    case Condition::LoginNum2: return data.totalLoginDay >= conditionNum;
    case Condition::LoginNum3: return data.continueLoginTotal >= conditionNum;
    // A player without a current level fails this condition.
    case Condition::UserLevel: return save->currentLevel.has_value() && save->currentLevel->id >= conditionNum;
    // One less than the number is enough: for stage 5, four stages with stars will do.
    case Condition::StageNo: return static_cast<int32_t>(data.stageStars.size()) >= conditionNum - 1;
    case Condition::NotPurchase: return data.isPurchase == 0;
    case Condition::OnePurchase: return data.isPurchase == 1;
    case Condition::MorePurchase: return data.isPurchase >= conditionNum;
    // Lower-cased before comparing, so the country code matches in either case.
    case Condition::JPOnly: return engine::text::LowerAscii(Global::country) == "jp";
    case Condition::NotJPOnly: return engine::text::LowerAscii(Global::country) != "jp";
    case Condition::AnimalCapacity: return data.catCapacityCurrent >= conditionNum;
    // playTime is in seconds, so two hours has to be given as 7200.
    case Condition::PlayTime: return data.playTime >= conditionNum;
    default: return true;  // 11, 12, 99 and unknown numbers never block a row
  }
}

// Goes through the campaigns in list order and offers the first that passes, so the order of the
// list is the priority. With an empty list or no fitting row the button is hidden.
void SaleManager::Check() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || save->mstSaleList.empty()) {
    SetSaleButton(false);
    return;
  }
  ReadUserSales();
  sale.reset();
  saleRestTime.reset();
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  for (const Mst_Sale& row : save->mstSaleList) {
    if (row.need_ver > AppVersion) continue;
    // Scene 1 restricts a campaign to Cage and 2 to StageSelect000; other numbers place no limit.
    if (row.scene == 1 && scene != "Cage") continue;
    if (row.scene == 2 && scene != "StageSelect000") continue;
    // BuyDiamond subtracts the price from the player's diamonds, so a negative one would add to
    // them.
    if (row.after < 0) {
      Debug::LogWarning("SaleManager: campaign " + std::to_string(row.id) + " has a negative sale price; refused");
      continue;
    }
    const auto bundle = ParseItemInfo(row.item_info);
    if (!bundle) continue;
    const int32_t conditions[3] = {row.conditions_1, row.conditions_2, row.conditions_3};
    const int32_t numbers[3] = {row.conditions_1_num, row.conditions_2_num, row.conditions_3_num};
    // A repeating campaign is considered only if condition number 1 stands in one of its three
    // slots.
    if (row.loop > 0 && conditions[0] != 1 && conditions[1] != 1 && conditions[2] != 1) continue;
    bool timerFound = false;
    // Only a campaign that does not repeat is ruled out by an earlier purchase, a timer below zero
    // or a negative stored time.
    if (row.loop == 0) {
      if (GetUserSaleBuy(row.id)) continue;
      if (const SaveData::SaleRestTime* timer = save->GetSaleRestTime(row.id)) {
        saleRestTime = *timer;
        timerFound = true;
        if (timer->restTime < 0) continue;
      }
      if (GetUserSaleTime(row.id) < 0) continue;
    }
    // Cleared for each row, so a repeat number worked out for a rejected row is not saved with the
    // one finally chosen.
    identityNo = 0;
    // One less than the stored repeat number, so a repeat already recorded still passes on its own
    // day while earlier ones do not. A stored 2 gives 1, and in the example of interval 7 from day
    // 3 the limit is day 10, the day of repeat 2 itself.
    const int32_t loopNum = std::max(0, GetUserSaleLoopNum(row.id) - 1);
    bool met = true;
    // All three conditions must hold; testing stops at the first that fails.
    for (int k = 0; k < 3 && met; ++k) met = CheckConditions(conditions[k], numbers[k], row.loop, loopNum);
    if (!met) {
      // The timer copied above belongs to the row just rejected and must not set the countdown of
      // the next one.
      saleRestTime.reset();
      continue;
    }
    itemInfoList = *bundle;
    ShowOffer(row, timerFound);
    return;
  }
  SetSaleButton(false);
}

// Makes the chosen campaign the current offer. The order matters: the state is set first, then the
// countdown and slots that are drawn from it, and the store product last, since looking that up
// can hide the button again.
void SaleManager::ShowOffer(const Mst_Sale& chosen, bool timerFound) {
  SaveData* save = SaveData::instance.get();
  sale = chosen;
  money = chosen.after;
  if (beforeLabel) beforeLabel->SetText(std::to_string(chosen.before));
  if (afterLabel) afterLabel->SetText(std::to_string(chosen.after));
  if (offLabel) offLabel->SetText(std::to_string(PercentOff(chosen.before, chosen.after)) + "%OFF");
  toolkit::SetShown(dateLabel, false);
  first = false;
  // A timer is started only if Check found none and the campaign has its own duration. With a
  // timer already found, first stays false, so the dialog is not forced open again.
  if (!timerFound && chosen.sale_time > 0) {
    first = save->CheckAndAddSaleRestTime(chosen.id, identityNo, static_cast<float>(chosen.sale_time));
    if (const SaveData::SaleRestTime* timer = save->GetSaleRestTime(chosen.id)) saleRestTime = *timer;
  } else if (chosen.sale_time <= 0) {
    // Has to be asked before CheckDialog runs, because that writes a record and the campaign would
    // no longer count as first.
    first = GetUserSaleFirst(chosen.id);
  }
  // The running timer is preferred, then the campaign's full duration. If neither is above zero,
  // the rest runs to end_time: with a sale_time of 0, no timer and an end two hours after the
  // server's time, restTime is 7200.
  const int32_t s = saleRestTime ? static_cast<int32_t>(saleRestTime->restTime) : chosen.sale_time;
  restTime = s > 0 ? static_cast<double>(s) : ParseTime(chosen.end_time).TotalSecondsSince(save->serverNowTime);
  UpdateRestTime();
  // All slots are hidden first, so a smaller bundle leaves none of an earlier offer's slots
  // showing.
  for (const auto& sprite : spriteList) {
    if (sprite) sprite->gameObject()->SetActive(false);
  }
  for (const auto& label : nameList) {
    if (label) label->gameObject()->SetActive(false);
  }
  for (const auto& label : numList) {
    if (label) label->gameObject()->SetActive(false);
  }
  UpdateSpriteAndLabel();
  SetSaleButton(true);
  // Set before SetProduct, whose store callback ends in CheckDialog and records this value.
  saleTimeTemp = s;
  SetProduct(chosen.product_id);
  // If SetProduct had to ask the store, the button is hidden now and ConnectSuccess makes this
  // call later. Testing the button keeps the showing from being recorded before the offer is
  // visible.
  if (saleButton && saleButton->activeSelf()) CheckDialog();
}

// ---------------------------------------------------------------- showing

void SaleManager::Update() {
  if (!saleButton || !saleButton->activeSelf() || !sale) return;
  UpdateRestTime();
  if (!sale) return;
  UpdateSpriteAndLabel();
  if (titleLabel) {
    const std::string& own = LocalizationCustom::Japanese(Localize::Normal) ? sale->title_jp : sale->title_en;
    // A campaign without a title in the player's language gets the general localized one.
    titleLabel->SetText(own.empty() ? LocalizationCustom::GetView("679", Localize::Normal) : std::string_view(own));
  }
  UpdatePurchase();
  if (successTitleLabel) successTitleLabel->SetText(LocalizationCustom::GetView("386", Localize::Normal));
}

void SaleManager::UpdateRestTime() {
  const SaveData* save = SaveData::instance.get();
  // restTime stays as ShowOffer set it and minusTime is taken off on each call: 7200 with 60
  // subtracted leaves 7140, shown as "01:59:00". At zero or below, the windows close and the
  // button goes, which also stops Update.
  const double left = restTime - (save != nullptr ? save->minusTime : 0.0);
  if (left <= 0) {
    CloseSale();
    return;
  }
  const std::string text = RestTimeText(left);
  if (restTimeLabel) {
    // Shown every frame: the line is put together in a text that keeps its room.
    static std::string line;
    line.assign(LocalizationCustom::GetView("680", Localize::Normal)).append(text);
    line.append(LocalizationCustom::GetView("681", Localize::Normal));
    restTimeLabel->SetText(line);
  }
  if (restTimeButtonLabel) restTimeButtonLabel->SetText(text);
}

void SaleManager::UpdateSpriteAndLabel() {
  const size_t count = itemInfoList.size();
  for (size_t i = 0; i < count; ++i) {
    // Slots are limited by the shortest of the three widget lists. Items beyond that are not
    // shown, but BuyDiamond still grants them.
    if (i >= spriteList.size() || i >= nameList.size() || i >= numList.size()) break;
    ui::Sprite* icon = spriteList[i].get();
    ui::Label* name = nameList[i].get();
    ui::Label* num = numList[i].get();
    if (icon == nullptr || name == nullptr || num == nullptr) continue;
    const ItemInfo& item = itemInfoList[i];
    const std::string text = BuyDiamondWindow::GetItemNameCity(item.category, item.itemNo);
    name->SetText(text);
    // An item without a display name hides its whole slot.
    const bool shown = !text.empty();
    icon->gameObject()->SetActive(shown);
    name->gameObject()->SetActive(shown);
    num->gameObject()->SetActive(shown);
    BuyDiamondWindow::SetSpriteName(*icon, item.category, item.itemNo, false);
    num->SetText(item.itemNum > 0 ? "x" + std::to_string(item.itemNum) : "");
    engine::Vector3 at = icon->transform().localPosition();
    engine::Vector3 nameAt = name->transform().localPosition();
    // Two items share the icon height, with their names at opposite offsets; a single one is
    // centred. With three or more the scene's positions are kept. The changed coordinates are
    // fixed values, so running this each frame does not make anything drift.
    if (count == 2) {
      at.y = SpriteMinPosY;
      nameAt.y = i == 0 ? NameTwoPosY : -NameTwoPosY;
    } else if (count == 1) {
      at = {0, SpriteMinPosY, at.z};
      nameAt.y = 0;
    }
    icon->transform().SetLocalPosition(at);
    name->transform().SetLocalPosition(nameAt);
  }
}

void SaleManager::UpdatePurchase() {
  if (!isPurchase) return;
  const auto info = DiamondShop::GetDiamondInfo(productId);
  // Until the store has delivered the product, the labels keep what they had, such as the text
  // SetProduct puts in the price label.
  if (!info) return;
  const bool japan = Global::country == "JP";
  if (diamondSprite) diamondSprite->SetSpriteName(info->itemSpriteName);
  if (description) description->SetText(japan ? info->descriptionJP : info->descriptionEN);
  if (diamondNum) diamondNum->SetText("x" + std::to_string(info->num));
  if (diamondPrice) diamondPrice->SetText(japan ? "￥" + std::to_string(info->valueJP) : "＄" + info->valueEN);
}

void SaleManager::SetSaleButton(bool active) { toolkit::SetShown(saleButton, active); }

// ---------------------------------------------------------------- store products

void SaleManager::SetProduct(const std::string& id) {
  if (diamondPrice) diamondPrice->SetText(LocalizedText("682", Localize::Button));
  if (id.empty()) return;
  productId = id;
  engine::Ref<SaleManager> self(this);
  CheckProduct([self] {
    if (self) self->ConnectSuccess();
  });
  if (offLabel) offLabel->gameObject()->SetActive(false);
  toolkit::SetShown(priceObject, false);
  toolkit::SetShown(purchaseObject, true);
  if (timeObject) timeObject->transform().SetLocalPosition({0, -279, 0});
  isPurchase = true;
}

void SaleManager::CheckProduct(std::function<void()> action) {
  DiamondShop* store = diamondShop.get();
  // The action is not run when the product is already known or there is no store, so callers must
  // handle the known case themselves, as Buy does. Otherwise the button stays hidden until the
  // store answers.
  if (store == nullptr || DiamondShop::GetDiamondInfo(productId)) return;
  SetSaleButton(false);
  store->SkipCreate = false;
  store->ConnectSelect(false, std::move(action));
}

void SaleManager::ConnectSuccess() {
  // Records the showing that ShowOffer left out while the button was hidden.
  CheckDialog();
  SetSaleButton(true);
}

// ---------------------------------------------------------------- recording and opening

void SaleManager::CheckDialog() {
  if (!sale) return;
  // Stores that the button was shown before deciding about the dialog. This is why first must
  // already be settled here: the record written now would change the answer.
  SaveCheck(saleTimeTemp);
  if (sale->forcing == 1 && first) OpenSale();
}

void SaleManager::SaveCheck(int32_t saleTime) {
  if (sale) SaveUserSale(sale->id, false, true, false, saleTime);
}

void SaleManager::OpenSale() {
  if (MessageWindow* window = messageWindow.get()) window->Open();
  // The window opens on each call, but dialogOpen lets only the first opening with a current offer
  // be counted.
  if (dialogOpen || !sale) return;
  dialogOpen = true;
  SaveUserSale(sale->id, false, false, true, 0);
}

void SaleManager::CloseSale() {
  if (MessageWindow* window = messageWindow.get()) window->Close();
  if (MessageWindow* window = successWindow.get()) window->Close();
  SetSaleButton(false);
}

// ---------------------------------------------------------------- buying

void SaleManager::Buy() {
  // While a store transaction is running, buying swallows further taps.
  if (!sale || buying) return;
  if (productId.empty()) {
    BuyDiamond();
  } else if (DiamondShop::GetDiamondInfo(productId)) {
    Purchase();
  } else {
    engine::Ref<SaleManager> self(this);
    // The product is not known yet, so the purchase starts from the store's callback, once the
    // data has arrived.
    CheckProduct([self] {
      if (self) self->Purchase();
    });
  }
}

void SaleManager::Purchase() {
  MainManager* main = MainManager::instance.get();
  if (main == nullptr || !sale) return;
  // Set before handing over to the store and cleared in the completion callback, ahead of granting
  // the goods.
  buying = true;
  engine::Ref<SaleManager> self(this);
  // The listener runs the action once per completed store transaction.
  main->Purchase(productId, true, [self] {
    if (!self) return;
    self->buying = false;
    self->BuyDiamond();
  });
}

// The common last step of both ways to pay. Without a product id the diamonds are taken here; with
// one, the store has already been paid and no diamonds are subtracted.
void SaleManager::BuyDiamond() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !sale) return;
  const Mst_Sale bought = *sale;
  SaveData::Data& data = save->data;
  if (productId.empty()) {
    // Too few diamonds: the currency window opens with the price, and the method returns with
    // nothing taken or granted.
    if (data.diamondPoint < money) {
      if (BuyDiamondWindow* window = buyDiamondWindow.get()) {
        window->CheckCurrency(true, BuyDiamondButton::CurrencyType::Diamond, money);
      }
      return;
    }
    data.diamondPoint -= money;
  }
  int32_t categories[3] = {0, 0, 0};
  BuyDiamondButton* granter = buyDiamondButtonDummy.get();
  for (size_t i = 0; i < itemInfoList.size(); ++i) {
    const ItemInfo& item = itemInfoList[i];
    const int32_t amount = item.itemNum >= 1 ? item.itemNum : item.itemNo;
    if (granter != nullptr) granter->AddItem(item.category, amount);
    // The report has room for three categories. Missing ones stay 0, and further items are granted
    // without being named in it.
    if (i < 3) categories[i] = static_cast<int32_t>(item.category);
  }
  // The price and the goods reach the database together, before the offer is marked bought: a
  // stop in between leaves the player paid and served, never paid and unserved.
  save->Save();
  SaveUserSale(bought.id, true, false, false, 0);
  BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(Category::Sale), static_cast<int32_t>(shops::ItemId::Buy),
                                      bought.id, categories[0], categories[1], categories[2], money,
                                      data.diamondPoint + money, data.diamondPoint);
  // A bought campaign needs no countdown any more, so both the saved timer and the local copy go.
  if (saleRestTime) {
    save->RemoveSaleRestTime(bought.id, true);
    saleRestTime.reset();
  }
  // Bought: the offer goes from the scene, so a second tap cannot buy it again.
  CloseSale();
  if (MessageWindow* window = successWindow.get()) window->Open();
}

const engine::MessageTable& SaleManager::Messages() const {
  // These methods can be called by name, for instance from a button. Names not listed here are
  // looked for in Component's table.
  static const engine::MessageTable table({{"OpenSale", &SaleManager::OpenSale},
                                           {"CloseSale", &SaleManager::CloseSale},
                                           {"Buy", &SaleManager::Buy},
                                           {"BuyDiamond", &SaleManager::BuyDiamond},
                                           {"Purchase", &SaleManager::Purchase}},
                                          Component::Messages());
  return table;
}
