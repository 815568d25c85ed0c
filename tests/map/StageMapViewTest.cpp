/*
 * Checks that the map's pages, icons and camera follow the stage in play, first by the page
 * arithmetic alone and then in the loaded scene. A normal page holds 25 stages and is 800 units
 * high, and the page objects repeat after 16 pages, or 400 stages, so later stages reuse the same
 * icons. The scene tests write stars into the save, open the map on a stage, move the view or play
 * on, and then read which pieces stand where.
 */
#include <gtest/gtest.h>

#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/WorldManager.h"
#include "tests/map/MapSceneFixture.h"
#include "tests/support/UiScreen.h"

namespace {

using maptest::MapSceneTest;
using MapView = MapSceneTest;

TEST(MapPages, TheFirstPageBuiltAndTheCameraOffsetFollowTheCurrentStage) {
  struct Normal {
    int32_t stage, firstPage;
    float offset;
  };
  // Building starts one page below the stage's own, but not below 0: stage 60 is on page (60 - 1)
  // / 25 = 2, so page 1 comes first, and stage 401 on page 16 starts from 15. The camera offset
  // counts whole loops, so 401 adds 16 * 800 = 12800 and the stages up to 400 add nothing.
  for (const Normal c :
       {Normal{1, 0, 0}, Normal{25, 0, 0}, Normal{26, 0, 0}, Normal{60, 1, 0}, Normal{401, 15, 12800}}) {
    EXPECT_EQ(StageMapManager::FirstPage(c.stage, 100), c.firstPage) << c.stage;
    EXPECT_FLOAT_EQ(StageMapManager::NormalCameraY(100, c.stage, 16), 100 + c.offset) << c.stage;
  }
  EXPECT_EQ(StageMapManager::FirstPage(401, 3), 3);  // never past the highest page shown
  struct Difficult {
    int32_t stage;
    float y;
  };
  // The difficult world climbs 800 for each 20 stages, and the step comes at the multiple itself:
  // 19 adds 0, 20 adds 800 and 40 adds 1600.
  for (const Difficult c : {Difficult{19, 100}, Difficult{20, 900}, Difficult{40, 1700}}) {
    EXPECT_FLOAT_EQ(StageMapManager::DifficultCameraY(100, c.stage, 10), c.y) << c.stage;
  }
  // The result is held between 0 and (10 - 1) * 800 = 7200. Stage 200 would otherwise come to 100
  // + 10 * 800 = 8100.
  EXPECT_FLOAT_EQ(StageMapManager::DifficultCameraY(-50, 1, 10), 0);
  EXPECT_FLOAT_EQ(StageMapManager::DifficultCameraY(100, 200, 10), 9 * 800);
  // The highest page shown: one above the last played, one below the world's last.
  EXPECT_EQ(StageMapManager::LimitStageNo(0, 1000), 1);
  // Stage 30 is on page 1, so page 2 is shown above it. With 400 of 403 played the page above
  // would be 16, the world's last, and the limit stays at 15.
  EXPECT_EQ(StageMapManager::LimitStageNo(30, 1000), 2);
  EXPECT_EQ(StageMapManager::LimitStageNo(400, 403), 15);
}

TEST_F(MapView, StageFourHundredAndOneIsTheFirstIconOfTheSecondLoop) {
  OpenMap();
  Played(400, 1);
  OpenOn(401);
  StageIcon* target = select().targetStageIcon.get();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target, Icon(1));
  EXPECT_EQ(target->stageIndex, 401);
  EXPECT_TRUE(target->unlockFlag());
  // Pages 15, 16 and 17 use slots 15, 0 and 1, while the names count on from 1 without wrapping,
  // as "Stage 16" to "Stage 18".
  for (int32_t page : {15, 16, 17}) {
    StageIconPack* pack = map().stageIconParentList[static_cast<size_t>(page % 16)].get();
    ASSERT_NE(pack, nullptr) << page;
    EXPECT_EQ(pack->gameObject()->name(), "Stage " + std::to_string(page + 1));
  }
  const float cameraY = map().bgCamera->transform().localPosition().y;
  // The icon's local height leaves out the loop it is in, so one full loop is added.
  EXPECT_FLOAT_EQ(cameraY, target->transform().localPosition().y + 16 * 800);
  EXPECT_EQ(map().curBgIndex, 15);
}

