/*
 * Checks how the player's star total moves the level, on one side through the result that raises
 * it and pays the reward, on the other through the meter that shows the way to the next threshold.
 * Both work from the same save record, whose current and next level bound the span the meter
 * fills. A test therefore puts the stars in place before it makes the meter start, and calls
 * LoadLevel after setting the level number by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using playerdatatest::PlayerDataTest;

// Stands in for the object the meter reports to. The meter is given only the message name "Open",
// which the table maps to Called, so the count shows how often the message arrived.
class CallCounter : public engine::Component {
 public:
  int calls = 0;
  void Called() { ++calls; }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Open", &CallCounter::Called}});
    return table;
  }
};

class PlayerLevel : public PlayerDataTest {
 protected:
  void SetUp() override {
    Start();
    ASSERT_TRUE(save->currentLevel.has_value());
    level2 = *master->GetMstLevel(2);
    level3 = *master->GetMstLevel(3);
    // Rising thresholds are needed for the case where one result passes both at once.
    ASSERT_LT(level2.star, level3.star);
  }
  // A normal star list with the given total (entries of 3 and a rest).
  void SetStars(int32_t total) {
    // A total of 10 becomes 3, 3, 3, 1, and a total of 9 becomes three entries with no rest.
    save->data.stageStars.assign(static_cast<size_t>(total / 3), 3);
    if (total % 3 != 0) save->data.stageStars.push_back(total % 3);
  }
  // Leaves Init to the test, which calls it once the stars are set, since the starting ratio is
  // taken from them.
  LevelMeter* MakeMeter() {
    auto* go = engine::GameObject::Create("LevelMeter");
    meter = go->AddComponent<LevelMeter>();
    meter->notStart = true;
    meter->levelNumLabel = engine::GameObject::Create("Num", go)->AddComponent<ui::Label>();
    meter->levelMaxLabel = engine::GameObject::Create("Max", go)->AddComponent<ui::Label>();
    meter->levelMeter = engine::GameObject::Create("Fill", go)->AddComponent<ui::Sprite>();
    counter = engine::GameObject::Create("Target")->AddComponent<CallCounter>();
    meter->callMethod = Quill::CallMethod(counter->gameObject(), "Open");
    return meter;
  }
  Mst_Level level2, level3;
  LevelMeter* meter = nullptr;
  CallCounter* counter = nullptr;
};

TEST_F(PlayerLevel, AResultThatReachesTheNextLevelPaysItOnceTopsUpLivesAndSaves) {
  struct Case {
    int32_t livesBefore, livesAfter;
  };
  // Lives are raised to 5 rather than increased by 5, and a player holding 7 keeps them.
  for (const Case c : {Case{2, 5}, Case{0, 5}, Case{7, 7}}) {
    SetStars(level2.star - 1);
    // The round before left the level at 2, so both the number and the level records loaded from
    // it are put back.
    save->data.level = 1;
    save->LoadLevel();
    save->data.chancePoint = c.livesBefore;
    const int32_t coins = save->data.coinNum, diamonds = save->data.diamondPoint;
    auto* manager = engine::GameObject::Create("LevelUp")->AddComponent<LevelUpManager>();
    manager->levelText = engine::GameObject::Create("Text")->AddComponent<ui::Label>();

    manager->LevelUp();  // one star short
    EXPECT_FALSE(manager->levelUp);
    EXPECT_EQ(save->data.level, 1);

    SetStars(level3.star + 5);  // two thresholds passed at once: one level per result
    manager->LevelUp();
    // The second call finds enough stars for level 3, yet must neither raise the level again nor
    // pay twice.
    manager->LevelUp();
    EXPECT_TRUE(manager->levelUp);
    EXPECT_EQ(save->data.level, 2);
    EXPECT_EQ(manager->levelText->text(), "1\u3000→\u30002");
    // The master row decides the kind of reward: item_type 2 adds item_num coins and 1 adds
    // diamonds, so the other balance must not move.
    EXPECT_EQ(save->data.coinNum - coins, level2.item_type == 2 ? level2.item_num : 0);
    EXPECT_EQ(save->data.diamondPoint - diamonds, level2.item_type == 1 ? level2.item_num : 0);
    EXPECT_EQ(save->data.chancePoint, c.livesAfter);
    ASSERT_TRUE(save->currentLevel.has_value());
    EXPECT_EQ(save->currentLevel->id, 2);
  }
  const int32_t coins = save->data.coinNum;
  Restart();
  EXPECT_EQ(save->data.coinNum, coins);  // the reward reached the save database
}

TEST_F(PlayerLevel, TheMeterFillsOverFortyFiveFramesWrapsAtFullAndCallsAtItsTarget) {
  const int32_t span = level2.star - save->currentLevel->star;
  SetStars(save->currentLevel->star + span - 1);
  MakeMeter()->Init();
  EXPECT_FLOAT_EQ(meter->ratio, static_cast<float>(span - 1) / static_cast<float>(span));
  EXPECT_EQ(meter->levelNumLabel->text(), "1");

  // The result has already raised the level; the meter fills through full to the rest.
  auto* manager = engine::GameObject::Create("LevelUp")->AddComponent<LevelUpManager>();
  // The meter stood at span - 1, so 3 more stars make span + 2: the first fills it and the other 2
  // remain after the wrap, which gives the 2 / span expected at the end.
  SetStars(save->currentLevel->star + span + 2);
  manager->LevelUp();
  meter->AddHaveStar(3);
  Step(LevelMeter::RatioFrame - 1);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_EQ(meter->levelNumLabel->text(), "2");  // wrapped on the way
  Step();
  EXPECT_EQ(counter->calls, 1);
  EXPECT_NEAR(meter->levelMeter->fillAmount(), 2.0f / static_cast<float>(span), 1e-5f);
  // Further frames after the target must not send the message again.
  Step(5);
  EXPECT_EQ(counter->calls, 1);
}

TEST_F(PlayerLevel, TwoLevelsWithTheSameThresholdCountAsAFullMeterInsteadOfDividingByZero) {
  // Written straight into the record, as the master table's own levels would not give an empty
  // span. Both thresholds are 10, so the ratio would be 0 / 0.
  save->currentLevel = Mst_Level{1, 10, 2, 100};
  save->nextLevel = Mst_Level{2, 10, 2, 100};
  SetStars(10);
  MakeMeter()->Init();
  EXPECT_EQ(meter->needStar, 0);
  EXPECT_FLOAT_EQ(meter->ratio, 0);
  meter->AddHaveStar(2);
  ASSERT_TRUE(StepUntil([&] { return counter->calls > 0; }, LevelMeter::RatioFrame + 2));
  EXPECT_FALSE(std::isnan(meter->levelMeter->fillAmount()));
}

TEST_F(PlayerLevel, AtTheTopLevelTheMeterShowsMaxAndOnlyRunsItsCall) {
  // The row count serves as the highest level, which holds while level ids run from 1 without
  // gaps.
  const int32_t top = static_cast<int32_t>(master->GetMstLevelAll().size());
  save->data.level = top;
  save->LoadLevel();
  ASSERT_TRUE(save->levelMax);
  MakeMeter()->Init();
  EXPECT_EQ(meter->levelMaxLabel->text(), "MAX");
  EXPECT_FLOAT_EQ(meter->levelMeter->fillAmount(), 1);
  meter->AddHaveStar(3);
  // No frame has been stepped: with nothing left to fill, the call is made within AddHaveStar.
  EXPECT_EQ(counter->calls, 1);
  auto* manager = engine::GameObject::Create("LevelUp")->AddComponent<LevelUpManager>();
  SetStars(100000);
  manager->LevelUp();
  EXPECT_FALSE(manager->levelUp);
  EXPECT_EQ(save->data.level, top);
}

}  // namespace
