// The cage's furniture shop through the player's taps: the bed tab's order lock, a bed bought
// with coins, placed in the cage by its use button and shown there; the hamster tab's level
// locks; the bowl placed in place of the one standing; a wish opening the shop at its tab.

#include <gtest/gtest.h>

#include "cage/BedManager.h"
#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/Header.h"
#include "shell/SceneManager2.h"
#include "shops/FeelingCheckWindow.h"
#include "shops/ShopItem.h"
#include "shops/ShopWindow.h"
#include "shops/TabItem.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"

namespace {

using ShopCategory = shops::Category;
using ShopItemType = shops::ItemType;
constexpr int32_t kBed = static_cast<int32_t>(ORMAccess::CategoryType::Bed);
constexpr int32_t kBowl = static_cast<int32_t>(ORMAccess::CategoryType::Bowl);

class ShopWindowScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    ASSERT_TRUE(game.TapObject("TouchToStart"));
    game.StepUntil([&] { return game.ActiveScene() != "Title"; });
    ASSERT_TRUE(game.RunUntilSceneSettled());
    save = SaveData::instance.get();
    ASSERT_NE(save, nullptr);
    save->data.userName = "Hamu";
    engine::Prefs::SetInt("HelpFlagKey", 1);  // the cage help of a first visit has been read
    save->data.cageStartFlag = true;
    save->data.coinNum = 5000;
    access = save->SaveDatabase();
    ASSERT_NE(access, nullptr);
  }

  // The cage of a player who has read its help, with the day's login bonus closed.
  void OpenCage() {
    engine::Prefs::SetInt("HelpFlagKey", 1);
    SceneManager2::Load("Cage");
    ASSERT_TRUE(game.RunUntilScene("Cage"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
    cage = engine::FindObjectOfType<CageManager>();
    ASSERT_NE(cage, nullptr);
    shop = cage->furniturShopWindow->GetComponent<ShopWindow>();
    ASSERT_NE(shop, nullptr);
  }

  void OpenShop() {
    ASSERT_TRUE(game.TapObject("UI Root/Header/FurnitureShopButton"));
    ASSERT_TRUE(game.StepUntil([&] { return shop->create && shop->gameObject()->activeInHierarchy(); }, 120));
    game.Step(40);  // the opening tween
  }

  // Taps a tab among the strip's first ones; the others are scrolled to as a wish does.
  void TapTab(ShopCategory category) {
    for (size_t i = 0; i < shop->tabItemList.size(); ++i) {
      if (shop->tabItemList[i]->category != category) continue;
      if (i >= 1 && i < 4) {
        ASSERT_TRUE(game.TapObject(*shop->tabItemList[i]->gameObject()));
      } else {
        shop->SetTabOpen(category, true);
      }
      game.Step(2);
      return;
    }
    FAIL() << "no tab " << static_cast<int32_t>(category);
  }

  ShopItem& Row(size_t index) { return *shop->shopItemList.at(index); }

  void Own(int32_t category, int32_t item, int32_t useFlag) {
    access->InsertDataItem(category, item, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, useFlag);
  }

  testsupport::GameRun game;
  SaveData* save = nullptr;
  ORMAccess* access = nullptr;
  CageManager* cage = nullptr;
  ShopWindow* shop = nullptr;
};

TEST_F(ShopWindowScene, OnlyTheFirstBedNotOwnedIsBuyableAndABoughtBedIsPlacedAndShown) {
  for (int32_t bed = 1; bed <= 2; ++bed) {
    if (!access->GetDataItemOne(kBed, bed, 0)) Own(kBed, bed, bed == 1 ? 0 : -1);
  }
  ASSERT_NO_FATAL_FAILURE(OpenCage());
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  TapTab(ShopCategory::Bed);
  ASSERT_EQ(shop->baseCategory, ShopCategory::Bed);
  ASSERT_EQ(shop->shopItemList.size(), 22u);
  EXPECT_TRUE(Row(0).haveFlag);
  EXPECT_TRUE(Row(0).useFlag);
  EXPECT_TRUE(Row(1).haveFlag);
  EXPECT_FALSE(Row(1).useFlag);
  EXPECT_FALSE(Row(2).haveFlag);
  EXPECT_FALSE(Row(2).lockFlag);
  for (size_t i = 3; i < 22; ++i) EXPECT_TRUE(Row(i).lockFlag) << "Bed" << i + 1;
  game.Step(1);
  EXPECT_TRUE(Row(2).buyDiamondButton->gameObject()->activeSelf());
  EXPECT_FALSE(Row(3).buyDiamondButton->gameObject()->activeSelf());
  EXPECT_EQ(Row(3).gradeLabel->text().find('3') != std::string::npos, true) << Row(3).gradeLabel->text();

  // Bed3 bought through its buy button and the purchase window.
  const int32_t coins = save->data.coinNum;
  ASSERT_TRUE(game.TapObject(*Row(2).buyDiamondButton->gameObject()));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/YesButton"));
  game.Step(40);
  EXPECT_EQ(save->data.coinNum, coins - BuyDiamondButton::GetPrice(ShopItemType::Bed3));
  ASSERT_TRUE(access->GetDataItemOne(kBed, 3, 0));
  EXPECT_TRUE(Row(2).haveFlag);
  EXPECT_FALSE(Row(3).lockFlag);
  EXPECT_TRUE(Row(4).lockFlag);

  // The purchase's notice stands over the shop until its OK closes it.
  ASSERT_TRUE(game.TapObject("UI Root/FurnitureBuySuccessWindow/Panel/OkButton"));
  game.Step(40);
  // Its use button puts it in the cage in place of Bed1, and the cage shows it.
  game.Step(1);
  ASSERT_TRUE(Row(2).useButton->activeSelf());
  ASSERT_TRUE(game.TapObject(*Row(2).useButton));
  game.Step(2);
  EXPECT_EQ(access->GetDataItemOne(kBed, 3, 0)->use_flag, 0);
  EXPECT_EQ(access->GetDataItemOne(kBed, 1, 0)->use_flag, -1);
  EXPECT_EQ(cage->bed->itemNo, 3);
  EXPECT_TRUE(Row(2).useFlag);
  EXPECT_FALSE(Row(0).useFlag);
}

TEST_F(ShopWindowScene, BowlsReplaceEachOtherDecorationsStandTogetherAndAFloorStays) {
  if (!access->GetDataItemOne(kBowl, 1, 0)) Own(kBowl, 1, 0);
  Own(kBowl, 2, -1);
  if (!access->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Ground), 1, 0)) {
    Own(static_cast<int32_t>(ORMAccess::CategoryType::Ground), 1, 0);
  }
  Own(static_cast<int32_t>(ORMAccess::CategoryType::Decoration), 1, 0);
  Own(static_cast<int32_t>(ORMAccess::CategoryType::Decoration), 2, -1);
  ASSERT_NO_FATAL_FAILURE(OpenCage());
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  TapTab(ShopCategory::Bowl);
  const std::optional<Tbl_User_Item> before = access->GetDataItemOne(kBowl, 1, 0);
  ASSERT_TRUE(before && before->use_flag == 0);
  Row(1).Click();
  EXPECT_EQ(access->GetDataItemOne(kBowl, 1, 0)->use_flag, -1);
  EXPECT_EQ(access->GetDataItemOne(kBowl, 2, 0)->use_flag, 0);
  Row(1).Click();  // a placed bowl can be taken out
  EXPECT_EQ(access->GetDataItemOne(kBowl, 2, 0)->use_flag, -1);

  TapTab(ShopCategory::Decoration);
  ASSERT_EQ(shop->shopItemList.size(), 32u);
  for (size_t i = 2; i < 32; ++i) EXPECT_FALSE(Row(i).lockFlag);
  Row(1).Click();
  constexpr int32_t kDecoration = static_cast<int32_t>(ORMAccess::CategoryType::Decoration);
  EXPECT_EQ(access->GetDataItemOne(kDecoration, 1, 0)->use_flag, 0);
  EXPECT_EQ(access->GetDataItemOne(kDecoration, 2, 0)->use_flag, 0);

  TapTab(ShopCategory::Ground);
  constexpr int32_t kGround = static_cast<int32_t>(ORMAccess::CategoryType::Ground);
  const std::optional<Tbl_User_Item> floor = access->GetDataItemOne(kGround, 1, 0);
  ASSERT_TRUE(floor && floor->use_flag == 0);
  Row(0).Click();
  EXPECT_EQ(access->GetDataItemOne(kGround, 1, 0)->use_flag, 0);
  // Seven rows after 32: the surplus rows hide, and come back with the decorations.
  EXPECT_EQ(shop->shopItemList.size(), 32u);
  EXPECT_FALSE(Row(12).gameObject()->activeSelf());
  EXPECT_TRUE(engine::Prefs::HasKey("FurnitureShopTabKey43"));
  EXPECT_EQ(engine::Prefs::GetInt("FurnitureShopTabKey43", -1), 0);
}

