// What the save record uses of the cage: the training level, cage membership, full love, the dress
// table sizes and the dressable kinds.

#include <gtest/gtest.h>

#include "cage/CatManager.h"
#include "cage/DressUp.h"
#include "cage/HamsterAnimation.h"
#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "tests/support/EngineTest.h"

namespace {

class CageServices : public testsupport::EngineTest {
 protected:
  // Steps one frame before handing the component back, so the tests fill its lists after that
  // frame has run. Cases that need a missing save component must come before this call.
  SaveData* MakeSave() {
    SaveData* save = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
    Step();
    return save;
  }
};

// The early checks go from no component to no list to an empty list, and each must give level 1
// instead of failing.
TEST_F(CageServices, TrainingLevelIsOnePastTheRowsWhoseExpIsReached) {
  EXPECT_EQ(TrainingLevelManager::ChangeLevelNum(), 1);  // no save component
  SaveData* save = MakeSave();
  EXPECT_EQ(TrainingLevelManager::ChangeLevelNum(), 1);  // no training list
  save->trainingList = std::vector<Mst_Training>{};
  EXPECT_EQ(TrainingLevelManager::ChangeLevelNum(), 1);  // empty list
  // The second number of each row is the experience it needs. The level is one plus the rows
  // reached, capped at the number of rows: 29 reaches the rows of 10 and 20 and gives 3, while 30
  // reaches all three and still gives 3.
  save->trainingList = std::vector<Mst_Training>{{1, 10, 5, 0, 0}, {2, 20, 6, 0, 0}, {3, 30, 7, 0, 0}};
  const struct {
    int32_t exp;
    int32_t level;
  } cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 3}, {30, 3}, {1000, 3}};
  for (const auto& c : cases) {
    save->data.trainingExp = c.exp;
    EXPECT_EQ(TrainingLevelManager::ChangeLevelNum(), c.level) << "exp " << c.exp;
  }
}

TEST_F(CageServices, ACopyIsInACageWhenItsRowIsPlacedThere) {
  EXPECT_FALSE(CatManager::CheckCageCat(0, 1, 1));  // no save component
  SaveData* save = MakeSave();
  Tbl_User_Item placed;
  // The lookup compares use_flag with its first argument, item_id with the second and state03 with
  // the third. Each refusal below changes just one of them, so a comparison that is dropped shows
  // up as its own failure.
  placed.category_id = 1;
  placed.item_id = 4;
  placed.state03 = 2;
  placed.use_flag = 1;
  save->tbl_user_catList = {placed};
  EXPECT_TRUE(CatManager::CheckCageCat(1, 4, 2));
  EXPECT_FALSE(CatManager::CheckCageCat(0, 4, 2));  // another cage
  EXPECT_FALSE(CatManager::CheckCageCat(1, 4, 1));  // another copy
  EXPECT_FALSE(CatManager::CheckCageCat(1, 3, 2));  // another kind
}

// The last two arguments are the limits for the first two, and both limits are inclusive: 10
// strokes and 5 meals pass against 10 and 5, while one less of either fails. The middle pair
// differs between the two passing calls without changing the answer.
TEST_F(CageServices, FullLoveNeedsEnoughStrokesAndEnoughMeals) {
  EXPECT_TRUE(CatManager::CheckLoveMax(10, 5, 1, 1, 10, 5));
  EXPECT_TRUE(CatManager::CheckLoveMax(11, 9, 7, 3, 10, 5));
  EXPECT_FALSE(CatManager::CheckLoveMax(9, 5, 1, 1, 10, 5));
  EXPECT_FALSE(CatManager::CheckLoveMax(10, 4, 1, 1, 10, 5));
}

// Numbers outside the real dress types, below zero or from Max on, give size 0. A kind that cannot
// be dressed gives -1, so callers must check the result before using it as an index.
TEST_F(CageServices, DressTableSizesAndDressableKinds) {
  EXPECT_EQ(DressUp::GetTypeMaxNum(DressUp::Type::head), 16);
  EXPECT_EQ(DressUp::GetTypeMaxNum(DressUp::Type::clothes), 16);
  EXPECT_EQ(DressUp::GetTypeMaxNum(DressUp::Type::face), 16);
  EXPECT_EQ(DressUp::GetTypeMaxNum(DressUp::Type::Max), 0);
  EXPECT_EQ(DressUp::GetTypeMaxNum(-1), 0);
  EXPECT_EQ(DressUp::GetTypeMaxNum(4), 0);
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(1), 0);
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(2), 1);
  EXPECT_EQ(HamsterAnimation::GetDressHamsterNoIndex(3), -1);
}

}  // namespace
