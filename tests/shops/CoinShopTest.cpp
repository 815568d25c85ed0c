// The coin shop: exchanging diamonds for a pack (with the balance check and the currency-use log
// on the local server), and the rows built from the pack list.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "services/DiamondShopItem.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/CoinShop.h"
#include "tests/shops/ShopsFixture.h"
#include "toolkit/device/Global.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using shopstest::ShopsTest;

// Drives a coin shop built by hand from a template row and a purchase-check popup, with balances
// kept in the player data. The popup is made in SetUp and handed over by Shop(), which then steps
// the engine once so the shop builds one row for each pack. Country and pack list therefore have
// to be set before Shop() is called, while balances can change right up to a purchase. Purchases
// go either through the shop with a chosen pack or through a row's own button, and a refused one
// shows up in the shared popup.
class CoinShopTest : public ShopsTest {
 protected:
  void SetUp() override {
    Start();
    auto* checkObject = engine::GameObject::Create("BuyCheckWindow");
    checkPopup = checkObject->AddComponent<MessageWindow>();
    auto* panel = engine::GameObject::Create("Panel", checkObject);
    // The panel starts inactive, so the popup is not already on screen before a refused purchase
    // opens it.
    panel->SetActive(false);
    checkPopup->window = panel;
    check = checkObject->AddComponent<BuyCheckWindow>();
    check->messageWindow = checkPopup;
  }

  // A shop window with a template row; it builds its rows when it starts.
  CoinShop& Shop() {
    auto* parent = engine::GameObject::Create("Rows");
    auto* base = engine::GameObject::Create("Template", parent);
    // The x and z are non-zero so the row test can tell that rows keep them while y moves with the
    // row.
    base->transform().SetLocalPosition({12, 0, 3});
    auto* item = base->AddComponent<DiamondShopItem>();
    item->itemSprite = engine::GameObject::Create("Icon", base)->AddComponent<ui::Sprite>();
    item->saleSprite = engine::GameObject::Create("Sale", base)->AddComponent<ui::Sprite>();
    item->velueLabel = engine::GameObject::Create("Price", base)->AddComponent<ui::Label>();
    item->addNumLabel = engine::GameObject::Create("Coins", base)->AddComponent<ui::Label>();
    item->descriptionLabel = engine::GameObject::Create("Bonus", base)->AddComponent<ui::Label>();
    auto* shop = engine::GameObject::Create("CoinShop")->AddComponent<CoinShop>();
    shop->CoinShopItemBase = base;
    shop->buyCheckWindow = check;
    shop->buySuccessWindow = engine::GameObject::Create("Success")->AddComponent<MessageWindow>();
    // The rows are built during this step, so every field above must be assigned before it.
    Step();
    return *shop;
  }

  MessageWindow* checkPopup = nullptr;
  BuyCheckWindow* check = nullptr;
};

TEST_F(CoinShopTest, ExchangeNeedsTheWholeDiamondPriceAndIsLogged) {
  CoinShop& shop = Shop();
  const DiamondShop::DiamondInfo pack = CoinShop::coinInfoList().at(1);
  // One diamond short of the price of 50: neither balance may move, and the popup opens for the
  // diamond currency.
  data().diamondPoint = 49;
  data().coinNum = 100;
  shop.BuyCoin(pack);
  EXPECT_EQ(data().diamondPoint, 49);
  EXPECT_EQ(data().coinNum, 100);
  EXPECT_TRUE(checkPopup->openFlag());
  EXPECT_EQ(check->currencyType, BuyDiamondButton::CurrencyType::Diamond);

  // Exactly the price is enough: 50 - 50 leaves 0 diamonds, and 100 + 5250 gives 5350 coins.
  data().diamondPoint = 50;
  shop.BuyCoin(pack);
  EXPECT_EQ(data().diamondPoint, 0);
  EXPECT_EQ(data().coinNum, 5350);
  // The log entry reaches the server after the exchange, so it is awaited before being read.
  ASSERT_TRUE(WaitForUserItemsLogs(1));
  const auto entry = UserItemsLogs().back();
  EXPECT_EQ(entry.Field("item_category"), "1");
  EXPECT_EQ(entry.Field("item_id"), "0");
  // The user_state fields hold the coins gained, before and after. The coin_ fields below hold
  // diamonds despite their name: 50 used, from 50 down to 0.
  EXPECT_EQ(entry.Field("user_state01"), "5250");
  EXPECT_EQ(entry.Field("user_state02"), "100");
  EXPECT_EQ(entry.Field("user_state03"), "5350");
  EXPECT_EQ(entry.Field("coin_usage"), "50");
  EXPECT_EQ(entry.Field("coin_before"), "50");
  EXPECT_EQ(entry.Field("coin_after"), "0");
}

TEST_F(CoinShopTest, RowsAreBuiltFromThePackList) {
  Global::country = "JP";
  CoinShop& shop = Shop();
  for (int i = 1; i <= 5; ++i)
    ASSERT_NE(engine::GameObject::Find("Rows/CoinShopItem_" + std::to_string(i)), nullptr) << i;
  EXPECT_EQ(engine::GameObject::Find("Rows/CoinShopItem_6"), nullptr);
  engine::GameObject* third = engine::GameObject::Find("Rows/CoinShopItem_3");
  // The template stands at y 0, so the third row's -40 comes from its place in the list alone.
  EXPECT_FLOAT_EQ(third->transform().localPosition().y, -40.0f);
  EXPECT_FLOAT_EQ(third->transform().localPosition().x, 12.0f);
  EXPECT_FLOAT_EQ(third->transform().localPosition().z, 3.0f);
  auto* item = third->GetComponent<DiamondShopItem>();
  EXPECT_EQ(item->addNumLabel->text(), "x11000");
  EXPECT_EQ(item->velueLabel->text(), "100");
  EXPECT_EQ(item->descriptionLabel->text(), "+10%");
  EXPECT_EQ(item->itemSprite->spriteName(), "coin");
  EXPECT_FALSE(item->saleSprite->gameObject()->activeSelf());
  // The template is only a pattern for the copies and must not remain visible as an extra row.
  EXPECT_FALSE(shop.CoinShopItemBase->activeSelf());

  // The row's button exchanges its own pack.
  data().diamondPoint = 100;
  data().coinNum = 0;
  // The row takes no argument here, so the 11000 coins show that it kept the third pack, not
  // another one.
  item->BuyCoin();
  EXPECT_EQ(data().coinNum, 11000);
}

TEST_F(CoinShopTest, ServerPacksShowTheirOwnLanguageAndSaleMark) {
  Global::country = "US";
  // The list is held by reference, so these edits change what the shop reads when it builds its
  // rows.
  auto& packs = CoinShop::coinInfoList();
  packs.resize(2);
  packs[0].descriptionEN = "Bonus!";
  packs[1].descriptionEN = "";
  packs[1].saleFlag = true;
  Shop();
  auto* first = engine::GameObject::Find("Rows/CoinShopItem_1")->GetComponent<DiamondShopItem>();
  auto* second = engine::GameObject::Find("Rows/CoinShopItem_2")->GetComponent<DiamondShopItem>();
  EXPECT_EQ(first->descriptionLabel->text(), "Bonus!");
  // An empty description hides the label's object instead of leaving a blank label showing.
  EXPECT_FALSE(second->descriptionLabel->gameObject()->activeSelf());
  EXPECT_TRUE(second->saleSprite->gameObject()->activeSelf());
  EXPECT_EQ(engine::GameObject::Find("Rows/CoinShopItem_3"), nullptr);
}

}  // namespace
