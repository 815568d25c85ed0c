/*
 * Keeps the price table in memory and carries a purchase from the click to the grant.
 * OpenBuyWindow copies a row into the shared window and queues BuySccessItem there; the window
 * takes the payment and then sends that message, which adds the goods, reports the purchase and
 * saves. The grant code therefore expects the price to be gone already and works out the earlier
 * balance by adding it back. Rows are found by item type as a plain index, and the player's
 * counters are changed directly in the live save data.
 */
#include "shops/BuyDiamondButton.h"

#include <algorithm>
#include <optional>

#include "cage/CatAtlasList.h"
#include "cage/TrainingLevelManager.h"
#include "engine/World.h"
#include "map/Heart.h"
#include "map/WorldManager.h"
#include "minigames/GachaTest.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "playerdata/ServerItemStrings.h"
#include "puzzle/stages/StageData.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/CoinShop.h"
#include "toolkit/Debug.h"

namespace {

using ItemType = BuyDiamondButton::ItemType;
using Category = BuyDiamondButton::Category;
using Currency = BuyDiamondButton::CurrencyType;

// The optional tells "not built yet" from "built", so emptying it is enough to make the next
// itemList() call build afresh. Being a function-local static, it is ready whenever it is first
// asked for.
std::optional<std::vector<BuyDiamondButton::Item>>& Catalogue() {
  static std::optional<std::vector<BuyDiamondButton::Item>> catalogue;
  return catalogue;
}

int32_t Number(Category category) { return static_cast<int32_t>(category); }

// The currency the row is paid in, as held by the player (after the price was taken).
int32_t Held(const SaveData::Data& data, Currency currency) {
  // Whatever is not Coin counts as diamonds, the same split MinusPrice makes, so the balance
  // reported belongs to the counter that was charged.
  return currency == Currency::Coin ? data.coinNum : data.diamondPoint;
}

}  // namespace

// ---------------------------------------------------------------- catalogue

std::vector<BuyDiamondButton::Item>& BuyDiamondButton::itemList() {
  // A world reset throws away the run's price writes, as a restart would.
  [[maybe_unused]] static const bool registered = (engine::World::AddStaticReset(&ResetCatalogue), true);
  auto& catalogue = Catalogue();
  if (!catalogue) catalogue = BuildCatalogue();
  // The reference, and any pointer Row() takes from it, is good until ResetCatalogue() runs; look
  // rows up again instead of keeping them.
  return *catalogue;
}

void BuyDiamondButton::ResetCatalogue() { Catalogue().reset(); }

BuyDiamondButton::Item* BuyDiamondButton::Row(ItemType itemType) {
  const int32_t index = static_cast<int32_t>(itemType);
  auto& rows = itemList();
  // The item type is the position itself, with no search: type 2 is the third row. The lower bound
  // matters too, since a negative value would turn into a huge index in the cast below.
  if (index < 0 || index >= static_cast<int32_t>(rows.size())) {
    Debug::LogWarning("BuyDiamondButton: item type " + std::to_string(index) + " is not in the catalogue");
    return nullptr;
  }
  return &rows[static_cast<size_t>(index)];
}

int32_t BuyDiamondButton::GetPrice(ItemType itemType) {
  const Item* row = Row(itemType);
  return row != nullptr ? row->itemPrice : 0;
}

BuyDiamondButton::CurrencyType BuyDiamondButton::GetCurrencyType(ItemType itemType) {
  const Item* row = Row(itemType);
  return row != nullptr ? row->currency : Currency::Diamond;
}

std::string BuyDiamondButton::GetCurrencyTypeSpriteName(ItemType itemType) {
  return GetCurrencyType(itemType) == Currency::Coin ? "coin" : "diamond";
}

std::string BuyDiamondButton::GetDescriptionText(ItemType itemType) {
  const Item* row = Row(itemType);
  return row != nullptr ? LocalizationCustom::Get(row->text, LocalizationCustom::LocalizeType::Normal) : "";
}

std::string BuyDiamondButton::GetDescriptionTextNonNewLine(ItemType itemType) {
  std::string text = GetDescriptionText(itemType);
  std::erase(text, '\n');
  return text;
}

