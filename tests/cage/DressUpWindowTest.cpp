// The dress-up window in the playground, through its buttons: the picker of owned dressable
// kinds, wearing and taking off items, the capacity and its purchase, the new marks, and the
// dress-up tutorial from its start to its stored end.

#include <gtest/gtest.h>

#include <string>

#include "cage/DressUpHamster.h"
#include "cage/DressUpItem.h"
#include "cage/DressUpWindow.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/DiamondShop.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Button.h"

namespace cagetest {
namespace {

using T = DressUp::Type;

// OpenPlayground prepares the save data, loads the cage as the playground and opens the dress
// window through its button. After that the tests tap tabs and items and compare three places that
// must agree: the stored counts, the window's own model and the models in the cage. Item numbers
// and kinds count from 1 in the helpers and are turned into list positions there.
class DressUpWindowTest : public CageSceneTest {
 protected:
  // The player owns kinds 1 and 2 and some dress items; the scene runs as the playground.
  void OpenPlayground(int32_t capacity = 3) {
    StartGame();
    AddHamster(1, 0, -1);
    AddHamster(2, 0, -1);
    // The place in the list is the item number less one, so the third place holds two of item 3
    // and the fifth holds one of item 5.
    save->SetDressList(0, {0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // head items 3 and 5
    // SetDressList changes only the loaded data and SaveDressList stores it.
    save->SaveDressList(0);
    save->SetDressList(1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // clothes item 2
    save->SaveDressList(1);
    data().dressCapacity = capacity;
    data().playgroundCatCapacityCurrent = 2;
    save->SetDressHamsterActive(2, true);  // both models play
    data().diamondPoint = 50;
    CageManager::DressUpScene = true;
    OpenCage();
    Click("UI Root/PlaygroundButtons/DressWindowButton");
    Frames(30);
    ASSERT_TRUE(Window().gameObject()->activeInHierarchy());
  }
  void Click(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<ui::Button>()->OnClick();
    // Handlers may leave part of their work to the following frames, so the helper runs two before
    // the test reads anything.
    Frames(2);
  }
  void ClickOn(engine::GameObject* go) {
    go->GetComponent<ui::Button>()->OnClick();
    Frames(2);
  }
  DressUpWindow& Window() { return *cage->dressWindow; }
  DressUpItem& Item(int32_t itemNo) { return *Window().dressUpItemList[static_cast<size_t>(itemNo - 1)]; }
  // The tabs are named by the number of their type, so the enum values and the object names have
  // to stay in step.
  void Tab(T type) { ClickOn(Window().gameObject()->FindChild("Tab" + std::to_string(static_cast<int>(type)))); }
  void TapItem(int32_t itemNo) { ClickOn(Item(itemNo).gameObject()); }
  HamsterAnimation& Model(int32_t kind) { return *cage->hamsterAnimationList[static_cast<size_t>(kind - 1)]; }
  std::string Picture(HamsterAnimation& model, const std::string& part) {
    return model.gameObject()->FindChild("Scale/Dress_" + part)->GetComponent<ui::Sprite>()->spriteName();
  }
  bool PurchaseOpen() { return engine::FindObjectOfType<BuyDiamondWindow>()->window->openFlag(); }
};

// Items fill the grid column by column: item 2 sits below item 1, and item 16, at place 15, lands
// in column 15 / 2 = 7 and the second row. Wearing an item turns its count negative. Choosing
// another of the same type turns the first one back, so item 3 goes from 2 to -2 and to 2 again
// while item 5 goes from 1 to -1.
TEST_F(DressUpWindowTest, WearingAnItemSwapsTheTypesItemSavesAndDressesTheCagesModel) {
  OpenPlayground();
  ASSERT_EQ(Window().dressUpItemList.size(), 16u);
  // 8 columns of two rows, 65 apart.
  const engine::Vector3 first = Item(1).transform().localPosition();
  EXPECT_FLOAT_EQ(Item(2).transform().localPosition().y - first.y, -65);
  EXPECT_FLOAT_EQ(Item(16).transform().localPosition().x - first.x, 7 * 65);
  EXPECT_TRUE(Item(1).itemSprite->gameObject()->activeSelf()) << "not owned: the unknown picture";
  EXPECT_EQ(Item(3).itemNumLabel->text(), "x2");
  EXPECT_EQ(Item(1).itemNumLabel->text(), "");

  TapItem(1);  // not owned: nothing
  EXPECT_EQ(save->GetUseDress(0), 0);
  TapItem(3);
  EXPECT_EQ(save->GetDress(0, 3), -2);
  EXPECT_TRUE(Item(3).checkSprite->gameObject()->activeSelf());
  TapItem(5);
  EXPECT_EQ(save->GetDress(0, 3), 2);
  EXPECT_EQ(save->GetDress(0, 5), -1);
  Frames(1);
  EXPECT_EQ(Picture(Model(1), "head_1_1"), "head_5_1") << "the cage's model of the kind is redressed";
  EXPECT_EQ(Picture(Model(2), "head_1_1"), "") << "the other kind wears its own";
  EXPECT_EQ(Picture(*Window().hamsterAnimation, "head_1_1"), "head_5_1");
  TapItem(5);  // worn: taken off
  EXPECT_EQ(save->GetDress(0, 5), 1);
  // Something has to be worn again before the restart, so that the minus sign can be seen to
  // survive it.
  TapItem(3);

  Restart();  // what is worn was saved with the tap
  EXPECT_EQ(save->GetDress(0, 3), -2);
}

// The capacity counts the types worn at once, not the items. With one slot taken by a head item,
// clothes need a second slot, while another head item reuses the one already taken.
TEST_F(DressUpWindowTest, ACapacityOfOneOffersItsPurchaseForASecondTypeAndSwapsWithinAType) {
  OpenPlayground(1);
  EXPECT_TRUE(Window().dressCapacityPlusButton->gameObject()->activeSelf());
  TapItem(3);
  EXPECT_EQ(Window().dressCapacityLabel->text(), "1/1");
  Tab(T::clothes);
  // The filter of the open tab is raised to 0.4 and the others are cleared.
  EXPECT_FLOAT_EQ(Window().tabFilterList[1]->alpha(), 0.4f);
  EXPECT_FLOAT_EQ(Window().tabFilterList[0]->alpha(), 0.0f);
  TapItem(2);
  EXPECT_TRUE(PurchaseOpen()) << "a second type needs one more slot";
  // The tap that opened the purchase wears nothing, and the purchase does not do so afterwards
  // either: the item has to be tapped again below.
  EXPECT_EQ(save->GetDress(1, 2), 1);
  EXPECT_EQ(engine::FindObjectOfType<BuyDiamondWindow>()->itemPrise, DiamondShop::DressCapacityPrice.Get());
  Click("UI Root/BuyDiamondWindow/YesButton");
  Frames(30);
  EXPECT_EQ(data().dressCapacity, 2);
  EXPECT_EQ(data().diamondPoint, 50 - DiamondShop::DressCapacityPrice.Get());
  TapItem(2);
  EXPECT_EQ(save->GetDress(1, 2), -1);
  Tab(T::head);
  TapItem(5);  // same type: swapped without asking
  EXPECT_EQ(save->GetDress(0, 5), -1);
  EXPECT_EQ(save->GetDress(0, 3), 2);
}

// What is owned is shared by both kinds, but what is worn is kept apart. Kind 1 uses the minus
// sign in the dress lists. Kind 2 has three item numbers of its own for head, clothes and face, so
// {3, 0, 0} is head item 3 alone. Both can wear the same item at once.
TEST_F(DressUpWindowTest, TheSecondKindWearsWhatTheFirstOwnsAndThePickerKeepsItsPlace) {
  OpenPlayground();
  ASSERT_EQ(Window().dressUpHamsterList.size(), 2u);
  DressUpHamster& second = *Window().dressUpHamsterList[1];
  EXPECT_EQ(second.catNo, 2);
  EXPECT_FLOAT_EQ(second.transform().localPosition().x - Window().dressUpHamsterBase->transform().localPosition().x,
                  77);
  TapItem(3);  // kind 1 wears head item 3
  ClickOn(second.gameObject());
  EXPECT_EQ(Window().hamsterAnimation->catNo, 2);
  EXPECT_EQ(Window().bodySprite->spriteName(), "chara_2_body_10");
  EXPECT_FALSE(Item(3).checkSprite->gameObject()->activeSelf()) << "worn by kind 1, not by kind 2";
  TapItem(3);
  EXPECT_EQ(save->GetDressHamsterDress(2), (std::vector<int32_t>{3, 0, 0}));
  EXPECT_EQ(save->GetDress(0, 3), -2) << "kind 1 still wears it";
  Frames(1);
  EXPECT_EQ(Picture(Model(2), "head_1_1"), "head_3_1") << "the cage's model of kind 2 is redressed";
}

// The counts seen last are kept per type as one string joined by underscores. It holds 0 for item
// 5 where the player now has 1, so that item is new; item 3 has 2 in both, and item 1 is not owned
// at all.
TEST_F(DressUpWindowTest, ItemsObtainedSinceTheTabWasLastSeenAreMarkedNewUntilSeen) {
  // This has to be stored before the window opens, because the marks come from comparing it with
  // the current counts.
  engine::Prefs::SetString(DressUpWindow::OldDressUpHeadKey, "0_0_2_0_0_0_0_0_0_0_0_0_0_0_0_0");
  OpenPlayground();
  EXPECT_TRUE(Item(5).newSprite->gameObject()->activeSelf());
  EXPECT_FALSE(Item(3).newSprite->gameObject()->activeSelf());
  EXPECT_FALSE(Item(1).newSprite->gameObject()->activeSelf());
  TapItem(5);
  EXPECT_FALSE(Item(5).newSprite->gameObject()->activeSelf());
  // Tapping an item stores the whole current string, including the minus sign of the item just put
  // on.
  EXPECT_EQ(engine::Prefs::GetString(DressUpWindow::OldDressUpHeadKey), *data().headDress);
  // The clothes tab has never been stored: nothing of it is new; closing stores the open tab.
  Tab(T::clothes);
  EXPECT_FALSE(Item(2).newSprite->gameObject()->activeSelf());
  Click("UI Root/DressWindow/CloseButton");
  EXPECT_EQ(engine::Prefs::GetString(DressUpWindow::OldDressUpClothesKey), *data().clothesDress);
}

// The preference and the unlock level are set before any scene is opened, because the cage decides
// while loading whether the tutorial starts.
class DressTutorialTest : public DressUpWindowTest {
 protected:
  void SetUp() override {
    CageSceneTest::SetUp();
    engine::Prefs::SetInt(CageManager::CatTutorialFlagKey, 1);
    DiamondShop::DressUpUnlockLevel.Set(1);
  }
  engine::Vector3 FingerAt() { return cage->dressFinger->transform().localPosition(); }
};

// Two states are followed here. The stored flag is 0 while the tutorial waits and turns to -1 as
// soon as the asked item is chosen. DressTutorialFinishFlag is true while the tutorial is running,
// despite its name, and falls to false only when the window is closed.
TEST_F(DressTutorialTest, TheTutorialLeadsToTheAskedItemAndEndsWhenItIsChosen) {
  OpenPlayground();
  ASSERT_TRUE(CageManager::DressTutorialFinishFlag);
  // The asked item counts from 0, so 2 is the item that the helpers call 3.
  cage->dressUpItemNo = 2;  // head item 3
  Frames(1);
  // The finger becomes a child of the item, so its position is measured from there. After the
  // choice it is moved to fixed places instead.
  EXPECT_EQ(cage->dressFinger->transform().parent(), &Item(3).transform());
  EXPECT_TRUE(cage->dressTutorialMessage->activeInHierarchy());
  EXPECT_EQ(cage->dressTutorialLabel->text(), LocalizationCustom::Get("659", LocalizationCustom::LocalizeType::Normal));
  TapItem(5);  // another item: the tutorial waits
  EXPECT_EQ(CageManager::DressUpTutorialFlag(), 0);
  TapItem(3);
  EXPECT_EQ(CageManager::DressUpTutorialFlag(), -1);
  EXPECT_EQ(FingerAt(), (engine::Vector3{207, 160, 0}));
  EXPECT_EQ(cage->dressTutorialLabel->text(), LocalizationCustom::Get("665", LocalizationCustom::LocalizeType::Normal));
  Click("UI Root/DressWindow/CloseButton");
  EXPECT_EQ(FingerAt(), (engine::Vector3{42, -208, 0}));
  EXPECT_FALSE(CageManager::DressTutorialFinishFlag);
}

// An unlock level of 99 keeps the tutorial from starting but leaves its flag at 0, so it can still
// come later. With the level met and a dress already worn, the flag goes straight to -1 and the
// tutorial never runs.
TEST_F(DressTutorialTest, AWornGachaDressFinishesItAtOnceAndALowCageLevelKeepsItWaiting) {
  StartGame();
  DiamondShop::DressUpUnlockLevel.Set(99);
  OpenCage();
  EXPECT_FALSE(CageManager::DressTutorialFinishFlag);
  EXPECT_EQ(CageManager::DressUpTutorialFlag(), 0);

  DiamondShop::DressUpUnlockLevel.Set(1);
  data().gachaFree = 1;
  save->SetDressList(0, std::vector<int32_t>(16, 0));
  // Clothes item 2 is the only dress owned, and the minus sign marks it as worn. The other two
  // lists are emptied so that nothing else can decide the outcome.
  save->SetDressList(1, {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  save->SetDressList(2, std::vector<int32_t>(16, 0));
  // The start is called by hand because the cage is already open and made its own check under the
  // level of 99.
  cage->InitDressUpTutorial();
  EXPECT_EQ(CageManager::DressUpTutorialFlag(), -1);
  EXPECT_FALSE(CageManager::DressTutorialFinishFlag);
  Frames(2);
  EXPECT_FALSE(cage->dressFinger->activeSelf());
}

}  // namespace
}  // namespace cagetest
