// The bonus roulette on a scripted draw: the board drops in, spins, slows and rests at the angle
// the draw fixes, the segment under the pointer pays, and the spins and the wait are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "minigames/BonusRoulettePrefab.h"
#include "minigames/RouletteManager.h"
#include "playerdata/SaveData.h"
#include "shops/LoginBonus.h"
#include "tests/support/EngineTest.h"

namespace {

class BonusRouletteTest : public testsupport::EngineTest {
 protected:
  BonusRouletteTest() {
    RouletteManager::ResetStatics();
    save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    roulette = minigames::BuildBonusRoulette(engine::GameObject::Create("UI Root"));
    roulette->randomValue = [this] {
      const float u = draws.empty() ? 0.0f : draws.front();
      if (!draws.empty()) draws.pop_front();
      return u;
    };
    // Coins, diamonds, lives and coins again, by shares 50, 30, 15 and 5.
    RouletteManager::roulette_list = {{11, 1, "", 50, 1, -1, 100},
                                      {12, 1, "", 30, 21, -1, 2},
                                      {13, 1, "", 15, 5, -1, 1},
                                      {14, 1, "", 5, 1, -1, 500},
                                      {21, 2, "", 100, 21, -1, 5}};
    RouletteManager::DispPercentageEqualFlag = false;
    RouletteManager::SetRouletteBonusCount(2);
    Step();
  }
  ~BonusRouletteTest() override { RouletteManager::ResetStatics(); }

  void OpenAndWaitForTheDrop() {
    roulette->TouchStart();
    ASSERT_TRUE(roulette->activeFalseObject->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
  }
  void Spin(std::deque<float> u) {
    draws = std::move(u);
    roulette->CatStart();
    ASSERT_TRUE(roulette->RouletteFlag);
    ASSERT_TRUE(StepUntil([&] { return !roulette->RouletteFlag; }, 1200));
  }

  SaveData* save = nullptr;
  RouletteManager* roulette = nullptr;
  std::deque<float> draws;
};

TEST_F(BonusRouletteTest, TheBoardRestsWhereTheDrawPointsWhateverItsStartAngle) {
  struct Case {
    bool equal;
    std::deque<float> draws;
    float startAngle;
    float rest;
    int32_t segment;
  };
  const Case cases[] = {
      {false, {0.62f}, 0, 136.8f, 1},       // bounds 50, 80: segment 1, d = 0.62
      {true, {0.62f, 0.4f}, 0, 234.0f, 1},  // equal quarters: p = 25 + 10
      {false, {0.62f}, 97.3f, 136.8f, 1},   // the start angle does not matter
      {false, {0.1f}, 200, 324.0f, 0},     {false, {0.99f}, 0, 3.6f, 3},
  };
  for (const Case& c : cases) {
    RouletteManager::DispPercentageEqualFlag = c.equal;
    RouletteManager::SetRouletteBonusCount(2);
    RouletteManager::RouletteTimer = 0;
    roulette->createFlag = false;
    OpenAndWaitForTheDrop();
    roulette->SetBoardAngle(c.startAngle);
    Spin(c.draws);
    EXPECT_NEAR(roulette->BoardAngle(), c.rest, 0.15f) << c.rest;
    EXPECT_EQ(roulette->targetNo, c.segment) << c.rest;
    EXPECT_TRUE(roulette->getItemWindow->openFlag());
    roulette->EndAnime();
    ASSERT_TRUE(StepUntil([&] { return !roulette->activeFalseObject->activeSelf(); }, 120));
  }
}

TEST_F(BonusRouletteTest, TwoSpinsADayWithAWaitBetweenThatAVideoCancels) {
  OpenAndWaitForTheDrop();
  const int32_t coins = save->data.coinNum;
  Spin({0.1f});  // 100 coins, paid at the stop
  EXPECT_EQ(save->data.coinNum, coins + 100);
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 1);
  EXPECT_EQ(RouletteManager::RouletteTimer, 18000);
  Step();
  EXPECT_EQ(roulette->rouletteButtonLabel->text(), "5:00:00");  // the app-wide manager ticks it
  EXPECT_TRUE(roulette->movieIcon->activeSelf());
  roulette->EndAnime();
  ASSERT_TRUE(StepUntil([&] { return !roulette->activeFalseObject->activeSelf(); }, 120));