std::string BuyDiamondButton::GetPriceButtonText(ItemType itemType, CurrencyType currency) {
  const auto button = LocalizationCustom::LocalizeType::Button;
  return std::to_string(GetPrice(itemType)) + LocalizationCustom::Get("363", button) +
         LocalizationCustom::Get(currency == Currency::Coin ? "85" : "49", button) +
         LocalizationCustom::Get("644", button);
}

int32_t BuyDiamondButton::GetItemPossession(ItemType itemType) {
  const SaveData::Data* data = SaveData::LiveData();
  // -1 means "not counted" or "no save data"; a player who owns none of an item gets 0, so callers
  // have to tell the two apart.
  if (data == nullptr) return -1;
  switch (itemType) {
    case ItemType::ContinueTicket: return data->continuePoint;
    case ItemType::LifeUp: return data->chancePoint;
    case ItemType::Hammer: return data->hammerPoint;
    case ItemType::Rainbow: return data->rainbowPoint;
    // Gives the whole limit and not just the bought part: with addChance at 3 the result is
    // chanceMax + 3.
    case ItemType::LifeLimitPlus: return data->addChance + SaveData::chanceMax;
    case ItemType::Slow: return data->slowPoint;
    case ItemType::Bomb: return data->bombPoint;
    case ItemType::Cross: return data->crossPoint;
    case ItemType::EventContinueTicket: return data->eventContinueTicket;
    default: return -1;
  }
}

void BuyDiamondButton::UpdatePrice(ItemType itemType, int32_t price, bool diamond) {
  Item* row = Row(itemType);
  if (row == nullptr) return;
  // MinusPrice subtracts the price, so a negative one would add currency to the player. Zero
  // passes and makes the row free. On refusal the currency stays as it was too.
  if (price < 0) {
    Debug::LogWarning("BuyDiamondButton: a negative price " + std::to_string(price) + " for item type " +
                      std::to_string(static_cast<int32_t>(itemType)) + " was refused; the price stays " +
                      std::to_string(row->itemPrice));
    return;
  }
  row->itemPrice = price;
  row->currency = diamond ? Currency::Diamond : Currency::Coin;
}

void BuyDiamondButton::SetAtlas(const Item& item, ui::Sprite& sprite) {
  CatAtlasList* atlases = CatAtlasList::OfMainManager();
  if (atlases == nullptr) return;
  // A named atlas wins over the category. Hamster rows carry no atlas name and get here with their
  // kind in addNum, which picks the atlas; if none is found for it, the sprite keeps the one it
  // has. Other rows without a name share the atlas of normalSprite.
  if (item.itemAtlasName == "Shop") {
    sprite.SetAtlas(atlases->shopAtlas);
  } else if (item.itemAtlasName == "Item") {
    sprite.SetAtlas(atlases->itemAtlas);
  } else if (item.itemAtlasName == "Animetion") {
    sprite.SetAtlas(atlases->animetionAtlas);
  } else if (item.category == Category::Cat) {
    if (auto atlas = atlases->GetAtlas(item.addNum)) sprite.SetAtlas(*atlas);
  } else if (ui::Sprite* normal = atlases->normalSprite.get()) {
    sprite.SetAtlas(normal->atlas());
  }
}

// ---------------------------------------------------------------- the button in a scene

void BuyDiamondButton::Update() {
  // Read from the row on every call, so a price or currency written by UpdatePrice shows up
  // without anyone telling the button.
  if (ui::Label* label = priceLabel.get()) label->SetText("x" + std::to_string(GetPrice(itemType)));
  if (ui::Sprite* sprite = currencySprite.get()) sprite->SetSpriteName(GetCurrencyTypeSpriteName(itemType));
}

const engine::MessageTable& BuyDiamondButton::Messages() const {
  // The keys are the names that senders use, BuySccessItem among them, so renaming one here breaks
  // those callers without a compile error. That entry needs the cast because the method has two
  // overloads.
  static const engine::MessageTable table(
      {{"OnClick", &BuyDiamondButton::OnClick},
       {"OpenBuyWindow", &BuyDiamondButton::OpenBuyWindow},
       {"BuySccessItem", static_cast<void (BuyDiamondButton::*)()>(&BuyDiamondButton::BuySccessItem)},
       {"MinusPrice", &BuyDiamondButton::MinusPrice}},
      Component::Messages());
  return table;
}

