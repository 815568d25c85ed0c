// The whole game: the header's diamond button on the map opens the store with one row per pack of
// the server's catalogue, a row's tap buys that pack, and the monthly pass is bought through its
// buy button, which a running pass hides; with the pass and the offer-wall row the last pack lies
// below the screen until the list is dragged up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/ScreenPoint.h"
#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "services/DiamondShopItem.h"
#include "shell/MessageWindow.h"
#include "shell/SceneManager2.h"
#include "shops/LoginBonus.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "toolkit/device/Global.h"

namespace {

// The player confirms the phone's purchase sheet once it shows.
bool ConfirmsThePurchaseSheet() { return device::PurchaseService::ConfirmPurchaseSheet(); }

DiamondShop* Store() {
  engine::GameObject* holder = engine::GameObject::Find("UI Root/DiamondShop");
  return holder != nullptr ? holder->GetComponent<DiamondShop>() : nullptr;
}

TEST(DiamondShopWindowGameRun, TheHeaderButtonOpensTheServersPacksARowBuysItsPackAndThePassSellsOnce) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());

  DiamondShop* store = Store();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(game.TapObject("DiamondBuyButton"));
  ASSERT_TRUE(game.StepUntil([&] { return store->messageWindow->openFlag(); }, 600));
  game.Step(30);

  const auto requests = game.ServerRequests();
  const auto fetch = std::find_if(requests.begin(), requests.end(),
                                  [](const auto& entry) { return entry.path == "/Purchase/GetMstProduct"; });
  ASSERT_NE(fetch, requests.end());
  EXPECT_EQ(fetch->Field("categoryId"), "1");
  EXPECT_EQ(fetch->Field("addedCategoryId"), "4,5");

  // Six packs become rows; the pass and the daily sale stay apart for their own screens.
  ASSERT_EQ(DiamondShop::diamondInfoList.size(), 6u);
  EXPECT_FALSE(DiamondShop::GetDiamondInfo("d_sale"));
  EXPECT_EQ(DiamondShop::otherShopInfoList.size(), 2u);
  // The pack rows are the window's active rows other than the pass, in catalogue order 90 apart.
  std::vector<DiamondShopItem*> packs;
  engine::GameObject* board = &store->diamondShopItemBase->gameObject()->transform().parent()->gameObject();
  for (engine::GameObject* child : board->children()) {
    auto* row = child->GetComponent<DiamondShopItem>();
    if (row != nullptr && child->activeSelf() && row != store->vip.get()) packs.push_back(row);
  }
  ASSERT_EQ(packs.size(), 6u);
  for (size_t k = 0; k < packs.size(); ++k) {
    EXPECT_EQ(packs[k]->gameObject()->name(), "DiamondShopItem_" + std::to_string(k + 1));
    EXPECT_FLOAT_EQ(packs[k]->gameObject()->transform().localPosition().y,
                    packs[0]->gameObject()->transform().localPosition().y - 90.0f * static_cast<float>(k));
  }
  DiamondShopItem* first = packs[0];
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->addNumLabel->text(), "x10");
  EXPECT_EQ(first->velueLabel->text(), Global::country == "JP" ? "￥120" : "＄0.99");
  EXPECT_EQ(first->buyButtonController->productIdentifier, "diamond1");
  EXPECT_FALSE(first->descriptionLabel->gameObject()->activeSelf()) << "no description, no label";
  EXPECT_FALSE(store->diamondShopItemBase->gameObject()->activeSelf());

  // A second tap reopens the window on the rows it has, with no second fetch.
  store->messageWindow->Close();
  game.Step(30);
  const size_t fetches = std::count_if(requests.begin(), requests.end(),
                                       [](const auto& entry) { return entry.path == "/Purchase/GetMstProduct"; });
  ASSERT_TRUE(game.TapObject("DiamondBuyButton"));
  ASSERT_TRUE(game.StepUntil([&] { return store->messageWindow->openFlag(); }, 120));
  game.Step(30);
  const auto again = game.ServerRequests();
  EXPECT_EQ(std::count_if(again.begin(), again.end(),
                          [](const auto& entry) { return entry.path == "/Purchase/GetMstProduct"; }),
            static_cast<std::ptrdiff_t>(fetches));

  const int32_t diamonds = SaveData::LiveData()->diamondPoint;
  ASSERT_TRUE(game.TapObject(*first->gameObject()->FindChild("BuyButton")));
  ASSERT_TRUE(game.StepUntil(ConfirmsThePurchaseSheet, 600));
  EXPECT_TRUE(game.StepUntil([&] { return SaveData::LiveData()->diamondPoint == diamonds + 10; }, 900));

  // The monthly pass is bought through its buy button, which gives way to the bought mark while the
  // pass runs; the row itself buys nothing.
  engine::GameObject* pass = store->vip->gameObject();
  ASSERT_TRUE(pass->activeSelf()) << "the login bonus has reported the pass days";
  ASSERT_TRUE(store->yesButton->activeInHierarchy());
  EXPECT_FALSE(store->boughtLabel->activeSelf());
  ASSERT_TRUE(game.TapObject(*store->yesButton));
  ASSERT_TRUE(game.StepUntil(ConfirmsThePurchaseSheet, 600));
  ASSERT_TRUE(game.StepUntil([&] { return SaveData::instance->monthlyBonusRestDay == 30; }, 900));
  game.Step(2);
  EXPECT_FALSE(store->yesButton->activeSelf());
  EXPECT_TRUE(store->boughtLabel->activeSelf());
  const int32_t withPass = SaveData::LiveData()->diamondPoint;
  EXPECT_EQ(withPass, diamonds + 20);
  ASSERT_TRUE(game.TapObject(*pass));
  game.Step(120);
  EXPECT_EQ(SaveData::LiveData()->diamondPoint, withPass);
}

