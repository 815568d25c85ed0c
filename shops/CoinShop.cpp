/*
 * Keeps the list of coin packs, draws one shop row per pack and exchanges diamonds for coins. The
 * list is a function-local static behind Packs(), which the accessor, the category lookup, the
 * reset and the row building share. Start reads it once, so a list replaced later does not change
 * rows already built. Each filled row gets its pack and a pointer back to this shop, and BuyCoin
 * works from the pack it is handed, not from the list.
 */
#include "shops/CoinShop.h"

#include <algorithm>
#include <string>

#include "engine/World.h"
#include "services/DiamondShopItem.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "playerdata/SaveData.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"

namespace {

// The first call fills the list and registers the reset, so the registration happens once.
// BuiltInCoinInfoList must not call back into Packs(), because the static is still being
// initialized at that point.
std::vector<DiamondShop::DiamondInfo>& Packs() {
  static std::vector<DiamondShop::DiamondInfo> packs = [] {
    // A world reset brings the built-in packs back, as a restart would.
    engine::World::AddStaticReset(&CoinShop::ResetStatics);
    return CoinShop::BuiltInCoinInfoList();
  }();
  return packs;
}

}  // namespace

std::vector<DiamondShop::DiamondInfo> CoinShop::BuiltInCoinInfoList() {
  struct BuiltIn {
    int32_t diamonds, coins;
    const char* bonus;
  };
  // The bonus text is the gain over 100 coins per diamond: 50 diamonds would give 5000, and 5250
  // is 5% more; 500 would give 50000, and 65000 is 30% more. Change the coins and the text
  // together.
  static constexpr BuiltIn kPacks[] = {{10, 1000, "+0%"},
                                       {50, 5250, "+5%"},
                                       {100, 11000, "+10%"},
                                       {250, 30000, "+20%"},
                                       {500, 65000, "+30%"}};
  std::vector<DiamondShop::DiamondInfo> packs;
  for (const BuiltIn& builtIn : kPacks) {
    DiamondShop::DiamondInfo pack;
    pack.valueJP = builtIn.diamonds;
    pack.num = builtIn.coins;
    pack.descriptionJP = builtIn.bonus;
    pack.descriptionEN = builtIn.bonus;
    pack.itemSpriteName = "coin";
    packs.push_back(std::move(pack));
  }
  return packs;
}

std::vector<DiamondShop::DiamondInfo>& CoinShop::coinInfoList() { return Packs(); }

// CoinPack1 gives index 0. With the five built-in packs, a category five above it gives index 5,
// which is out of range and returns null. The pointer leads into the shared list, so don't hold it
// across a replacement of the list.
const DiamondShop::DiamondInfo* CoinShop::Pack(int32_t category) {
  const int32_t index = category - static_cast<int32_t>(shops::Category::CoinPack1);
  const auto& packs = Packs();
  if (index < 0 || index >= static_cast<int32_t>(packs.size())) return nullptr;
  return &packs[static_cast<size_t>(index)];
}

void CoinShop::ResetStatics() { Packs() = BuiltInCoinInfoList(); }

void CoinShop::Start() {
  engine::GameObject* base = CoinShopItemBase.get();
  if (base == nullptr) {
    Debug::LogWarning("CoinShop: no template row; the shop shows no packs");
    return;
  }
  // The template is switched on while it is copied, since the rows are not activated one by one,
  // and is hidden again after the loop.
  base->SetActive(true);
  const engine::Transform& baseTransform = base->transform();
  const bool japanese = Global::country == "JP";
  const auto& packs = Packs();
  for (size_t i = 0; i < packs.size(); ++i) {
    const DiamondShop::DiamondInfo& pack = packs[i];
    engine::GameObject* row =
        engine::GameObject::Instantiate(*base, base->parent(), "CoinShopItem_" + std::to_string(i + 1));
    row->transform().SetLocalScale(baseTransform.localScale());
    row->transform().SetLocalRotation(baseTransform.localRotation());
    const engine::Vector3 at = baseTransform.localPosition();
    // Rows run downwards from the first: y is 140, 50, -40, -130 and -220 for five packs.
    row->transform().SetLocalPosition({at.x, FirstRowY + DistanceY * static_cast<float>(i), at.z});
    DiamondShopItem* item = row->GetComponent<DiamondShopItem>();
    // A copy without the item component keeps its place in the column but stays unfilled.
    if (item == nullptr) continue;
    item->index = pack.index;
    if (ui::Sprite* sprite = item->itemSprite.get()) sprite->SetSpriteName(pack.itemSpriteName);
    if (ui::Sprite* sale = item->saleSprite.get()) sale->gameObject()->SetActive(pack.saleFlag);
    if (ui::Label* label = item->addNumLabel.get()) label->SetText("x" + std::to_string(pack.num));
    if (ui::Label* label = item->velueLabel.get()) label->SetText(std::to_string(pack.valueJP));
    if (ui::Label* label = item->descriptionLabel.get()) {
      const std::string& description = japanese ? pack.descriptionJP : pack.descriptionEN;
      label->SetText(description);
      // An empty description hides its label, so a sprite or frame on that object does not show
      // without text.
      label->gameObject()->SetActive(!description.empty());
    }
    item->coinShop = this;
    item->diamondInfo = pack;
  }
  base->SetActive(false);
  if (engine::GameObject* tapJoy = tapJoyObject.get()) {
    const auto& rewards = DiamondShop::TapjoyAndCARewardList;
    const size_t place = static_cast<size_t>(DiamondShop::TapjoyPlace::CoinShop);
    // The reward list may be shorter than this place's number, so the size is checked before
    // indexing.
    tapJoy->SetActive(place < rewards.size() && rewards[place].show);
  }
}

// Exchanges on the live save data, and does nothing to the balances when there is none. A balance
// equal to the price is enough.
void CoinShop::BuyCoin(const DiamondShop::DiamondInfo& diamondInfo) {
  if (MessageWindow* popup = buySuccessWindow.get())
    popup->SetText(LocalizationCustom::Get("638", LocalizationCustom::LocalizeType::Normal));
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  if (data->diamondPoint >= diamondInfo.valueJP) {
    data->diamondPoint -= diamondInfo.valueJP;
    data->coinNum += diamondInfo.num;
    if (MessageWindow* popup = buySuccessWindow.get()) popup->Open();
    // The balances are already changed here, so the earlier ones are worked back. With 60 diamonds
    // and 1000 coins, the 50-diamond pack reports coins 1000 to 6250 and diamonds 60 to 10.
    BuyDiamondWindow::SendUserItemsData(static_cast<int32_t>(shops::Category::Coin),
                                        static_cast<int32_t>(shops::ItemId::Buy), 0, diamondInfo.num,
                                        data->coinNum - diamondInfo.num, data->coinNum, diamondInfo.valueJP,
                                        data->diamondPoint + diamondInfo.valueJP, data->diamondPoint);
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::CashExchange);
    return;
  }
  if (BuyCheckWindow* check = buyCheckWindow.get()) {
    check->SetCurrencyType(BuyDiamondButton::CurrencyType::Diamond);
    if (MessageWindow* popup = check->messageWindow.get()) popup->Open();
  }
}
