// The collection roulette: its board of prize groups from the built-in table, what the player owns
// leaves off, the tweet board of fallbacks, and the prize drawn inside the landing group.
#include <gtest/gtest.h>

#include <deque>

#include "device/DeviceProfile.h"
#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "minigames/CollectionRoulette.h"
#include "minigames/CollectionRoulettePrefab.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizedText.h"
#include "shops/BuyDiamondButton.h"
#include "tests/support/EngineTest.h"

namespace {

using shops::Category;

// Builds the roulette over a save that owns none of 44 pieces and replaces its two random sources
// with queues, so every landing is decided by the test. A test opens a board with TouchStart or
// TwitterSuccsess, then Spin waits until the wheel is ready, loads the queues and runs it to a
// stop. EndAnime has to close the result before another board is opened. The roulette and
// catalogue statics outlive a test, so they are reset on both sides of it.
class CollectionRouletteTest : public testsupport::EngineTest {
 protected:
  CollectionRouletteTest() {
    CollectionRoulette::ResetStatics();
    BuyDiamondButton::ResetCatalogue();
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    save->collectionNumList.assign(44, 0);
    roulette = minigames::BuildCollectionRoulette(engine::GameObject::Create("UI Root"));
    // Both lambdas read the fixture's queues at call time, so Spin can refill them without
    // installing new sources.
    roulette->randomValue = [this] { return Next(uDraws, 0.0f); };
    roulette->randomRange = [this](int32_t) { return Next(rDraws, 0); };
    Step();
  }
  ~CollectionRouletteTest() override {
    CollectionRoulette::ResetStatics();
    BuyDiamondButton::ResetCatalogue();
  }
  // Takes the front draw, or the fallback once the queue is empty, so a script needs to list only
  // the draws that matter.
  template <class T>
  static T Next(std::deque<T>& draws, T fallback) {
    if (draws.empty()) return fallback;
    const T value = draws.front();
    draws.pop_front();
    return value;
  }
  std::vector<float> Shares() const {
    std::vector<float> shares;
    for (const auto& group : roulette->categoryList) shares.push_back(group.percentage);
    return shares;
  }
  void Spin(std::deque<float> u, std::deque<int32_t> r) {
    ASSERT_TRUE(StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
    // Filled only after the wait, so the steps before the spin cannot use up a scripted draw.
    uDraws = std::move(u);
    rDraws = std::move(r);
    roulette->CatStart();
    ASSERT_TRUE(StepUntil([&] { return !roulette->RouletteFlag; }, 1200));
  }

  SaveData* save = nullptr;
  CollectionRoulette* roulette = nullptr;
  std::deque<float> uDraws;
  std::deque<int32_t> rDraws;
};

TEST_F(CollectionRouletteTest, TheBuiltInBoardAndWhatOwnedPiecesLeaveOff) {
  EXPECT_EQ(roulette->priceLabel->text(), "x300");
  roulette->TouchStart();
  // The shares add up to 100, giving the running bounds 5, 50, 55, 70, 71, 91, 92 and 100 that the
  // landings below are checked against.
  EXPECT_EQ(Shares(), (std::vector<float>{5, 45, 5, 15, 1, 20, 1, 8}));
  EXPECT_EQ(roulette->targetList.size(), 8u);

  // Owning group 5's pieces: its fallback of two diamonds takes its place, with share 1.
  for (int32_t piece : {19, 25, 26, 27, 28}) save->collectionNumList[static_cast<size_t>(piece - 1)] = 1;
  // Piece numbers start at 1 and the list at 0, so piece 5 is entry 4.
  save->collectionNumList[4] = 1;  // and piece 5 of group 1, which keeps its other pieces
  // The board is kept once built; clearing the flag makes the next TouchStart read the owned
  // pieces again.
  roulette->createFlag = false;
  roulette->TouchStart();
  ASSERT_EQ(roulette->categoryList.size(), 8u);
  EXPECT_EQ(roulette->categoryList[4].category, std::vector<Category>{Category::Diamond});
  EXPECT_EQ(roulette->categoryList[4].itemNum, std::vector<int32_t>{2});
  EXPECT_EQ(roulette->categoryList[4].percentage, 1);
  EXPECT_EQ(roulette->categoryList[0].itemId, (std::vector<int32_t>{6, 7, 8, 21, 22}));
}

TEST_F(CollectionRouletteTest, ALandingDrawsAPrizeOfItsGroupAndLogsItsChance) {
  roulette->TouchStart();
  // Equal wedges, draw by shares: 3 falls in group 1 (share 5 of 100); piece 5 weighs 30 of 100.
  Spin({0.03f, 0.5f}, {0});
  EXPECT_EQ(roulette->targetNo, 0);
  EXPECT_EQ(roulette->pieceListNo, 0);
  // Counted in tenths of a percent: 5 of 100 times 30 of 100 is 1.5 percent, hence 15.
  EXPECT_EQ(roulette->Chance(), 15);
  EXPECT_EQ(save->collectionNumList[4], 1);
  roulette->EndAnime();
  ASSERT_TRUE(StepUntil([&] { return !roulette->activeFalseObject->activeSelf(); }, 120));

  // Read before the board opens, so the later comparison also shows that nothing was charged on
  // the way to the 150 coins.
  const int32_t coins = save->data.coinNum;
  roulette->TouchStart();  // the board is not rebuilt in this scene: piece 5 stays on it
  Spin({0.2f, 0.5f}, {});  // 20 falls in the 150-coin group (bounds 5, 50)
  EXPECT_EQ(roulette->targetNo, 1);
  EXPECT_EQ(roulette->Chance(), 450) << "a lone prize of weight -1 leaves the group's share";
  EXPECT_EQ(save->data.coinNum, coins + 150);
}

TEST_F(CollectionRouletteTest, ATweetOpensTheFallbackBoardOnceADay) {
  roulette->TwitterSuccsess();
  EXPECT_EQ(Shares(), (std::vector<float>{5, 5, 1, 1}));
  // The draw is scaled to 100, not to the share total of 12: 0.11 becomes 11, which is past the
  // running sums 5, 10 and 11 and so lands on index 3. Scaled to 12 it would be 1.32 and land on
  // index 0.
  Spin({0.11f, 0.9f}, {});
  EXPECT_EQ(roulette->prizeNo, 3) << "the last bound is 100";
  EXPECT_EQ(roulette->targetNo, 3);
  roulette->EndAnime();
  ASSERT_TRUE(StepUntil([&] { return !roulette->activeFalseObject->activeSelf(); }, 120));
  // The board was closed just before, so an inactive object here means that this second call
  // opened nothing.
  roulette->TwitterSuccsess();
  EXPECT_FALSE(roulette->activeFalseObject->activeSelf()) << "today's tweet board was opened";
}

TEST_F(CollectionRouletteTest, TheTweetButtonPostsThroughTheTwitterLinkOnlyWhereTwitterIsInstalled) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  roulette->tweetButton->text = "collection";
  device::Device::Edit().installedApps = {};
  roulette->tweetButton->OnClick();
  EXPECT_TRUE(device::plugin::MakerPlugin::log().Last("UrlScheme.open").empty()) << "nothing is posted without the app";
  EXPECT_TRUE(roulette->tweetButton->errorWindow->openFlag());
  EXPECT_EQ(roulette->tweetButton->errorLabel->text(), LocalizedText("461"));

  device::Device::Edit().installedApps = {{"com.twitter.android", "Twitter"}};
  roulette->tweetButton->OnClick();  // the tap, once the board group shows
  // The first tap logged no link, so this entry can only come from the second one.
  const auto opened = device::plugin::MakerPlugin::log().Last("UrlScheme.open");
  ASSERT_FALSE(opened.empty()) << "the scene has a link opener";
  EXPECT_EQ(opened[0], "twitter://post?message=collection");
  device::Device::Reset();
}

}  // namespace
