#include <gtest/gtest.h>

#include "map/StageIcon.h"
#include "map/WorldManager.h"
#include "tests/map/MapSceneFixture.h"

namespace {

using maptest::MapSceneTest;

TEST_F(MapSceneTest, ANewPlayerArrivesOnStageOneWithTheFirstPagesBuilt) {
  OpenMap();
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  EXPECT_EQ(WorldManager::GetWorldNumber(), 0);
  EXPECT_FALSE(select().prevWorldButton->activeSelf());
  EXPECT_FALSE(select().nextWorldButton->activeSelf());
  EXPECT_EQ(map().limitStageNo, StageMapManager::LimitStageNo(0, StageData::stageTotal()));
  ASSERT_NE(Icon(1), nullptr);
  EXPECT_EQ(select().targetStageIcon.get(), Icon(1));
  EXPECT_TRUE(Icon(1)->unlockFlag());
  ASSERT_NE(Icon(2), nullptr);
  EXPECT_FALSE(Icon(2)->unlockFlag());
  EXPECT_EQ(map().stageIconParentList[0]->gameObject()->name(), "Stage 1");
  for (int32_t design = 1; design < 16; ++design) {
    // Only the pages up to the highest one shown are built.
    EXPECT_EQ(map().stageIconParentList[static_cast<size_t>(design)] != nullptr, design <= map().limitStageNo) << design;
  }
  EXPECT_TRUE(map().fingerList[0]->activeSelf());
  EXPECT_FALSE(map().fingerList[1]->activeSelf());
}

}  // namespace