void BuyDiamondButton::MinusPrice() {
  SaveData::Data* data = SaveData::LiveData();
  const Item* row = Row(itemType);
  if (data == nullptr || row == nullptr) return;
  (row->currency == Currency::Coin ? data->coinNum : data->diamondPoint) -= row->itemPrice;
}

void BuyDiamondButton::OnClick() {
  // The flag holds back clicks alone; a direct call or the OpenBuyWindow message still gets
  // through.
  if (onClickFlag) OpenBuyWindow();
}

void BuyDiamondButton::OpenBuyWindow() {
  BuyDiamondWindow* window = buyDiamondWindow.get();
  const Item* row = Row(itemType);
  if (window == nullptr || row == nullptr) {
    Debug::LogWarning("BuyDiamondButton: no purchase window for item type " +
                      std::to_string(static_cast<int32_t>(itemType)));
    return;
  }
  window->itemType = itemType;
  // The window is shared between buttons, so calls left by the previous one must go, or its item
  // would be granted as well. This button's own grant is queued first and the scene's extra calls
  // follow it.
  window->buySccessMethodList.clear();
  window->buySccessMethodList.emplace_back(gameObject(), "BuySccessItem", "");
  for (const CallMethod& call : buySccessMethodList) {
    if (!call.methodName.empty()) window->buySccessMethodList.push_back(call);
  }
  const auto normal = LocalizationCustom::LocalizeType::Normal;
  // The atlas is put in before the sprite name further down, because the name selects a picture
  // inside that atlas.
  if (ui::Sprite* icon = window->itemSprite.get()) SetAtlas(*row, *icon);
  window->titleText = LocalizationCustom::Get(row->title, normal);
  window->textText = LocalizationCustom::Get(row->text, normal);
  if (ui::Sprite* icon = window->itemSprite.get()) icon->SetSpriteName(row->itemSpriteName);
  window->itemPrise = row->itemPrice;
  window->currency = row->currency;
  window->directFlag = directFlag;
  window->stageFreeFlag = stageFreeFlag;
  window->strokeFreeFlag = strokeFreeFlag;
  // The one sale the window marks: the stamina recovery while its sale setting is on.
  window->saleFlag = itemType == ItemType::TrainingStamina && DiamondShop::RecoveryStaminaSale.Get();
  // Comes last because the window works from the fields filled above. An immediate button starts
  // the purchase without opening the window for confirmation.
  if (immediateFlag) {
    window->BuyStart();
  } else {
    window->Open();
  }
}

void BuyDiamondButton::BuySccessItem() {
  BuySccessItem(itemType);
  // Saves after the grant so that the new counters are included. The overload taking a type leaves
  // saving to its caller.
  if (SaveData* save = SaveData::instance.get()) save->Save();
}

void BuyDiamondButton::BuySccessItem(ItemType type) {
  const Item* found = Row(type);
  SaveData::Data* data = SaveData::LiveData();
  if (found == nullptr || data == nullptr) return;
  // A copy, so the grant and the report use the same values even if a call in between writes to
  // the catalogue.
  const Item row = *found;
  const int32_t after = AddItem(row.category, row.addNum);
  const int32_t held = Held(*data, row.currency);
  // AddItem has already reported these two through BuySuccessStageUnlock and BuySuccessCoupling,
  // with figures of their own; going on would report the purchase twice.
  if (type == ItemType::StagePlayUnlock || type == ItemType::CouplingShortening) return;

  int32_t coinType = 0;
  switch (type) {
    case ItemType::TrainingStamina:
      if (DiamondShop::GetHeartTypeItemGetFlag(DiamondShop::HeartType::Stamina)) {
        // The flag is used up here, so it marks a single purchase: the next one reports coinType 0
        // unless the flag has been set again.
        DiamondShop::SetHeartTypeItemGetFlag(DiamondShop::HeartType::Stamina, false);
        TrainingLevelManager::Video = true;
        coinType = 1;
      }
      break;
    case ItemType::CollectionGacha: coinType = GachaTest::TicketUseCollection ? 1 : 0; break;
    case ItemType::DressUpGacha: coinType = GachaTest::TicketUseDress ? 1 : 0; break;
    case ItemType::DiseaseMedicine:
      if (DiamondShop::GetHeartTypeItemGetFlag(DiamondShop::HeartType::Disease)) {
        DiamondShop::SetHeartTypeItemGetFlag(DiamondShop::HeartType::Disease, false);
        coinType = 1;
      }
      break;
    default: break;
  }
  // Supplies just the reported category, which differs for a continue ticket during event play.
  // Amount, price and currency remain those of the row bought.
  const Item* logged = Row(GetItemType(type));
  const auto itemId = row.currency == Currency::Coin ? shops::ItemId::BuyCoin : shops::ItemId::Buy;
  // Example: three hammers for 21 diamonds, with 50 diamonds and 4 hammers beforehand. Payment has
  // left 29 and AddItem returned 7, so the report reads 4 to 7 for the item and 50 (29 + 21) to 29
  // for the balance.
  BuyDiamondWindow::SendUserItemsData(Number(logged->category), static_cast<int32_t>(itemId), coinType, row.addNum,
                                      after - row.addNum, after, row.itemPrice, held + row.itemPrice, held);
  if (type == ItemType::LifeUp) Heart::SetBuyHeartAnimeFlag(true);
}

