// A visited cage built from a downloaded layout, and the small touch rules of the bowl, the
// empty space and the pick-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/WheelManager.h"
#include "cage/DecorationManager.h"
#include "cage/EmptyCollision.h"
#include "cage/FurnitureManager.h"
#include "cage/StationaryMove.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/media/AnimatorController.h"
#include "engine/Time.h"
#include "tests/cage/CageSceneFixture.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;

class CageVisitTest : public CageSceneTest {
 protected:
  void TearDown() override { VisitManager::ResetStatics(); }
};

TEST_F(CageVisitTest, AVisitedCageShowsTheLayoutsHamstersAndFurnitureAndWritesNothing) {
  StartGame();
  AddHamster(3, 0, 0);  // the player's own hamster stays home
  AddFurniture(Category::Pool, 1, 0, 150, -120, 1);
  data().catCapacityCurrent = 1;
  data().dustTimer = 0;
  VisitManager::UserOuchiInfo layout;
  layout.cats = std::vector<VisitManager::Cats>{{5, 0}, {9, 80}, {12, 0}, {20, 130}};
  for (int i = 0; i < 11; ++i) layout.cats->push_back({-1, -1});
  layout.house = VisitManager::Item{4, -100, -200};
  layout.wheel = VisitManager::Item{2, -9999, -9999};
  layout.decoration = std::vector<VisitManager::Item>{{6, 20, 30}, {-1, -9999, -9999}};
  VisitManager::userOuchiInfo = layout;
  VisitManager::VisitMode = true;
  OpenCage();
  EXPECT_EQ(CageManager::catNum, 4);  // whatever the player's own capacity
  EXPECT_EQ(cage->catList[1]->catNo, 9);
  EXPECT_FLOAT_EQ(cage->catList[1]->Scale, 0.8f);
  EXPECT_FALSE(cage->catList[1]->loveMax);
  EXPECT_EQ(cage->bed->itemNo, 4);
  EXPECT_EQ(cage->bed->transform().localPosition().x, -100);
  EXPECT_EQ(cage->wheel->itemNo, 2);
  EXPECT_EQ(cage->wheel->transform().localPosition().x, 160);  // never saved: the scene's spot
  EXPECT_EQ(cage->pool->itemNo, -1);                           // not in the layout
  EXPECT_FALSE(cage->pool->SpriteShown());
  ASSERT_EQ(cage->decorationManager->decorationList.size(), 2u);
  EXPECT_EQ(cage->decorationManager->decorationList[0]->gameObject()->name(), "Decoration6");
  EXPECT_TRUE(cage->dustList.empty());
  EXPECT_EQ(Row(Category::Pool, 1, 0)->state01, 150);  // the own cage's rows are untouched
  // A stroke fills the friendship meter and counts nothing of the player's.
  CatManager* cat = cage->catList[0].get();
  cat->ChangeMotion(CatManager::MotionType::Look);
  cat->SetStroke();
  EXPECT_EQ(CatManager::StrokeNum, 0);
  EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue, 100);
  // Only the toy can be picked up in a visited cage.
  EXPECT_TRUE(cage->bed->stationaryMove->VisitMode());
  EXPECT_FALSE(cage->toy->stationaryMove->VisitMode());
}

TEST_F(CageVisitTest, TheBowlTakesTwoPortionsATapAndAtMostThree) {
  StartGame();
  AddFurniture(Category::Bowl, 2, 0, 60, -260, 1);
  OpenCage();
  BowlManager* bowl = cage->bowl.get();
  const auto food = access->GetDataItemOne(static_cast<int32_t>(Category::Food), ORMAccess::UseFlagType::Cage1);
  ASSERT_TRUE(food.has_value());  // the food every new player starts with
  ASSERT_EQ(bowl->foodNo, food->item_id);
  const std::string prefix = "food_" + std::to_string(food->item_id) + "_";
  EXPECT_EQ(bowl->foodCount, 0);
  EXPECT_EQ(bowl->foodSprite->alpha(), 0);
  for (const char* portions : {"2", "1", "1"}) {
    bowl->TouchEventDown();
    EXPECT_EQ(bowl->foodSprite->spriteName(), prefix + portions);
  }
  EXPECT_EQ(bowl->foodCount, 3);
  for (int i = 0; i < 3; ++i) bowl->EatFood();
  EXPECT_EQ(bowl->foodSprite->alpha(), 0);
  EXPECT_FALSE(bowl->CanEat());
}

TEST_F(CageVisitTest, ShortPressesOnAPieceAddUpToAPickUp) {
  StartGame();
  AddFurniture(Category::Slide, 1, 0, -160, 60, 1);
  OpenCage();
  StationaryMove* move = cage->slide->stationaryMove.get();
  const engine::Vector3 at = cage->slide->transform().localPosition();
  Press(at, 20);  // 0.31 s
  EXPECT_FALSE(move->catchFlag);
  EXPECT_GT(move->count, 0.2f);
  const auto finger = [&](engine::TouchPhase phase) {
    engine::Touch t;
    t.position = Screen(at);
    t.phase = phase;
    engine::Input::QueueTouches({t});
    Frames(1);
  };
  finger(engine::TouchPhase::Began);
  for (int i = 0; i < 19; ++i) finger(engine::TouchPhase::Stationary);
  EXPECT_TRUE(move->catchFlag);  // 0.31 s + 0.30 s
  EXPECT_TRUE(cage->CheckItemCatch());
  EXPECT_FLOAT_EQ(cage->slide->itemSprite->alpha(), 0.5f);
}

