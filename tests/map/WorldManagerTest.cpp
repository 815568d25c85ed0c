/*
 * Checks how stars move between the stage rows in the save database, the per-world lists in memory
 * and the static world state. Most tests write rows or save values, restart or load again, and
 * then read the lists, because rows reach a list only during a load and only while that list is
 * empty. A list holds stage n at index n - 1, and a mode number selects the world it belongs to.
 * The current world and the stage flags are static, so tests that change them mid-way put them
 * back before the next step. The last two tests cover the map's window flag and the lives display.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "map/Heart.h"
#include "map/NoLifeWindow.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "toolkit/device/Global.h"

namespace {

using playerdatatest::PlayerDataTest;
using Mode = WorldManager::Mode;

class World : public PlayerDataTest {
 protected:
  // Stores stage rows straight into the save database, in the order given.
  void StoreRows(int32_t mode, std::initializer_list<std::pair<int32_t, int32_t>> stageStars) {
    // A failed assertion ends this helper but not the test that called it, so later expectations
    // may fail as a consequence.
    for (const auto& [stage, stars] : stageStars) ASSERT_TRUE(access->UpdateStage(mode, stage, stars));
  }
};

TEST_F(World, StarListsAreRebuiltByStageNumberWhateverOrderTheRowsComeIn) {
  // The save has to be running before rows can be stored. The rows go to the database alone, and
  // the restart below is what turns them into lists.
  Start();
  StoreRows(0, {{3, 1}, {1, 3}, {2, 2}});
  StoreRows(4, {{2, 3}, {1, 1}});  // Monday
  StoreRows(1, {{1, 2}, {4, 3}});  // difficult: stages 2 and 3 have no row
  StoreRows(100, {{9001, 3}});     // another player's stage: no world
  Restart();
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(save->stageStarsData.monday, (std::vector<int32_t>{1, 3}));
  // The highest stage with a row sets the length: stage 4 gives four entries, and the gaps at 2
  // and 3 are filled with 0.
  EXPECT_EQ(save->stageStarsData.difficult, (std::vector<int32_t>{2, 0, 0, 3}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "counted as 0 stars"), 1);  // one line for the world
  EXPECT_TRUE(save->stageStarsData.eventStage2.empty());
  EXPECT_TRUE(save->stageStarsData.friday.empty());
}

TEST_F(World, AStageNumberPastTheWorldsLastStageIsLeftOutOfItsListWithOneWarning) {
  Start();
  // Taken at face value, stage 20000 would stretch the list to 20000 entries, nearly all of them
  // gaps. The missing gap warning below shows that the row is dropped before gaps are counted.
  StoreRows(0, {{1, 3}, {20000, 3}, {2, 1}});
  Restart();
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "stage number outside"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "counted as 0 stars"), 0);
  EXPECT_EQ(access->GetStage(0, 20000).Stage_Data, 3);  // still stored
}

TEST_F(World, AListThatAlreadyHasEntriesIsLeftAsItIs) {
  Start();
  StoreRows(2, {{1, 3}});
  // The row says 3 stars for one stage, while the list says 1 star for two. The two disagree on
  // purpose, so the result shows which one won.
  save->stageStarsData.eventStage1 = {1, 1};
  WorldManager::LoadStageData();
  EXPECT_EQ(save->stageStarsData.eventStage1, (std::vector<int32_t>{1, 1}));
  // Emptying the list is what lets the next load read the row again.
  save->stageStarsData.eventStage1.clear();
  WorldManager::LoadStageData();
  EXPECT_EQ(save->stageStarsData.eventStage1, (std::vector<int32_t>{3}));
}

TEST_F(World, StarTotalsSumOneWorldAndUnknownModesGiveMinusOne) {
  Start();
  save->data.stageStars = {3, 2, 0, 1};
  save->stageStarsData.saturday_sunday = {2, 2};
  EXPECT_EQ(WorldManager::getStageStarsNumAll(), 6);
  EXPECT_EQ(WorldManager::getStageStarsNum(0), 6);
  EXPECT_EQ(WorldManager::getStageStarsNum(3), 4);
  // A known world without stars gives 0, so a caller can tell it from an unknown mode, which gives
  // -1.
  EXPECT_EQ(WorldManager::getStageStarsNum(8), 0);
  EXPECT_EQ(WorldManager::getStageStarsNum(9), -1);
  EXPECT_EQ(WorldManager::getStageStarsNum(100), -1);
  // Without an argument the total is taken for the current world, here 2 + 2.
  WorldManager::worldMode = Mode::Saturday_Sunday;
  EXPECT_EQ(WorldManager::getStageStarsNum(), 4);
}

TEST_F(World, AWeekdayClearIsStoredUnderItsOwnModeAndFoundAtTheNextStart) {
  Start();
  save->StageSave(static_cast<int32_t>(Mode::Thursday), 1, 2);
  Restart();
  EXPECT_EQ(save->stageStarsData.thursday, (std::vector<int32_t>{2}));
  EXPECT_TRUE(save->stageStarsData.wednesday.empty());
}

TEST_F(World, ADeveloperDeviceIsRecognisedByTheIdGlobalHeldBeforeTheStoredOne) {
  Start();
  save->data.deviceId = "dev-1";
  // Stage 1 gets 3 stars, a value that differs from the single star a developer device is given,
  // so the two kinds of load can be told apart below.
  save->StageSave(0, 1, 3);
  ASSERT_TRUE(save->Save());

  // The load compares before the stored id reaches Global: "dev-1" is not seen at the first load.
  WorldManager::SetDebugDeviceIdList({"dev-1"});
  save->Load();
  EXPECT_FALSE(WorldManager::DebugUser);
  EXPECT_EQ(Global::deviceId, "dev-1");
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{3}));

  // A later load, with Global holding the id by then.
  save->Load();
  EXPECT_TRUE(WorldManager::DebugUser);
  // A developer load replaces the stored stars in memory: each stage up to the total has 1 star,
  // and stage 1 loses its 3.
  EXPECT_EQ(save->data.stageStars, std::vector<int32_t>(static_cast<size_t>(StageData::stageTotal()), 1));
  EXPECT_EQ(save->data.playLockStage, 10000);
  EXPECT_EQ(save->data.chancePoint, 1000);

  // The device is compared again at each load, so taking it off the list ends the developer state
  // and brings the ordinary 5 points back.
  WorldManager::SetDebugDeviceIdList({"someone-else"});
  save->Load();
  EXPECT_FALSE(WorldManager::DebugUser);
  EXPECT_EQ(save->data.chancePoint, 5);
}

TEST_F(World, SetWorldKeepsThePreviousWorldAndSetPrevWorldGoesBack) {
  Start();
  WorldManager::SetWorld(Mode::Difficult);
  EXPECT_EQ(WorldManager::worldMode, Mode::Difficult);
  EXPECT_EQ(WorldManager::prevWorldMode, Mode::Normal);
  EXPECT_FALSE(StageData::OldMapEventFlag());
  WorldManager::SetWorld(Mode::Event1);
  EXPECT_TRUE(StageData::OldMapEventFlag());
  // Going back is a swap: the world just left becomes the previous one. The old map flag follows
  // the world, so it is off again in Difficult.
  WorldManager::SetPrevWorld();
  EXPECT_EQ(WorldManager::worldMode, Mode::Difficult);
  EXPECT_EQ(WorldManager::prevWorldMode, Mode::Event1);
  EXPECT_FALSE(StageData::OldMapEventFlag());
}

TEST_F(World, StageResultsAreStoredUnderTheWorldExceptForPlaysThatKeepNone) {
  Start();
  EXPECT_TRUE(WorldManager::SaveStarData({2}, 1, 2));
  StageData::SetEndlessEventFlag(true);  // an endless event: reported as stored, nothing written
  // Stage 2 must be missing from the list after the restart below. The return value alone cannot
  // show that nothing was written.
  EXPECT_TRUE(WorldManager::SaveStarData({2, 3}, 2, 3));
  StageData::SetEndlessEventFlag(false);
  WorldManager::worldMode = Mode::Difficult;
  StageData::NotUpdateFlag = true;  // the difficult world stores all the same
  EXPECT_TRUE(WorldManager::SaveStarData({1}, 1, 1));
  StageData::NotUpdateFlag = false;
  // No enumerator has the value 42, so this exercises the fallbacks: no store, the name "error"
  // and an empty sprite name.
  WorldManager::worldMode = static_cast<Mode>(42);
  EXPECT_FALSE(WorldManager::SaveStarData({3}, 1, 3));
  EXPECT_EQ(WorldManager::GetStageName(), "error");
  EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "");
  // The restart has to run in a real world, not in mode 42.
  WorldManager::worldMode = Mode::Normal;
  Restart();
  EXPECT_EQ(save->data.stageStars, (std::vector<int32_t>{2}));
  EXPECT_EQ(save->stageStarsData.difficult, (std::vector<int32_t>{1}));

  const std::pair<Mode, const char*> names[] = {{Mode::Normal, "Stage"},
                                                {Mode::Difficult, "DifficultStage"},
                                                {Mode::Event1, "EventStage"},
                                                {Mode::Saturday_Sunday, "SundayEventStage"},
                                                {Mode::Friday, "FridayEventStage"}};
  for (const auto& [mode, name] : names) {
    WorldManager::worldMode = mode;
    EXPECT_EQ(WorldManager::GetStageName(), name);
    EXPECT_EQ(WorldManager::GetBackgroundSpriteName(), "bg_3");
  }
  save->stageStarsData.eventStage1 = {3, 3, 3};
  // The loop has left the world on Friday, yet three other worlds get their stage number. It is
  // the index of the last entry in the list: three entries give 2, and one entry gives 0.
  WorldManager::SetStageSelect();
  EXPECT_EQ(StageData::stageNumber, 0);
  EXPECT_EQ(DifficultStageData::stageNumber, 0);
  EXPECT_EQ(Event1StageData::stageNumber, 2);
}

TEST_F(PlayerDataTest, TheMapRecomputesReadyActiveFromItsWindowsEveryFrame) {
  StageSelectManager* map = nullptr;
  engine::GameObject* window = nullptr;
  // The scene builder captures these locals by reference and fills them when the scene loads, so
  // both pointers are null until then and the scene must not be loaded after this test ends.
  engine::SceneManager::Register("StageSelect000", [&] {
    window = engine::GameObject::Create("ReadyWindow");
    window->SetActive(false);
    map = engine::GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
    // The null entry checks that the scan of the windows passes over an empty slot.
    map->readyWindowList = {window, nullptr};
  });
  StageSelectManager::ReadyActive = true;
  engine::SceneManager::LoadScene("StageSelect000");
  Step();
  EXPECT_FALSE(StageSelectManager::ReadyActive);  // cleared on wake, and no window is open
  window->SetActive(true);
  Step();
  EXPECT_TRUE(StageSelectManager::ReadyActive);
  window->SetActive(false);
  StageSelectManager::ReadyActive = true;  // a tap opening a window blocks until the next frame
  Step();
  EXPECT_FALSE(StageSelectManager::ReadyActive);
}

TEST_F(PlayerDataTest, TheLivesDisplayAndTheOutOfLivesFlagKeepTheirState) {
  // The counter is static, so a fall cut short in one scene would otherwise carry over into the
  // next.
  Heart::HeartAnimeNum = 3;
  engine::GameObject::Create("Heart")->AddComponent<Heart>();
  Step();
  EXPECT_EQ(Heart::HeartAnimeNum, 0);  // a scene with a lives display starts with none falling

  EXPECT_FALSE(NoLifeWindow::NoLifeFlag());
  NoLifeWindow::SetNoLifeFlag(true);
  EXPECT_EQ(engine::Prefs::GetInt("NoLifeFlagKey"), 1);
  EXPECT_TRUE(NoLifeWindow::NoLifeFlag());
  // The flag is stored as a number and read as set for 1, so another nonzero value such as 2
  // counts as not set.
  engine::Prefs::SetInt("NoLifeFlagKey", 2);
  EXPECT_FALSE(NoLifeWindow::NoLifeFlag());
}

}  // namespace
