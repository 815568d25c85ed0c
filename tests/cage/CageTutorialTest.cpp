// The cage tutorials from fresh records: the care half of the first-play tutorial through the
// bowl and the droppings to its stored flag, the skip of a player who already keeps hamsters, the
// step refusals and the text box's side, and the breeding tutorial's start and redirections.

#include <gtest/gtest.h>

#include "cage/BowlManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/DustManager.h"
#include "cage/NameInputWindow.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "shops/ShopEnums.h"
#include "tests/cage/CageSceneFixture.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
using F = CageManager::FingerIndex;
constexpr int32_t Index(F step) { return static_cast<int32_t>(step); }

class CageTutorialTest : public CageSceneTest {
 protected:
  // Kind 1's first copy is in the cage and the help has been read: the care half starts.
  void OpenWithHamsterInCage(bool bowl) {
    StartGame();
    engine::Prefs::SetInt("HelpFlagKey", 1);
    AddHamster(1, 0, 0);
    if (bowl) AddFurniture(Category::Bowl, 1, 0, 60, -260);
    data().dustTimer = 0;
    OpenCage();
    ASSERT_TRUE(cage->tutorialFlag);
    ASSERT_TRUE(cage->trainingTutorialFlag);
  }
};

TEST_F(CageTutorialTest, TheBowlAndTheDroppingsFinishTheFirstPlayTutorialForGood) {
  OpenWithHamsterInCage(true);
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickBowl));
  EXPECT_FLOAT_EQ(cage->finger->transform().localPosition().x, cage->bowl->transform().localPosition().x);
  cage->SetFinger(Index(F::SelectCat));  // the care half refuses the list's steps
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickBowl));

  ASSERT_GE(cage->dustList.size(), 2u);
  cage->bowl->TouchEventDown();
  Frames(1);
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickDust));
  const engine::Vector3 dust = cage->CheckActiveDust()->transform().localPosition();
  EXPECT_FLOAT_EQ(cage->finger->transform().localPosition().y, dust.y + 70);
  for (auto& piece : cage->dustList) {
    if (piece) piece->TouchEventDown();
  }
  Frames(2);
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickStageButton));
  EXPECT_EQ(engine::Prefs::GetInt(CageManager::CatTutorialFlagKey, 0), 1);
  EXPECT_FALSE(cage->trainingTutorialFlag);
  cage->SetFinger(Index(F::OpenShopWindow));  // finished: nothing moves any more
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickStageButton));
}

TEST_F(CageTutorialTest, WithoutABowlTheShopStepsFollowTheTabsAndTheTextBoxAvoidsThePointer) {
  OpenWithHamsterInCage(false);
  cage->bowl->gameObject()->SetActive(false);  // no bowl placed yet
  cage->CheckBowlDisp();
  EXPECT_EQ(cage->fingerIndex, Index(F::OpenShopWindow));
  struct Case {
    int32_t tab;
    F step;
  };
  for (const Case& c : {Case{static_cast<int32_t>(shops::Category::Bed), F::SelectBowlTab},
                        Case{static_cast<int32_t>(shops::Category::Bowl), F::ClickUseButton}}) {
    cage->ClickShopBowlTab(c.tab);
    EXPECT_EQ(cage->fingerIndex, Index(c.step)) << c.tab;
  }
  cage->bowl->gameObject()->SetActive(true);  // used from the shop
  cage->ClickShopUseButton();
  EXPECT_EQ(cage->fingerIndex, Index(F::CloseShopWindow));
  cage->CheckBowlDisp();
  EXPECT_EQ(cage->fingerIndex, Index(F::ClickBowl));

  for (const auto& [pointerY, boxY] : {std::pair{10.0f, -200.0f}, std::pair{-5.0f, 200.0f}}) {
    cage->finger->transform().SetLocalPosition({0, pointerY, 0});
    cage->UpdateTutorial();
    EXPECT_FLOAT_EQ(cage->tutorialMessage->transform().localPosition().y, boxY) << pointerY;
  }
  EXPECT_EQ(cage->tutorialLabel->text(), LocalizationCustom::Get("617", LocalizationCustom::LocalizeType::Normal));
}

TEST_F(CageTutorialTest, APlayerWhoAlreadyKeepsAHamsterSkipsTheTutorialAndIsAskedForAName) {
  StartGame();
  AddHamster(1, 0, 0);
  playerNamed = false;
  OpenCage();
  EXPECT_TRUE(CageManager::CatTutorialFlag());
  EXPECT_FALSE(cage->tutorialFlag);
  EXPECT_TRUE(cage->nameInputWindow->window->openFlag());
}

TEST_F(CageTutorialTest, TheBreedingTutorialStartsWithTwoFirstCopiesAndFollowsTheBreeding) {
  StartGame();
  engine::Prefs::SetInt("HelpFlagKey", 1);
  engine::Prefs::SetInt(CageManager::CatTutorialFlagKey, 1);
  CageManager::SetDressUpTutorialFlag(-1);
  data().level = 3;
  AddHamster(1, 0, 0);
  AddHamster(2, 0, -1);
  OpenCage();
  ASSERT_TRUE(CageManager::MixTutorialStart);
  EXPECT_EQ(CageManager::MixTutorialIndex, 0);
  EXPECT_TRUE(cage->mixFinger->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(CageManager::MixTutorialFlagKey, -5), 0);

  cage->SetMixFinger(2);  // the list opens in breeding mode: the pointer waits hidden
  EXPECT_EQ(CageManager::MixTutorialIndex, 2);
  EXPECT_FALSE(cage->mixFinger->activeSelf());
  save->couplingFinish = true;
  cage->SetMixFinger(2);
  EXPECT_EQ(CageManager::MixTutorialIndex, 7) << "a finished breeding leads to the birth";
  EXPECT_TRUE(cage->mixFinger->activeSelf());
  cage->SetMixFinger(9);
  EXPECT_FALSE(cage->mixFinger->activeSelf());
}

TEST_F(CageTutorialTest, APlayerWithABredSecondCopyNeverSeesTheBreedingTutorial) {
  StartGame();
  engine::Prefs::SetInt(CageManager::CatTutorialFlagKey, 1);
  CageManager::SetDressUpTutorialFlag(-1);
  data().level = 3;
  AddHamster(1, 0, 0);
  AddHamster(1, 1, -1);
  OpenCage();
  EXPECT_FALSE(CageManager::MixTutorialStart);
  EXPECT_TRUE(CageManager::MixTutorialFlag());
  EXPECT_EQ(data().couplingFree, 1);
}

}  // namespace
}  // namespace cagetest