int32_t BuyDiamondButton::AddItem(Category category, int32_t addNum) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return -1;
  SaveData::Data& data = save->data;
  // Returns the counter after the addition, which the caller needs to work back to the amount
  // before.
  const auto add = [addNum](int32_t& counter) { return counter += addNum; };
  switch (category) {
    case Category::Coin: return add(data.coinNum);
    case Category::ContinueTicket: return add(data.continuePoint);
    case Category::LifeUp: return add(data.chancePoint);
    case Category::Hammer: return add(data.hammerPoint);
    case Category::Rainbow: return add(data.rainbowPoint);
    case Category::Bomb: return add(data.bombPoint);
    case Category::Cross: return add(data.crossPoint);
    case Category::Diamond: return add(data.diamondPoint);
    case Category::EventContinueTicket: return add(data.eventContinueTicket);
    case Category::MovePlus: return add(data.movePlus);
    case Category::Shuffle: return add(data.shuffleNum);
    case Category::WheelGameReStartOne: return add(data.wheelGameReStartOne);
    case Category::WheelGameSlow: return add(data.wheelGameSlow);
    case Category::DressCapacity: return add(data.dressCapacity);
    case Category::CollectionGachaTicket: return add(data.collectionGachaTicket);
    case Category::DressGachaTicket: return add(data.dressGachaTicket);
    // Raises the limit and hands out the same number of lives at once: an addNum of 3 takes 2
    // lives to 5. The value returned is the bought part of the limit, not the lives.
    case Category::LifeLimitPlus: data.chancePoint += addNum; return add(data.addChance);
    case Category::Slow: return add(data.slowPoint);
    case Category::CatCapacity: return add(data.catCapacityCurrent);
    case Category::BabyCatCapacity: return add(data.babyCatCapacityCurrent);
    case Category::PlaygroundCatCapacity: return add(data.playgroundCatCapacityCurrent);
    case Category::StageUnlock: BuySuccessStageUnlock(); return -1;
    case Category::CouplingShortening:
      BuySuccessCoupling(itemType);
      data.couplingFree = 1;
      return -1;
    case Category::StageFree:
      // Tops lives up to 5 and leaves a higher count alone. The timer is then set, not extended:
      // buying 3600 with 1000 left gives 3600.
      if (data.chancePoint <= 4) data.chancePoint = 5;
      data.stageFreeTimer = static_cast<float>(addNum);
      return addNum;
    case Category::StrokeFree: data.strokeFreeTimer = static_cast<float>(addNum); return addNum;
    default: break;
  }
  // Relies on Cat to Swing being one unbroken stretch of the enum; taking off 40 gives the
  // database's category number. Here addNum names the kind or piece and is not an amount, so one
  // purchase inserts one item. Without a database the result is -1 and nothing is added.
  if (category >= Category::Cat && category <= Category::Swing) {
    const int32_t categoryType = Number(category) - 40;
    ORMAccess* access = save->SaveDatabase();
    if (access == nullptr) return -1;
    // A second copy of the same kind or piece gets the next copy number, so that copies never
    // share a key.
    const int32_t identityNo =
        ServerItemStrings::GetIdentityNo(static_cast<ORMAccess::CategoryType>(categoryType), addNum);
    save->SendGetCatData(addNum, identityNo, 0, categoryType);
    return access->InsertDataItem(categoryType, addNum, 0, 0, identityNo, 0, 0, 0, 0, 0, 0, 0,
                                  static_cast<int32_t>(ORMAccess::UseFlagType::Waiting));
  }
  if (category >= Category::CoinPack1 && category <= Category::CoinPack6) {
    // The amount comes from the coin shop's pack, not from addNum. An unknown pack leaves the
    // coins untouched.
    const DiamondShop::DiamondInfo* pack = CoinShop::Pack(Number(category));
    return pack != nullptr ? data.coinNum += pack->num : -1;
  }
  return -1;
}

