// The hammer and the rainbow of the item footer, used through taps on the footer's buttons and on
// the board of a running stage scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playerdata/DiamondShop.h"
#include "puzzle/board/BlockType.h"
#include "puzzle/stages/Score.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// Stage 9 after eight cleared stages: no lesson runs and the whole item footer shows.
constexpr int32_t kStage = 9;
// One identical row for each stage up to kStage. The score goal and star limits are set far above
// what a few broken blocks should earn.
const std::vector<StageRow> kItemStages(
    kStage, StageRow{.colors = 5, .moves = 20, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000});

// Starts every test inside the running stage with two hammers, two rainbows and 100 diamonds.
// Tests that need other amounts overwrite them after the stage is entered, so the buttons have to
// read the saved data at the moment of the tap.
class StageItemsTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp(kItemStages);
    data().hammerPoint = 2;
    data().rainbowPoint = 2;
    data().diamondPoint = 100;
    data().stageStars.assign(kStage - 1, 3);
    EnterStage(kStage);
  }

  // True once the swing is over and the hammer is disarmed. It is also true before anything is
  // armed, so tests first assert that the hammer is armed or swinging; otherwise a wait on it
  // could end at once.
  bool HammerDone() { return !stage().hammerAnimeFlag && !stage().useHammerFlag(); }
};

TEST_F(StageItemsTest, AnOwnedHammerArmedByItsButtonBreaksTheTouchedBlockAndIsLogged) {
  TapButton("HammerButton");
  ASSERT_TRUE(stage().useHammerFlag());
  EXPECT_TRUE(board().stopFlag);
  EXPECT_TRUE(stage().hammerCheckWindow->openFlag());
  const int32_t scoreBefore = stage().StageScore();
  const engine::Vector3 restScale = stage().hammerSprite->transform().localScale();

  TapScreen(CellOnScreen(4, 5));
  ASSERT_TRUE(stage().hammerAnimeFlag);
  EXPECT_EQ(stage().touchBlock.get(), board().Cell(4, 5));
  float largest = 0;
  // The scale is sampled on every frame because the peak is passed during the swing and the sprite
  // is back at its rest size by the end.
  ASSERT_TRUE(StepUntil(
      [&] {
        largest = std::max(largest, stage().hammerSprite->transform().localScale().x);
        return HammerDone();
      },
      600));
  // Three swells, doubling each time (each overshoots a little on its way).
  EXPECT_GE(largest, restScale.x * 8);
  // Three doublings give 2 * 2 * 2 = 8 times the rest size. The upper bound leaves room for the
  // overshoot but rules out a fourth doubling, which would give 16.
  EXPECT_LT(largest, restScale.x * 10);
  EXPECT_EQ(stage().hammerSprite->transform().localScale(), restScale);
  EXPECT_EQ(data().hammerPoint, 1);
  EXPECT_EQ(data().itemUseTotal, 1);
  // Both are stored with the use, so a kill mid-stage keeps them.
  ORMAccess& stored = *SaveData::instance->SaveDatabase();
  EXPECT_EQ(stored.GetDataInt(static_cast<int32_t>(SaveData::tbl_data_int_index::hammerPoint)).Data, 1);
  EXPECT_EQ(stored.GetDataInt(static_cast<int32_t>(SaveData::tbl_data_int_index::itemUseTotal)).Data, 1);
  EXPECT_FALSE(board().stopFlag);
  StepUntilRest();
  EXPECT_GT(stage().StageScore(), scoreBefore);  // the block was released as if matched

  // The record travels as a request, so frames have to run until it has been answered before it
  // can be read.
  ASSERT_TRUE(StepUntilAnswered([&] { return !Logs("/history/insertUserItems").empty(); }));
  const auto record = Logs("/history/insertUserItems").front();
  EXPECT_EQ(Field(record, "item_category"), "11");
  EXPECT_EQ(Field(record, "item_id"), "1");
  EXPECT_EQ(Field(record, "coin_type"), std::to_string(kStage));
  EXPECT_EQ(Field(record, "user_state01"), "20");
  // The hammer count before and after the use: 2, then 1.
  EXPECT_EQ(Field(record, "user_state02"), "2");
  EXPECT_EQ(Field(record, "user_state03"), "1");
}