TEST_F(CageVisitTest, PanModeMovesThePanelsFourTimesTheDragWithinTheirLimits) {
  StartGame();
  OpenCage();
  EmptyCollision* empty = cage->emptyCollision.get();
  auto* panel = engine::GameObject::Create("Pan")->AddComponent<ui::Panel>();
  empty->panelList.push_back(panel);
  Press({0, -150, 0}, 60);  // a held touch never starts pan mode
  EXPECT_FALSE(empty->catchFlag);
  engine::Touch t;
  t.position = {100, 100};
  t.phase = engine::TouchPhase::Began;
  engine::Input::QueueTouches({t});
  Frames(1);
  empty->SetStationary();
  t.position = {130, 100};
  t.phase = engine::TouchPhase::Moved;
  engine::Input::QueueTouches({t});
  Frames(1);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 120);
  t.position = {230, 100};
  engine::Input::QueueTouches({t});
  Frames(1);
  EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 240);
  empty->TouchEventUp();
  EXPECT_FALSE(empty->catchFlag);
}

}  // namespace
}  // namespace cagetest

namespace cagetest {
namespace {

class CageHurdleTest : public CageVisitTest {
 protected:
  void OpenCageWithHurdle() {
    StartGame();
    AddHamster(1, 0, 0);
    AddFurniture(ORMAccess::CategoryType::Hurdle, 1, 0, -40, -100, 1);
    data().catCapacityCurrent = 1;
    OpenCage();
  }
  // Puts the hamster just right of the hurdle until it starts the jump.
  bool StartHurdleJump(CatManager& cat) {
    const FurnitureManager& hurdle = *cage->hurdle;
    for (int tries = 0; tries < 200; ++tries) {
      cat.transform().SetLocalPosition(hurdle.transform().localPosition() + engine::Vector3{40, 0, 0});
      cat.ChangeMotion(CatManager::MotionType::None);
      cat.motionTimer = cat.motionTime;
      Frames(1);
      if (cat.motionType == CatManager::MotionType::Hurdle) return true;
    }
    return false;
  }
};

// The hurdle jump of the frame-animated hamster follows the scene's jump animation: it stands on
// the hurdle, then lands beyond it pleased, and the hurdle can be dragged again.
TEST_F(CageHurdleTest, TheJumpFollowsTheScenesAnimationAndFreesTheHurdle) {
  OpenCageWithHurdle();
  ASSERT_NE(cage->hurdleAnimator, nullptr);
  CatManager* cat = cage->catList[0].get();
  FurnitureManager* hurdle = cage->hurdle.get();
  ASSERT_TRUE(StartHurdleJump(*cat));
  EXPECT_FALSE(hurdle->stationaryMove->enabled());  // no dragging during a jump
  const float y = hurdle->transform().localPosition().y;
  const float length = cage->hurdleAnimator->states.front().length;
  Frames(static_cast<int>(length * 0.55f * 64));  // standing on the hurdle, frames stopped
  EXPECT_FALSE(cat->animeFlag);
  EXPECT_FLOAT_EQ(cat->transform().localPosition().y, y - 1);
  Frames(static_cast<int>(length * 0.5f * 64) + 2);  // landed, pleased, beyond the hurdle
  EXPECT_EQ(cat->motionType, CatManager::MotionType::Stroke);
  EXPECT_FALSE(cat->hurdleFlag);
  EXPECT_NEAR(cat->transform().localPosition().x, hurdle->transform().localPosition().x - 155, 0.5f);
  EXPECT_TRUE(hurdle->stationaryMove->enabled());
}

// A jump quicker than the run-up frames still shows the run-up's last frame while it hangs.
TEST_F(CageHurdleTest, TheHangingPartOfAJumpShowsTheRowsLastFrame) {
  OpenCageWithHurdle();
  auto quick = std::make_shared<engine::AnimatorController>("QuickJump");
  engine::AnimatorState state;
  state.name = "Jump";
  state.length = 0.5f;  // the hang starts at 0.068 s, before the first frame change
  quick->states.push_back(state);
  cage->hurdleAnimator = quick;
  CatManager* cat = cage->catList[0].get();
  ASSERT_TRUE(StartHurdleJump(*cat));
  Frames(9);  // n = 0.28: hanging
  EXPECT_FALSE(cat->animeFlag);
  const auto& run = cat->CatMotion()[static_cast<size_t>(CatManager::MotionType::Hurdle)].spriteNameList;
  EXPECT_EQ(cat->catSprite->spriteName(), std::string(CatManager::ImageName) + std::to_string(cat->catNo) + run.back());
}

}  // namespace
}  // namespace cagetest