BuyDiamondButton::ItemType BuyDiamondButton::GetItemType(ItemType type) {
  if (type != ItemType::ContinueTicket) return type;
  // Any one of the three signs of event play is enough.
  const bool event = StageData::endlessEventFlag || StageData::EventTicketFlag() ||
                     WorldManager::worldMode == WorldManager::Mode::Event1;
  return event ? ItemType::EventContinueTicket : type;
}

void BuyDiamondButton::BuySuccessStageUnlock() {
  SaveData* save = SaveData::instance.get();
  const Item* row = Row(itemType);
  if (save == nullptr || row == nullptr) return;
  // Read before AddPlayLockStage moves it. The step is worked out here just for the report and
  // must agree with that method: 25 from the starting limit, playLockStageSpan from any later one.
  const int32_t old = save->data.playLockStage;
  const int32_t step = old == SaveData::playLockStageStart ? 25 : SaveData::playLockStageSpan;
  save->AddPlayLockStage(SaveData::PlayUnlockType::Diamond);
  const int32_t diamonds = save->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(Number(row->category), static_cast<int32_t>(shops::ItemId::Buy), 0, step, old,
                                      old + step, row->itemPrice, diamonds + row->itemPrice, diamonds);
}

void BuyDiamondButton::BuySuccessCoupling(ItemType itemNo) {
  SaveData* save = SaveData::instance.get();
  const Item* row = Row(itemNo);
  if (save == nullptr || row == nullptr) return;
  const auto& breeding = save->couplingCatList;
  // The two parents travel in the places other purchases use for the amounts before and after;
  // both are -1 when the list holds fewer than two. They are read ahead of InitCouplingCat, which
  // is called last.
  const int32_t first = breeding.size() >= 2 ? breeding[0].catNo : -1;
  const int32_t second = breeding.size() >= 2 ? breeding[1].catNo : -1;
  const int32_t diamonds = save->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(Number(row->category), static_cast<int32_t>(shops::ItemId::Buy), 0, row->addNum,
                                      first, second, row->itemPrice, diamonds + row->itemPrice, diamonds);
  save->InitCouplingCat(static_cast<float>(save->data.couplingTime) * 3600.0f, true);
}

void BuyDiamondButton::BuySuccessSkill(const Mst_Skill& skill, const Tbl_User_Item& item, int32_t stateNo, bool reset,
                                       int32_t itemId) {
  SaveData* save = SaveData::instance.get();
  const Item* row = Row(itemType);
  if (save == nullptr || row == nullptr) return;
  // With a nonzero itemId no diamonds are charged, so the price is 0 and the balances before and
  // after come out equal.
  const int32_t price = itemId != 0 ? 0 : row->itemPrice;
  // Taken before the reduction at the end, so the report holds the wait that was left at purchase.
  // A skill.time of 30 gives 1800 seconds to take off; with reset false the purchase is reported
  // and the wait stays.
  const int32_t rest = static_cast<int32_t>(save->GetSkillCoolTime(item.item_id, item.state03));
  const int32_t skillSeconds = skill.time * 60;
  const int32_t diamonds = save->data.diamondPoint;
  BuyDiamondWindow::SendUserItemsData(Number(row->category), itemId, stateNo, skill.id, rest, skillSeconds, price,
                                      diamonds + price, diamonds);
  if (reset) save->MinusSkillCoolTimeCat(static_cast<float>(skillSeconds), true, item.item_id, item.state03);
}