  roulette->TouchStart();  // the wait runs: only the message
  EXPECT_TRUE(roulette->loginWindow->openFlag());
  EXPECT_FALSE(roulette->activeFalseObject->activeSelf());
  roulette->VidoraResult();
  EXPECT_EQ(RouletteManager::RouletteTimer, 0);
  EXPECT_EQ(engine::Prefs::GetFloat(RouletteManager::RouletteTimerKey, -1), 0);
  Step(40);
  OpenAndWaitForTheDrop();
  Spin({0.6f});
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 0);
  EXPECT_EQ(RouletteManager::RouletteTimer, 0) << "the last spin sets no wait";
  Step();
  EXPECT_FALSE(roulette->rouletteButtonObject->activeSelf());

  // No spin left: neither the tweet's board nor a spin.
  roulette->TwitterSuccsess();
  EXPECT_EQ(roulette->categoryList.size(), 4u);
}

// Every prize is paid at the stop; when the board has closed only a hamster, furniture or stage
// unlock reloads the scene (here, without a scene loader, the dropped change is logged).
TEST_F(BonusRouletteTest, OnlyHamsterFurnitureAndStageUnlockPrizesReloadTheSceneAtTheClose) {
  using C = shops::Category;
  const struct {
    C category;
    bool reloads;
  } cases[] = {{C::Coin, false},       {C::EventContinueTicket, false},
               {C::MovePlus, false},   {C::Skill, false},
               {C::StageUnlock, true}, {C::Cat, true},
               {C::Hurdle, true},      {C::Swing, true}};
  for (const auto& c : cases) {
    roulette->categoryList = {{1, 1, c.category, 1, 1, 100}};
    roulette->targetNo = 0;
    log.Clear();
    roulette->EndFinish();
    EXPECT_EQ(log.Contains("no live loader"), c.reloads) << static_cast<int>(c.category);
  }
}

TEST_F(BonusRouletteTest, ABoardWithoutSegmentsTakesNoSpin) {
  RouletteManager::roulette_list = {{11, 1, "", 100, 1, -1, 100}};
  roulette->TwitterSuccsess();  // board 2 has no rows today
  ASSERT_TRUE(StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
  roulette->CatStart();
  EXPECT_FALSE(roulette->RouletteFlag);
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 2);
}

// A run started again on a day whose board was granted: the board comes back from the login
// bonus's stored copy; a stored copy that does not read is logged and leaves the button closed.
using RouletteRestoreTest = testsupport::EngineTest;

TEST_F(RouletteRestoreTest, TheStoredBoardComesBackAndABadOneKeepsTheButtonClosed) {
  struct Case {
    const char* stored;  // nullptr: the board as the login bonus stores it
    size_t rows;
  };
  const std::vector<RouletteManager::RouletteList> board = {{11, 1, "", 60, 1, -1, 100}, {21, 2, "", 100, 21, -1, 5}};
  for (const Case& c : {Case{nullptr, 2}, Case{"not a board", 0}, Case{R"([{"id":"eleven"}])", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.stored == nullptr ? "stored board" : c.stored);
    RouletteManager::ResetStatics();
    if (c.stored == nullptr) {
      LoginBonus::SerializeRouletteList(board);
    } else {
      engine::Prefs::SetString(LoginBonus::rouletteListKey, c.stored);
    }
    RouletteManager::SetRouletteBonusCount(2);
    log.Clear();
    engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    RouletteManager* roulette = minigames::BuildBonusRoulette(engine::GameObject::Create("UI Root"));
    Step();
    ASSERT_EQ(RouletteManager::roulette_list.size(), c.rows);
    EXPECT_EQ(roulette->rouletteButtonObject->activeSelf(), c.rows > 0);
    roulette->TouchStart();
    EXPECT_EQ(roulette->activeFalseObject->activeSelf(), c.rows > 0);
    if (c.rows > 0) {
      ASSERT_TRUE(StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
      EXPECT_EQ(roulette->categoryList.size(), 1u);
      EXPECT_EQ(roulette->categoryList[0].itemNum, 100);
    } else {
      const bool bad = c.stored != nullptr && *c.stored != '\0';
      EXPECT_EQ(log.Count(engine::LogType::Warning, "stored roulette board"), bad ? 1 : 0);
      EXPECT_EQ(engine::Prefs::GetString(LoginBonus::rouletteListKey, ""), c.stored) << "the stored value is kept";
      EXPECT_EQ(RouletteManager::RouletteBonusCount(), 2) << "the spins are kept";
    }
    engine::World::Reset();
  }
  RouletteManager::ResetStatics();
}

}  // namespace