TEST_F(MapView, AFirstClearReturnsToTheMapWithTheNextStageOpenedAndItsReadyWindowOffered) {
  OpenMap();
  save->data.chancePoint = 5;
  TapStage(1);
  TapOnUi(*select().playButton);
  ASSERT_TRUE(StepUntil([&] { return stageLoads == 1; }, 240));
  // What the stage's result does on a first clear with two stars.
  ASSERT_TRUE(WorldManager::SaveStarData({2}, 1, 2));
  // The stage number and the motion request are set before the map loads, because that load uses
  // up the request.
  WorldManager::SetStageNumber(2);
  StageMapManager::SetNextStageMotion();
  ReturnToMap();
  EXPECT_FALSE(StageMapManager::autoNextStageOpen);  // used once
  EXPECT_TRUE(select().animeFilter->activeSelf());   // input held while the stage opens
  ASSERT_TRUE(StepUntil([&] { return ReadyWindowOpen(); }, 300));
  EXPECT_EQ(select().stageIcon.get(), Icon(2));
  EXPECT_TRUE(Icon(2)->unlockFlag());
  EXPECT_EQ(Icon(1)->star1->spriteName(), "star_1");
  EXPECT_EQ(Icon(1)->star3->spriteName(), "star_2");
  EXPECT_EQ(select().stageNumLabel->text(), "STAGE:2");
  EXPECT_FALSE(select().animeFilter->activeSelf());
  // Reading the files again shows that the star list was saved and not just held in memory.
  Restart();
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{2}));
}

TEST_F(MapView, ScrollingUpBuildsTheNextPageOneIconAtATimeAndRecyclesTheLowestPiece) {
  OpenMap();
  Played(60, 1);
  OpenOn(30);  // pages 0-2 built
  ASSERT_EQ(map().limitStageNo, 3);
  ASSERT_EQ(map().stageIconParentList[3].get(), nullptr);
  engine::Transform& camera = map().bgCamera->transform();
  // 1650 / 800 puts the view on page 2, which calls for page 3, the highest one allowed here.
  camera.SetLocalPosition({0, 1650, 0});  // page 2
  Step();
  StageIconPack* pack = map().stageIconParentList[3].get();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->gameObject()->name(), "Stage 4");
  EXPECT_EQ(pack->curIdx, 0);
  Step(4);
  EXPECT_GE(pack->curIdx, 1);
  // Allows five steps for each of the page's 25 icons.
  ASSERT_TRUE(StepUntil([&] { return pack->Complete(); }, 25 * 5));
  EXPECT_EQ(Icon(76)->stageIndex, 76);
  // Stage 76 is the first icon of page 3. It carries its number already, but with 60 stages played
  // only 61 is next.
  EXPECT_FALSE(Icon(76)->gameObject()->activeSelf() && Icon(76)->unlockFlag());  // stage 61 not cleared yet
  int32_t highest = 0;
  for (const auto& piece : map().stageSelectMapBgList) highest = std::max(highest, piece->stageNo);
  EXPECT_EQ(highest, 4);
}

// The view never leaves the map: drags stop over the picture below stage 1 and at the cloud over
// the last open page, where placing the camera on a stage stops too.
TEST_F(MapView, DragsStopAtTheBottomOfTheMapAndAtTheCloudOverTheLastOpenPage) {
  OpenMap();
  Played(30, 1);
  OpenOn(31);
  CloseLoginBonusBoard();
  ASSERT_EQ(map().limitStageNo, 2);
  const engine::Transform& camera = map().bgCamera->transform();
  // Ten drags of 600 pixels go well past the edge, so the position read afterwards is the stop
  // itself.
  for (int i = 0; i < 10; ++i) testsupport::UiScreen::Drag({240, 100}, {240, 700}, 6);
  EXPECT_NEAR(camera.localPosition().y, -static_cast<float>(map().underSprite->height()), 0.01f);
  for (int i = 0; i < 10; ++i) testsupport::UiScreen::Drag({240, 700}, {240, 100}, 6);
  EXPECT_FLOAT_EQ(camera.localPosition().y, 2 * StageMapManager::PageHeight +
                                                static_cast<float>(map().cloudSprite->height()) +
                                                StageMapManager::CloudOffsetY);
}

}  // namespace