TEST_F(StageItemsTest, AHammerBoughtOnUseIsPaidAtItsHit) {
  data().hammerPoint = 0;
  // Read from the shop's own price function, so the test follows a price change as long as the
  // cost stays within the 100 diamonds held.
  const int32_t cost = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::HammerOne);
  TapButton("HammerButton");
  ASSERT_TRUE(stage().useHammerFlag());
  EXPECT_EQ(data().diamondPoint, 100);  // nothing is taken while it is only armed
  TapScreen(CellOnScreen(2, 2));
  ASSERT_TRUE(StepUntil([&] { return HammerDone(); }, 600));
  EXPECT_EQ(data().diamondPoint, 100 - cost);
  EXPECT_EQ(data().hammerPoint, 0);  // one bought, one used
  ASSERT_TRUE(StepUntilAnswered([&] {
    // Searches all records instead of taking the first, so the order in which they were logged
    // does not matter. The bought hammer raises the count from 0 to 1 before the use takes it back
    // to 0, hence the states 1 and 0.
    for (const auto& entry : Logs("/history/insertUserItems")) {
      if (Field(entry, "user_state02") == "1" && Field(entry, "user_state03") == "0") return true;
    }
    return false;
  }));
}

TEST_F(StageItemsTest, AHammerThatCannotBePaidForAnyMoreHitsNothing) {
  data().hammerPoint = 0;
  TapButton("HammerButton");
  TapScreen(CellOnScreen(2, 2));
  ASSERT_TRUE(stage().hammerAnimeFlag);
  // Payment is taken at the hit, not at the tap, so emptying the purse during the swing makes it
  // fail. The hammer must still finish and disarm itself, or the wait below runs out.
  data().diamondPoint = 0;  // spent elsewhere before the hammer lands
  const int32_t scoreBefore = stage().StageScore();
  ASSERT_TRUE(StepUntil([&] { return HammerDone(); }, 600));
  StepUntilRest();
  EXPECT_EQ(data().hammerPoint, 0);
  EXPECT_EQ(data().itemUseTotal, 0);
  EXPECT_EQ(stage().StageScore(), scoreBefore);
}

TEST_F(StageItemsTest, WithoutHammersOrTheirPriceTheButtonOpensTheNotEnoughDialogAndPauses) {
  data().hammerPoint = 0;
  data().diamondPoint = 0;
  TapButton("HammerButton");
  EXPECT_FALSE(stage().useHammerFlag());
  EXPECT_TRUE(stage().buyCheckWindow->messageWindow->openFlag());
  EXPECT_TRUE(board().stopFlag);
  EXPECT_TRUE(stage().price->activeSelf());  // the price tag shows in place of the count
  EXPECT_FALSE(stage().restHammerText->gameObject()->activeSelf());

  // The dialog's shop button opens the store in front; closing the store and the dialog lets play go on.
  DiamondShop::MstProductJson catalogue;
  catalogue.mstProduct.push_back({.id = 101, .productId = "diamond1", .volume = 10, .priceJp = 120, .price = "0.99"});
  // Fills the static product list for the store. It outlives the scene's objects, so the test
  // resets it at the end.
  DiamondShop::AddList(catalogue);
  Step(30);
  TapButton("UI Root/BuyCheckWindow/Message/Panel/Shop");
  MessageWindow& store = *stage().diamondShopWindow->messageWindow;
  ASSERT_TRUE(StepUntil([&] { return store.GetWindowActiveInHierarchy(); }, 60));
  Step(30);
  // The board has to stay stopped through both windows: closing the store leaves the dialog open,
  // and only closing that one releases the board.
  EXPECT_TRUE(board().stopFlag);
  TapButton("UI Root/DiamondShop/DiamondShopWindow/Panel/CloseButton");
  Step(30);
  EXPECT_FALSE(store.openFlag());
  TapButton("UI Root/BuyCheckWindow/Message/Panel/Close");
  ASSERT_TRUE(StepUntil([&] { return !board().stopFlag; }, 60));
  EXPECT_FALSE(stage().buyCheckWindow->messageWindow->openFlag());
  DiamondShop::ResetStatics();
}

