// The notices of newly opened stages: which stages grant a booster and make it the default, which
// show the hamster care, and what the notice window shows.

#include <gtest/gtest.h>

#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "puzzle/stages/UnlockManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/ScenePrefab.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// The tests share one UnlockManager and the widgets SetUp hands it, so each check reads a notice's
// content straight from those widgets.
class UnlockManagerTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp({StageRow{}});
    engine::GameObject* object = engine::GameObject::Create("UnlockManager");
    notice = object->AddComponent<UnlockManager>();
    notice->unlockWindow = shell::MakeMessagePopup("UnlockWindow", object, {}, "window_message", 420, 300);
    notice->unlockItemSprite = shell::MakeSprite("Icon", object, {}, "", 100, 100);
    notice->unlockItemName = shell::MakeLabel("Title", object, {});
    notice->unlockPowerText = shell::MakeLabel("Description", object, {});
    notice->strokeButton = shell::Place("StrokeButton", object, {});
  }
  // Expected texts are looked up by key rather than written out, so the checks hold in whichever
  // language is active.
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  UnlockManager* notice = nullptr;
};

TEST_F(UnlockManagerTest, OpeningStagesSevenTwelveAndSeventeenGrantsTheirBoosterAndMakesItTheDefault) {
  struct Case {
    WorldManager::Mode world;
    int32_t stage;
    // A pointer to member lets one loop check a different counter of the save data for each row.
    int32_t SaveData::Data::*count;
    BlockType booster;
    const char* title;
  };
  // Stage 7 has a row in both worlds, each expecting its own bomb.
  const Case cases[] = {
      {WorldManager::Mode::Normal, 7, &SaveData::Data::bombPoint, BlockType::Bomb, "440"},
      {WorldManager::Mode::Difficult, 7, &SaveData::Data::bombPoint, BlockType::Bomb, "440"},
      {WorldManager::Mode::Normal, 12, &SaveData::Data::crossPoint, BlockType::CrossRelease, "442"},
      {WorldManager::Mode::Normal, 17, &SaveData::Data::rainbowPoint, BlockType::SameColorRelease, "438"},
  };
  for (const Case& c : cases) {
    WorldManager::worldMode = c.world;
    WorldManager::SetStageNumber(c.stage);
    // Clears the default left by the previous row. The first two rows both expect Bomb, so without
    // this the second would pass even if the call set nothing.
    StageSelectManager::ItemDefaultUseNo = BlockType::Total;
    // Read afresh for each row because the counter keeps growing: if bombPoint starts at 3, the
    // first row expects 4 and the second 5.
    const int32_t before = data().*c.count;
    notice->CheckUnlockItem();
    EXPECT_EQ(data().*c.count, before + 1) << c.stage;
    EXPECT_EQ(StageSelectManager::ItemDefaultUseNo, c.booster) << c.stage;
    EXPECT_EQ(notice->unlockItemName->text(), Text(c.title));
    EXPECT_EQ(notice->unlockPowerText->maxLineCount(),
              LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal) ? 1 : 2);
    EXPECT_TRUE(notice->unlockWindow->openFlag());
    Step(30);
  }
}

TEST_F(UnlockManagerTest, StageTwoShowsTheHamsterCareOnlyBeforeTheCageIsStartedAndOtherStagesNothing) {
  // The cases that must stay closed come first, since a window opened by an earlier notice would
  // spoil their openFlag checks.
  WorldManager::worldMode = WorldManager::Mode::Normal;
  data().cageStartFlag = true;
  // With the cage started, stage 2 is held back by that flag alone; 3, 8 and 18 each lie one past
  // a stage that has a notice.
  for (int32_t stage : {2, 3, 8, 18}) {
    WorldManager::SetStageNumber(stage);
    notice->CheckUnlockItem();
    EXPECT_FALSE(notice->unlockWindow->openFlag()) << stage;
  }
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  // With the flag cleared, only the world can keep stage 2 quiet.
  data().cageStartFlag = false;
  WorldManager::SetStageNumber(2);
  notice->CheckUnlockItem();
  EXPECT_FALSE(notice->unlockWindow->openFlag());  // the hamster care is a normal-world notice
  WorldManager::worldMode = WorldManager::Mode::Event1;
  // Stage 7 grants a bomb in the normal and difficult worlds, so here it is the event world that
  // keeps the window closed.
  WorldManager::SetStageNumber(7);
  notice->CheckUnlockItem();
  EXPECT_FALSE(notice->unlockWindow->openFlag());

  // cageStartFlag is still false from above, so the world is the last condition to be met.
  WorldManager::worldMode = WorldManager::Mode::Normal;
  WorldManager::SetStageNumber(2);
  notice->CheckUnlockItem();
  EXPECT_TRUE(notice->unlockWindow->openFlag());
  EXPECT_EQ(notice->unlockItemSprite->spriteName(), "cat_face");
  EXPECT_EQ(notice->unlockItemName->text(), Text("448"));
}

TEST_F(UnlockManagerTest, ANoticeAskedForWhileOneShowsRestartsTheWindowWithTheNewContent) {
  notice->UnlockAchieve(shops::Category::Diamond, 1, 5);
  // Time passes but nothing closes the window, so the next request arrives while the first notice
  // is still open.
  Step(30);
  ASSERT_TRUE(notice->unlockWindow->openFlag());
  EXPECT_FALSE(notice->strokeButton->activeSelf());
  notice->UnlockCat(3);
  EXPECT_TRUE(notice->unlockWindow->openFlag());
  EXPECT_EQ(notice->unlockItemName->text(), Text("450"));
  EXPECT_EQ(notice->unlockPowerText->maxLineCount(), 2);
  // The flag was already true before UnlockCat, so it is the stroke button going from hidden to
  // shown, with the new title, that proves the content was replaced.
  EXPECT_TRUE(notice->strokeButton->activeSelf());
  EXPECT_EQ(notice->unlockItemSprite->transform().localPosition().z, -500);
}

}  // namespace
}  // namespace stagetest
