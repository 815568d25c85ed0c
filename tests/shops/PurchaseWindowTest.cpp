// What the purchase window and its not-enough dialog show, the free-play rows they keep up to
// date, and the purchase log's coin type and skill purchase.

#include <gtest/gtest.h>

#include <string>

#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "map/StageSelectManager.h"
#include "minigames/GachaTest.h"
#include "playerdata/DiamondShop.h"
#include "shell/LocalizationCustom.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/shops/ShopsFixture.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using ItemType = BuyDiamondButton::ItemType;
using Currency = BuyDiamondButton::CurrencyType;
using shopstest::ShopsTest;

// Expected texts are looked up by key in the same table the windows use, so the checks don't
// depend on the wording or the language.
std::string Normal(const char* key) { return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal); }

// The component sits on its own child object, so hiding one widget doesn't hide its siblings. The
// tests rely on this when they check activeSelf on each one.
template <class T>
T* Child(engine::GameObject* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// Here the window has its labels, sprites and buttons, so what it shows can be read back. No
// not-enough dialog is connected to it; the test for that dialog builds its own.
class PurchaseWindowTest : public ShopsTest {
 protected:
  void SetUp() override {
    Start();
    auto* root = engine::GameObject::Create("BuyDiamondWindow");
    window = root->AddComponent<BuyDiamondWindow>();
    window->window = root->AddComponent<MessageWindow>();
    window->title = Child<ui::Label>(root, "Title");
    window->text = Child<ui::Label>(root, "Text");
    window->text2 = Child<ui::Label>(root, "Question");
    window->diamondText = Child<ui::Label>(root, "Price");
    window->currencySprite = Child<ui::Sprite>(root, "Currency");
    window->itemSprite = Child<ui::Sprite>(root, "Icon");
    window->freeSprite = engine::GameObject::Create("Free", root);
    window->yesButton = engine::GameObject::Create("Yes", root);
    // The button starts off centre so that the two layouts can be told apart: x is 0 when the
    // button stands alone and 60 when it is in its original place.
    window->yesButton->transform().SetLocalPosition({60, -120, 0});
    window->stageFreeButton = engine::GameObject::Create("StageFree", root);
    window->strokeFreeButton = engine::GameObject::Create("StrokeFree", root);
    window->lifeImageObj = engine::GameObject::Create("LifeImage", root);
    window->saleAnime = engine::GameObject::Create("Sale", root);
    // The step runs while stageFreeLabel is still unset, so this frame has no shown label that
    // would lead it to rewrite the free-play row.
    Step();
  }

  BuyDiamondButton& Button(ItemType type) {
    auto* button = engine::GameObject::Create("BuyButton")->AddComponent<BuyDiamondButton>();
    button->itemType = type;
    button->buyDiamondWindow = window;
    return *button;
  }

  BuyDiamondWindow* window = nullptr;
};

TEST_F(PurchaseWindowTest, OpenShowsTheRowAndMovesTheYesButton) {
  Button(ItemType::Bomb).OnClick();
  EXPECT_EQ(window->title->text(), Normal("497"));
  EXPECT_EQ(window->text->text(), Normal("498"));
  EXPECT_EQ(window->text2->text(), Normal("650"));
  EXPECT_EQ(window->diamondText->text(), "x15");
  EXPECT_EQ(window->currencySprite->spriteName(), "diamond");
  EXPECT_EQ(window->itemSprite->spriteName(), "block_16_1");
  EXPECT_FALSE(window->freeSprite->activeSelf());
  EXPECT_TRUE(window->diamondText->gameObject()->activeSelf());
  EXPECT_TRUE(window->yesButton->activeSelf());
  // Centring changes x alone and keeps y at -120. The starting position is kept in
  // yesButtonPosDefault, because otherwise a later opening could not put the button back.
  EXPECT_EQ(window->yesButton->transform().localPosition(), (engine::Vector3{0, -120, 0}));
  EXPECT_EQ(window->yesButtonPosDefault, (engine::Vector3{60, -120, 0}));
  EXPECT_FALSE(window->lifeImageObj->activeSelf());
  EXPECT_FALSE(window->saleAnime->activeSelf());

  // A free piece shows the free mark instead of the price.
  Button(ItemType::Bowl1).OnClick();
  EXPECT_TRUE(window->freeSprite->activeSelf());
  EXPECT_FALSE(window->diamondText->gameObject()->activeSelf());
  // The currency icon follows the row even when the piece is free and the price label is hidden.
  EXPECT_EQ(window->currencySprite->spriteName(), "coin");
}

TEST_F(PurchaseWindowTest, FreePlayOfferHidesTheYesButton) {
  BuyDiamondButton& button = Button(ItemType::LifeUp);
  button.stageFreeFlag = true;
  button.OnClick();
  EXPECT_TRUE(window->stageFreeButton->activeSelf());
  EXPECT_FALSE(window->strokeFreeButton->activeSelf());
  EXPECT_FALSE(window->yesButton->activeSelf());
  // With an offer on show the hidden yes button is at its default place, x = 60, not in the
  // centre.
  EXPECT_EQ(window->yesButton->transform().localPosition(), (engine::Vector3{60, -120, 0}));

  // No offer while a free-play period runs.
  data().stageFreeTimer = 10;
  // The window works out the offer at each click, so the running timer takes effect once the
  // button is clicked again, with no need for a new button.
  button.OnClick();
  EXPECT_FALSE(window->stageFreeButton->activeSelf());
  EXPECT_TRUE(window->yesButton->activeSelf());

  // Both offers at once: neither free button, and no yes button either.
  data().stageFreeTimer = 0;
  // stageFreeFlag is still true from the start of the test, so the button now carries both offers.
  button.strokeFreeFlag = true;
  button.OnClick();
  EXPECT_FALSE(window->stageFreeButton->activeSelf());
  EXPECT_FALSE(window->strokeFreeButton->activeSelf());
  EXPECT_FALSE(window->yesButton->activeSelf());
}

TEST_F(PurchaseWindowTest, ShownFreePlayLabelWritesTheRemoteSettingsIntoTheRow) {
  engine::Prefs::SetInt("FreeStagePriceKey", 45);
  engine::Prefs::SetInt("FreeStageTimeKey", 1800);
  engine::Prefs::SetInt("FreeStagePriceTypeDiamondKey", 1);  // stored inverted: coins
  // The label is attached after the settings are stored, so the next step is the first one that
  // can copy them into the row.
  window->stageFreeLabel = Child<ui::Label>(window->gameObject(), "StageFreeLabel");
  Step();
  // The setting is in seconds and the label shows minutes: 1800 / 60 = 30. The row keeps the
  // seconds, as addNum below shows.
  EXPECT_EQ(window->stageFreeLabel->text(), Normal("267") + "30" + Normal("269"));
  // Row gives access to the table entry itself, which is shared by every button of this type. What
  // the window writes there changes the price they charge.
  const BuyDiamondButton::Item& row = *BuyDiamondButton::Row(ItemType::StageFree);
  EXPECT_EQ(row.itemPrice, 45);
  EXPECT_EQ(row.currency, Currency::Coin);
  EXPECT_EQ(row.addNum, 1800);

  // A hidden label leaves the row alone.
  engine::Prefs::SetInt("FreeStagePriceKey", 60);
  window->stageFreeLabel->gameObject()->SetActive(false);
  Step();
  // The stored price is now 60, but the row still has 45 from the last frame in which the label
  // was shown. The copying depends on the label being active, not just on its being set.
  EXPECT_EQ(BuyDiamondButton::GetPrice(ItemType::StageFree), 45);
}

TEST_F(PurchaseWindowTest, NotEnoughDialogFollowsItsCurrency) {
  auto* root = engine::GameObject::Create("BuyCheckWindow");
  auto* check = root->AddComponent<BuyCheckWindow>();
  check->sprite = Child<ui::Sprite>(root, "Icon");
  check->label = Child<ui::Label>(root, "Label");
  check->yesButton = engine::GameObject::Create("Yes", root);
  // Both y and z are away from zero, so the checks below show that moving the button changes x
  // alone: to -105 for coins and to 0 for diamonds.
  check->yesButton->transform().SetLocalPosition({30, -50, 2});
  check->labelObj = engine::GameObject::Create("LabelObj", root);
  check->collectButton = engine::GameObject::Create("Collect", root);
  check->stageSelectButton = engine::GameObject::Create("ToMap", root);
  check->SetCurrencyType(Currency::Coin);
  EXPECT_EQ(check->sprite->spriteName(), "coin");
  // The sentence is put together from three texts, with the currency's part in the middle.
  EXPECT_EQ(check->label->text(), Normal("645") + Normal("85") + Normal("646"));
  EXPECT_TRUE(check->collectButton->activeSelf());
  EXPECT_FALSE(check->labelObj->activeSelf());
  EXPECT_EQ(check->yesButton->transform().localPosition(), (engine::Vector3{-105, -50, 2}));
  EXPECT_FALSE(check->stageSelectButton->activeSelf());  // only in the cage
  // The same dialog is switched over from coins, so everything the coin layout showed or moved has
  // to be undone. A branch that sets just its own widgets would leave the collect button visible.
  check->SetCurrencyType(Currency::Diamond);
  EXPECT_EQ(check->sprite->spriteName(), "diamond");
  EXPECT_FALSE(check->collectButton->activeSelf());
  EXPECT_TRUE(check->labelObj->activeSelf());
  EXPECT_EQ(check->yesButton->transform().localPosition(), (engine::Vector3{0, -50, 2}));

  check->TapStageSelect();
  // The tap leaves its request in a static flag, which outlives this dialog and can be read after
  // the scene has changed.
  EXPECT_TRUE(StageSelectManager::ReadyWindowStartOpen);
}

TEST_F(PurchaseWindowTest, VideoAndTicketPaymentsAreLoggedWithCoinTypeOne) {
  BuyDiamondButton& button = Button(ItemType::TrainingStamina);
  // The flag stands for a stamina purchase paid by video. The first grant uses it up and logs coin
  // type 1; the second finds it cleared and logs 0, although both calls are the same.
  DiamondShop::SetHeartTypeItemGetFlag(DiamondShop::HeartType::Stamina, true);
  // One request at a time, so that the server records them in order.
  button.BuySccessItem(ItemType::TrainingStamina);
  EXPECT_FALSE(DiamondShop::GetHeartTypeItemGetFlag(DiamondShop::HeartType::Stamina));
  EXPECT_TRUE(TrainingLevelManager::Video);
  ASSERT_TRUE(WaitForUserItemsLogs(1));
  button.BuySccessItem(ItemType::TrainingStamina);
  ASSERT_TRUE(WaitForUserItemsLogs(2));
  // A draw takes its coin type from a different static flag, so the stamina flag cleared above has
  // no effect on it.
  GachaTest::TicketUseCollection = true;
  // The item type passed in decides what is granted and logged, not the button's own type, which
  // is still TrainingStamina.
  button.BuySccessItem(ItemType::CollectionGacha);
  ASSERT_TRUE(WaitForUserItemsLogs(3));
  const auto logs = UserItemsLogs();
  EXPECT_EQ(logs[0].Field("item_category"), "72");
  EXPECT_EQ(logs[0].Field("coin_type"), "1");
  EXPECT_EQ(logs[1].Field("coin_type"), "0");
  EXPECT_EQ(logs[2].Field("item_category"), "74");
  EXPECT_EQ(logs[2].Field("item_id"), "4");  // paid in coins
  EXPECT_EQ(logs[2].Field("coin_type"), "1");
  EXPECT_EQ(logs[2].Field("user_state03"), "-1");  // nothing is counted for a draw
}

TEST_F(PurchaseWindowTest, SkillCoolDownPurchaseLogsAndClearsTheCoolDown) {
  data().diamondPoint = 40;
  // A cool-down is found by the animal's item number and copy number together. The 16 and 2 here
  // must match item_id and state03 of the hamster below, or the purchase would clear nothing.
  save->skillCoolTimeCatList.push_back({16, 2, 754.6f});
  Mst_Skill skill;
  skill.id = 4;
  skill.time = 30;
  Tbl_User_Item hamster;
  hamster.item_id = 16;
  hamster.state03 = 2;
  BuyDiamondButton& button = Button(ItemType::Skill);
  // This is called as if the price had already been taken, so the 40 diamonds are the balance
  // after it. The log gets the earlier balance by adding the price back: 40 + 10 = 50.
  button.BuySuccessSkill(skill, hamster, 0, true, 0);
  EXPECT_FLOAT_EQ(save->GetSkillCoolTime(16, 2), 0.0f);
  ASSERT_TRUE(WaitForUserItemsLogs(1));
  const auto entry = UserItemsLogs().back();
  EXPECT_EQ(entry.Field("item_category"), "37");
  EXPECT_EQ(entry.Field("item_id"), "0");
  EXPECT_EQ(entry.Field("user_state01"), "4");
  // The remaining cool-down is cut to whole seconds, 754.6 to 754, and has to be read before it is
  // cleared. The skill's full time is given in minutes and logged in seconds: 30 * 60 = 1800.
  EXPECT_EQ(entry.Field("user_state02"), "754");
  EXPECT_EQ(entry.Field("user_state03"), "1800");
  EXPECT_EQ(entry.Field("coin_usage"), "10");
  EXPECT_EQ(entry.Field("coin_before"), "50");
  EXPECT_EQ(entry.Field("coin_after"), "40");
}

}  // namespace