TEST_F(StageItemsTest, TheHammerIsNotArmedWhileAnotherItemWorks) {
  // Each flag is raised alone and lowered again, which proves that any one of them is enough to
  // refuse the hammer. The click handler is called directly, so the refusal comes from the handler
  // and not from a button that cannot be tapped.
  bool StageModeManager::*guards[] = {&StageModeManager::skillTargetSelect, &StageModeManager::skillStart,
                                      &StageModeManager::shuffleAnime};
  for (bool StageModeManager::*guard : guards) {
    stage().*guard = true;
    stage().OnClickHammerButton();
    EXPECT_FALSE(stage().useHammerFlag());
    stage().*guard = false;
  }
}

TEST_F(StageItemsTest, ATouchOffTheBoardLeavesTheHammerArmedAndDisarmingKeepsAnOuterStop) {
  TapButton("HammerButton");
  const engine::Vector2 cell = CellOnScreen(0, 0);
  // The corner cell is used because no further column lies on its outer side to pick up the touch.
  TapScreen({cell.x - 51, cell.y});  // just beyond the pick distance of the corner cell
  EXPECT_TRUE(stage().useHammerFlag());
  EXPECT_FALSE(stage().hammerAnimeFlag);
  EXPECT_EQ(data().hammerPoint, 2);
  TapButton("HammerButton");
  EXPECT_FALSE(stage().useHammerFlag());
  EXPECT_FALSE(board().stopFlag);

  board().stopFlag = true;  // a window has stopped the board
  stage().SetUseHammerFlag(true);
  // Disarming must put back the stop state found when arming, not simply clear it. Here the flag
  // was already true, so it stays true; in the taps above it was false and returns to false.
  stage().SetUseHammerFlag(false);
  EXPECT_TRUE(board().stopFlag);
}

TEST_F(StageItemsTest, AStageEndingWhileTheHammerIsArmedDisarmsItOnTheNextFrame) {
  TapButton("HammerButton");
  ASSERT_TRUE(stage().useHammerFlag());
  stage().resultFlag = true;
  Step();
  EXPECT_FALSE(stage().useHammerFlag());
  // Two hammers are still in stock, so this refusal is due to the ended stage alone.
  stage().OnClickHammerButton();
  EXPECT_FALSE(stage().useHammerFlag());
}

TEST_F(StageItemsTest, ATouchedRainbowTurnsANormalBlockIntoARainbowBlockAndIsStored) {
  TapButton("RainbowButton");
  ASSERT_TRUE(stage().useRainbowFlag());
  EXPECT_TRUE(board().stopFlag);
  TapScreen(CellOnScreen(4, 5));
  EXPECT_FALSE(stage().useRainbowFlag());
  EXPECT_FALSE(board().stopFlag);
  EXPECT_EQ(data().rainbowPoint, 1);
  int32_t changing = 0;
  for (int32_t y = 0; y < board().blockTotalY; ++y) {
    for (int32_t x = 0; x < board().blockTotalX; ++x) {
      const Block* cell = board().Cell(x, y);
      // The new kind may still be waiting in changeType or already be in type, so either counts.
      // Scanning the whole board also shows that no other block was changed.
      if (cell->type == static_cast<int32_t>(BlockType::SameColorRelease) ||
          cell->changeType == static_cast<int32_t>(BlockType::SameColorRelease)) {
        ++changing;
      }
    }
  }
  EXPECT_EQ(changing, 1);
  ASSERT_TRUE(StepUntilAnswered([&] { return !Logs("/history/insertUserItems").empty(); }));
  const auto record = Logs("/history/insertUserItems").front();
  EXPECT_EQ(Field(record, "item_category"), "12");
  EXPECT_EQ(Field(record, "user_state02"), "2");
  EXPECT_EQ(Field(record, "user_state03"), "1");
}

TEST_F(StageItemsTest, WithoutRainbowsTheButtonOpensThePurchaseWindow) {
  // The 100 diamonds are still there, yet the rainbow is not armed on credit as the hammer is; its
  // button leads to the purchase window instead.
  data().rainbowPoint = 0;
  TapButton("RainbowButton");
  EXPECT_FALSE(stage().useRainbowFlag());
  engine::GameObject* window = engine::GameObject::Find("BuyDiamondWindow");
  ASSERT_NE(window, nullptr);
  // The window can be set to different items, so being open is not enough: it must be offering the
  // rainbow.
  EXPECT_EQ(window->GetComponent<BuyDiamondWindow>()->itemType, BuyDiamondButton::ItemType::Rainbow);
  EXPECT_TRUE(window->GetComponent<MessageWindow>()->openFlag());
}

}  // namespace
}  // namespace stagetest