// The item shop's rows sell puzzle items: no row shows a grade.
TEST_F(ShopWindowScene, TheItemShopsRowsShowNoGrade) {
  ASSERT_NO_FATAL_FAILURE(OpenCage());
  ShopWindow& items = *Header::instance->shopWindow->GetComponent<ShopWindow>();
  ASSERT_TRUE(game.TapObject("UI Root/Header/ShopButton"));
  ASSERT_TRUE(game.StepUntil([&] { return items.create && items.gameObject()->activeInHierarchy(); }, 120));
  game.Step(2);
  size_t shown = 0;
  for (ShopItem* row : items.shopItemList) {
    if (!row->gameObject()->activeSelf()) continue;
    ++shown;
    EXPECT_FALSE(row->gradeLabel->gameObject()->activeSelf()) << static_cast<int32_t>(row->itemType);
  }
  EXPECT_GT(shown, 0u);
}

TEST_F(ShopWindowScene, HamstersAreLockedByTheirLevelsWhateverTheOrder) {
  save->data.level = 12;
  Own(static_cast<int32_t>(ORMAccess::CategoryType::Cat), 1, -1);
  ASSERT_NO_FATAL_FAILURE(OpenCage());
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  TapTab(ShopCategory::Cat);
  ASSERT_EQ(shop->shopItemList.size(), 22u) << "the bed tab was shown first";
  EXPECT_FALSE(Row(11).gameObject()->activeSelf()) << "the rows beyond the tab hide";
  game.Step(1);
  // Cat1 wants level 10, Cat2 cage level 10, Cat3 level 15, Cat5 level 20.
  EXPECT_FALSE(Row(0).lockFlag);
  EXPECT_TRUE(Row(0).buyDiamondButton->gameObject()->activeSelf());
  EXPECT_TRUE(Row(1).lockFlag);
  EXPECT_NE(Row(1).gradeLabel->text().find("10"), std::string::npos);
  EXPECT_TRUE(Row(2).lockFlag);
  EXPECT_NE(Row(2).gradeLabel->text().find("15"), std::string::npos);
  EXPECT_FALSE(Row(2).buyDiamondButton->gameObject()->activeSelf());
  EXPECT_TRUE(Row(4).lockFlag);
  // An unowned hamster does not lock the ones after it.
  save->data.level = 20;
  shop->CreateShopitemList();
  EXPECT_FALSE(Row(2).lockFlag);
  EXPECT_FALSE(Row(4).lockFlag);
}

TEST_F(ShopWindowScene, AWishShowsTheNoticeAndItsOkOpensTheShopAtTheWishedTab) {
  ASSERT_NO_FATAL_FAILURE(OpenCage());
  shop->SetTabOpen(ShopCategory::Pool, false);
  FeelingCheckWindow* notice = shop->feelingCheckWindow.get();
  ASSERT_NE(notice, nullptr);
  game.Step(40);
  EXPECT_TRUE(notice->messageWindow->openFlag());
  EXPECT_FALSE(shop->messageWindow->openFlag());
  ASSERT_TRUE(game.TapObject("UI Root/FeelingCheckWindow/Panel/OkButton"));
  game.Step(40);
  EXPECT_EQ(shop->baseCategory, ShopCategory::Pool);
  EXPECT_TRUE(shop->messageWindow->openFlag());
  EXPECT_EQ(CatManager::CheckHaveItemCount, 0);

  const ShopCategory shown = shop->baseCategory;
  shop->SetTabOpen(ShopCategory::ItemPack, true);  // no such tab: nothing changes
  EXPECT_EQ(shop->baseCategory, shown);
}

}  // namespace