TEST(DiamondShopWindowGameRun, BelowThePassAndTheOfferWallRowTheLastPackIsDraggedIntoViewAndBought) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  // The server's settings ask for the offer-wall row first among the packs.
  DiamondShop::ShopTapjoy.Set(true);
  DiamondShop::ShopTapjoyTop.Set(true);
  SceneManager2::Load("StageSelect000");
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  ASSERT_TRUE(LoginBonus::GetVipRestDay) << "the pass row stands above the packs";

  DiamondShop* store = Store();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(game.TapObject("DiamondBuyButton"));
  ASSERT_TRUE(game.StepUntil([&] { return store->messageWindow->openFlag(); }, 600));
  game.Step(30);
  engine::GameObject& list = store->diamondShopItemBase->gameObject()->transform().parent()->gameObject();
  std::vector<engine::GameObject*> packs;
  for (engine::GameObject* child : list.children()) {
    auto* row = child->GetComponent<DiamondShopItem>();
    if (row != nullptr && child->activeSelf() && row != store->vip.get()) packs.push_back(child);
  }
  ASSERT_EQ(packs.size(), 6u);
  engine::GameObject& last = *packs.back();
  EXPECT_FLOAT_EQ(last.transform().localPosition().y, 70.0f - 6 * 90.0f) << "the rows keep their places in the list";
  const ui::Panel& clip = *list.GetComponent<ui::Panel>();
  const auto inView = [&] { return clip.IsVisible(last.transform().position()); };
  ASSERT_FALSE(inView());

  // A tap where the hidden row would be buys nothing; a drag up over the rows scrolls them and buys
  // nothing either.
  SaveData::Data& data = *SaveData::LiveData();
  const int32_t diamonds = data.diamondPoint;
  game.Tap(*app::ScreenPointOf(last));
  const engine::Vector2 from = *app::ScreenPointOf(*packs[2]);
  game.session().inputs().Drag(game.session().frame() + 1, from, {from.x, from.y + 400}, 20);
  const ui::ScrollView& scroll = *list.GetComponent<ui::ScrollView>();
  ASSERT_TRUE(game.StepUntil(
      [&] { return inView() && !scroll.isDragging() && scroll.currentMomentum().sqrMagnitude() < 1; }, 300));
  game.Step(60);  // the spring back to the list's end
  ASSERT_TRUE(inView());
  EXPECT_EQ(data.diamondPoint, diamonds);
  EXPECT_GT(app::ScreenPointOf(last)->y, 0.0f) << "on the screen";

  const int32_t added = DiamondShop::diamondInfoList.back().num;
  ASSERT_TRUE(game.TapObject(*last.FindChild("BuyButton")));
  ASSERT_TRUE(game.StepUntil(ConfirmsThePurchaseSheet, 600));
  EXPECT_TRUE(game.StepUntil([&] { return data.diamondPoint == diamonds + added; }, 900));
}

}  // namespace
