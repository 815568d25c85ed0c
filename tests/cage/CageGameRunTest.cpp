// The whole game: from the title to the cage, a hamster put in through the list, stroked and fed
// by the player's taps, and the record on disk afterwards.

#include <gtest/gtest.h>

#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"

namespace {

TEST(CageGameRun, APlayerPutsAHamsterInStrokesItAndTheRecordIsSaved) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  SaveData* save = SaveData::instance.get();
  ASSERT_NE(save, nullptr);
  // A new player's first visit shows the first wallpaper; a tap fades it and opens the cage help,
  // whose end leads to the naming.
  ASSERT_TRUE(game.TapObject("UI Root/FirstWallPaper"));
  ASSERT_TRUE(game.StepUntil([&] { return engine::GameObject::Find("UI Root/FirstWallPaper") == nullptr; }, 240));
  EXPECT_EQ(game.log.Count(engine::LogType::Warning, "no picture asset"), 0) << "the help's first page shows";
  ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/Tab1"));
  ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/Tab0"));
  for (int page = 1; page < 4; ++page) ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/NextButton"));
  EXPECT_EQ(engine::GameObject::Find("UI Root/NameInputWindowPopup"), nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/CatHelpManager/Paper/EndButton"));
  game.Step(40);
  // A new player names their home next: a random name, confirmed.
  ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/RandomButton"));
  ASSERT_TRUE(game.TapObject("UI Root/NameInputWindowPopup/OkButton"));
  game.Step(40);
  EXPECT_FALSE(save->data.userName.empty());
  EXPECT_EQ(engine::GameObject::Find("UI Root/NameInputWindowPopup"), nullptr);
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));  // the day's first start shows its bonus
  auto* cage = engine::FindObjectOfType<CageManager>();
  ASSERT_NE(cage, nullptr);
  // The first hamster, the server's welcome gift to a new player at the title, waits outside the
  // cage: the list is the only way in.
  ASSERT_EQ(save->tbl_user_catList.size(), 1u);
  const Tbl_User_Item first = save->tbl_user_catList.front();
  EXPECT_EQ(first.item_id, 1);
  EXPECT_LT(first.use_flag, 0);
  EXPECT_EQ(CageManager::catNum, 0);
  // The first-play tutorial points at the hamster list, then at the hamster, then at closing.
  EXPECT_TRUE(cage->tutorialFlag);
  EXPECT_EQ(cage->fingerIndex, static_cast<int32_t>(CageManager::FingerIndex::OpenCatSelect));
  EXPECT_EQ(cage->tutorialLabel->text(), LocalizationCustom::Get("611", LocalizationCustom::LocalizeType::Normal));
  ASSERT_TRUE(game.TapObject("UI Root/CageButtons/CatSelectButton"));
  game.Step(40);  // the list's opening tween
  EXPECT_EQ(cage->fingerIndex, static_cast<int32_t>(CageManager::FingerIndex::SelectCat));
  CatIcon* icon = cage->catSelectWindow->GetCatIcon(first.item_id, first.state03);
  ASSERT_NE(icon, nullptr);
  icon->SelectCat();
  ASSERT_EQ(CageManager::catNum, 1);
  EXPECT_EQ(cage->fingerIndex, static_cast<int32_t>(CageManager::FingerIndex::CloseCatSelect));
  CatManager* cat = cage->catList[0].get();
  cage->catSelectWindow->catSelectWindow->Close();
  ASSERT_TRUE(game.StepUntil([&] { return !cage->CheckWindowOpen(); }, 120));
  game.Step(1);
  EXPECT_EQ(cage->fingerIndex, static_cast<int32_t>(CageManager::FingerIndex::StrokeCat)) << "the list closed";
  const engine::Vector3 spot{-150, 220, 0};
  cat->transform().SetLocalPosition(spot);
  cat->ChangeMotion(CatManager::MotionType::Look);
  const engine::Vector3 screen = cage->catCamera->WorldToScreenPoint(cat->transform().position());
  game.Tap({screen.x, screen.y});
  EXPECT_EQ(CatManager::StrokeNum, first.state01 + 1);
  EXPECT_EQ(cage->fingerIndex, static_cast<int32_t>(cage->bowl->gameObject()->activeInHierarchy()
                                                        ? CageManager::FingerIndex::ClickBowl
                                                        : CageManager::FingerIndex::OpenShopWindow));
  EXPECT_TRUE(cage->trainingTutorialFlag);
  game.Pause();
  const auto row = save->oRMAccess->GetDataItemOne(1, first.item_id, first.state03);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->state01, first.state01 + 1);
  EXPECT_EQ(row->use_flag, 0);
  const int32_t coins = save->data.coinNum;
  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::coinNum), coins);
}

}  // namespace
