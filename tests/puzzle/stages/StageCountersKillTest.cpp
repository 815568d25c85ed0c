// What a stage's play changes in the save record is stored when it changes: after each change the
// app is killed where it stands (no pause, no quit, no scene change) and started again on the same
// data folder, and the record it loads holds the change.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "puzzle/board/BlockType.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// Stage 9 after eight cleared stages: no lesson runs and the whole item footer shows.
constexpr int32_t kCountedStage = 9;
const std::vector<StageRow> kCountedStages(
    kCountedStage, StageRow{.colors = 5, .moves = 20, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000});

using Counter = int32_t SaveData::Data::*;

class StageCountersKill : public StageSceneTest {
 protected:
  // The app killed mid-run and started again on the same folder: the record as it was stored.
  SaveData::Data StoredAfterAKill() {
    engine::World::Reset();
    StartApp(kCountedStages);
    return data();
  }
};

TEST_F(StageCountersKill, EachChangeOfAStagesPlayIsStoredWhenItIsMade) {
  using Data = SaveData::Data;
  struct Case {
    const char* what;
    std::vector<BlockType> boosters;                  // chosen on the map's ready window
    std::function<void(StageModeManager&)> play;      // after the stage has started
    std::vector<std::pair<Counter, int32_t>> stored;  // the counters as the next start loads them
    bool freePlay = false;                            // the start costs no life
    bool tryPlay = false;                             // a made stage tried from the stage maker
    int32_t secondsBefore = 0;                        // played before the stage, all stored with its start
  };
  const auto nothing = [](StageModeManager&) {};
  const Case cases[] = {
      {"the life the start spends", {}, nothing, {{&Data::chancePoint, 4}}},
      {"the boosters placed at the start",
       {BlockType::SameColorRelease, BlockType::Bomb, BlockType::CrossRelease, BlockType::Slow, BlockType::AddTime},
       nothing,
       {{&Data::rainbowPoint, 1},
        {&Data::bombPoint, 1},
        {&Data::crossPoint, 1},
        {&Data::slowPoint, 1},
        {&Data::movePlus, 1},
        {&Data::itemUseTotal, 5},
        {&Data::chancePoint, 4}}},
      {"the boosters placed at the start of a free play",
       {BlockType::Bomb, BlockType::AddTime},
       nothing,
       {{&Data::bombPoint, 1}, {&Data::movePlus, 1}, {&Data::itemUseTotal, 2}, {&Data::chancePoint, 5}},
       true},
      {"a shuffle from stock",
       {},
       [](StageModeManager& stage) { stage.CheckYesShuffle(); },
       {{&Data::shuffleNum, 1}, {&Data::itemUseTotal, 1}}},
      {"a game over", {}, [](StageModeManager& stage) { stage.OpenGameOverWindow(); }, {{&Data::stageGameOverTotal, 1}}},
      {"a continue from stock",
       {},
       [](StageModeManager& stage) {
         stage.OpenGameOverWindow();
         stage.Continue();
       },
       {{&Data::continuePoint, 1}, {&Data::stageGameOverTotal, 1}}},
      {"a clear", {}, [](StageModeManager& stage) { stage.OpenClear(); }, {{&Data::stageClearTotal, 1}}},
      {"the play time", {}, nothing, {}, false, false, 30},
      {"a clear of a made stage's try",
       {},
       [](StageModeManager& stage) { stage.OpenClear(); },
       {{&Data::stageClearTotal, 1}, {&Data::chancePoint, 5}},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World::Reset();
    StartApp(kCountedStages);
    data() = Data{};
    data().deviceId = "0123456789abcdef0123456789abcdef";
    data().chancePoint = 5;
    data().stageStars.assign(kCountedStage - 1, 3);
    for (Counter item : {&Data::rainbowPoint, &Data::bombPoint, &Data::crossPoint, &Data::slowPoint, &Data::movePlus,
                         &Data::shuffleNum, &Data::continuePoint})
      data().*item = 2;
    ASSERT_TRUE(save->Save());
    Step(c.secondsBefore * 60);
    BlockManager::startCreateBlocks = c.boosters;
    SaveData::StageFreePlay = c.freePlay;
    StageModeManager::TryFlag = c.tryPlay;
    EnterStage(kCountedStage);
    c.play(stage());
    StageModeManager::TryFlag = false;
    const Data live = data();
    const Data stored = StoredAfterAKill();
    for (const auto& [counter, value] : c.stored) {
      EXPECT_EQ(live.*counter, value) << "in play";
      EXPECT_EQ(stored.*counter, value) << "after the kill";
    }
    EXPECT_GE(stored.playTime, c.secondsBefore);
  }
}

}  // namespace
}  // namespace stagetest
