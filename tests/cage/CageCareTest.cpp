// A player's touches in the running cage: strokes and meals counted in the save database at once
// and paid against stamina, the fifth meal and the bed, double taps, droppings, dragging and
// throwing furniture.

#include <gtest/gtest.h>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/DustManager.h"
#include "cage/StationaryMove.h"
#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "playerdata/SaveDataRows.h"
#include "tests/cage/CageSceneFixture.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
using M = CatManager::MotionType;

class CageCareTest : public CageSceneTest {
 protected:
  // A new player with one hamster outside the cage, put in through the list.
  CatManager* HamsterInCage() {
    // The rows and the player's data are filled in before OpenCage, so that the cage opens with
    // them.
    StartGame();
    AddHamster(1, 0, -1);
    AddFurniture(Category::Bed, 1, 0, -150, -220, 1);
    AddFurniture(Category::Bowl, 1, 0, 60, -260, 1);
    AddFurniture(Category::Food, 1, 0);
    data().catCapacityCurrent = 1;
    // Stamina is kept as a timer in which one point is worth 180, so this fills it up; a paid
    // stroke takes 180 off again.
    data().trainingStaminaTimer = static_cast<float>(TrainingLevelManager::StaminaCapacity() * 180);
    OpenCage();
    cage->catSelectWindow->GetCatIcon(1, 0)->SelectCat();
    CatManager* cat = cage->catList[0].get();
    Frames(1);
    return cat;
  }
  // Stands the hamster still at a free spot of the cage.
  static void StandAt(CatManager& cat, const engine::Vector3& at) {
    cat.transform().SetLocalPosition(at);
    // Leaving the current motion keeps the hamster from walking on from the new spot. Tests that
    // need another motion must set it after StandAt, which would overwrite it.
    cat.ChangeMotion(M::None);
  }
  // Reads through the database access and not through data(), so it sees only what has been
  // written.
  int32_t StoredInt(SaveData::tbl_data_int_index index) { return access->GetDataInt(static_cast<int32_t>(index)).Data; }
  // Far above the bed at y -220 and the bowl at y -260, so a tap here meets the hamster and not
  // the furniture.
  static constexpr engine::Vector3 kFreeSpot{-150, 220, 0};
};

TEST_F(CageCareTest, AStrokeCountsAtOncePaysACoinAndAPointAndSpendsStamina) {
  CatManager* cat = HamsterInCage();
  // The starting values are taken after the setup, so the checks below measure the tap alone.
  const int32_t coins = data().coinNum;
  const int32_t exp = data().trainingExp;
  const float stamina = data().trainingStaminaTimer;
  StandAt(*cat, kFreeSpot);
  Tap(kFreeSpot);
  EXPECT_EQ(cat->motionType, M::Stroke);
  EXPECT_EQ(CatManager::StrokeNum, 1);
  EXPECT_EQ(cat->thisStrokeNum, 1);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->state01, 1);
  EXPECT_EQ(save->loginStrokeNum, 1);
  EXPECT_EQ(data().coinNum, coins + 1);
  EXPECT_EQ(data().trainingExp, exp + 1);
  EXPECT_FLOAT_EQ(data().trainingStaminaTimer, stamina - 180);
  // The award is on disk before any save: a kill now loses nothing.
  EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::coinNum), coins + 1);
  EXPECT_EQ(StoredInt(SaveData::tbl_data_int_index::trainingExp), exp + 1);
  EXPECT_GT(cage->strokeNumDispTimer, 0);
}

TEST_F(CageCareTest, WithoutStaminaAStrokeIsCountedButPaysNothing) {
  CatManager* cat = HamsterInCage();
  // Must follow HamsterInCage, which fills the stamina.
  data().trainingStaminaTimer = 0;
  const int32_t coins = data().coinNum;
  StandAt(*cat, kFreeSpot);
  Tap(kFreeSpot);
  EXPECT_EQ(CatManager::StrokeNum, 1);
  EXPECT_EQ(data().coinNum, coins);
  EXPECT_EQ(data().trainingExp, 0);
}

TEST_F(CageCareTest, StrokingASleepingHamsterWakesItAndCountsNothing) {
  CatManager* cat = HamsterInCage();
  StandAt(*cat, kFreeSpot);
  cat->ChangeMotion(M::Sleep);
  Tap(kFreeSpot);
  EXPECT_EQ(cat->motionType, M::WakeUp);
  EXPECT_EQ(CatManager::StrokeNum, 0);
}

TEST_F(CageCareTest, ARestingFingerPicksTheHamsterUpAfterHalfASecondAndCarriesIt) {
  CatManager* cat = HamsterInCage();
  StandAt(*cat, kFreeSpot);
  cat->ChangeMotion(M::Stroke);  // a touch-down during a stroke starts no new one
  // Queues one touch for the coming frame, so each call needs its own Frames(1); a frame without a
  // call has no finger down.
  const auto finger = [](const engine::Vector3& at, engine::TouchPhase phase) {
    engine::Touch t;
    t.position = Screen(at);
    t.phase = phase;
    engine::Input::QueueTouches({t});
  };
  finger(kFreeSpot, engine::TouchPhase::Began);
  Frames(1);
  for (int i = 0; i < 30; ++i) {  // 0.47 s in all
    finger(kFreeSpot, engine::TouchPhase::Stationary);
    Frames(1);
  }
  EXPECT_FALSE(cat->catchFlag);
  // Three more frames bring the rest to 33/64 s, about 0.52 s, which is past the half second that
  // 30/64 s fell short of.
  for (int i = 0; i < 3; ++i) {
    finger(kFreeSpot, engine::TouchPhase::Stationary);
    Frames(1);
  }
  ASSERT_TRUE(cat->catchFlag);
  EXPECT_EQ(cat->motionType, M::Catch);
  const engine::Vector3 to{0, 0, 0};
  finger(to, engine::TouchPhase::Moved);
  Frames(1);
  EXPECT_NEAR(cat->transform().localPosition().x, 0, 0.5);
  EXPECT_TRUE(cage->CheckCatsCatch());
  Frames(1);  // no finger on the screen: released
  EXPECT_FALSE(cat->catchFlag);
  EXPECT_EQ(cat->motionType, M::None);
}

TEST_F(CageCareTest, FiveMealsMakeAHamsterFatAndItSleepsItOffInTheBed) {
  CatManager* cat = HamsterInCage();
  BowlManager* bowl = cage->bowl.get();
  BedManager* bed = cage->bed.get();
  ASSERT_NE(bowl, nullptr);
  int meals = 0;
  // A try need not end in a meal, so the loop goes on until five are counted and gives up after
  // 400.
  for (int tries = 0; tries < 400 && meals < 5; ++tries) {
    if (!bowl->CanEat()) bowl->TouchEventDown();
    // StandAt also puts the motion back to None, so an Eat seen after the frame is a new meal and
    // not the last one counted twice.
    StandAt(*cat, bowl->transform().localPosition());
    // A timer that has reached its motion time ends the motion, and the next frame chooses a new
    // one.
    cat->motionTimer = cat->motionTime;
    Frames(1);
    if (cat->motionType == M::Eat) ++meals;
  }
  ASSERT_EQ(meals, 5);
  EXPECT_EQ(CatManager::EatNum, 5);
  EXPECT_EQ(Row(Category::Cat, 1, 0)->state02, 5);
  EXPECT_EQ(cat->fatCount, 5);
  // Starts beside the bed and not on it, so the hamster has to get there by itself within the 20 s
  // allowed below.
  StandAt(*cat, bed->transform().localPosition() + engine::Vector3{150, 0, 0});
  cat->motionTimer = cat->motionTime;
  Frames(1);
  // Five meals only raise fatCount; the flag is checked once the next motion has been chosen.
  EXPECT_TRUE(cat->fatFlag);
  EXPECT_TRUE(StepUntil([&] { return cat->bedSleepFlag; }, 64 * 20, kDt));
  EXPECT_EQ(cat->motionType, M::House);
  EXPECT_FALSE(cat->fatFlag);
  EXPECT_EQ(cat->fatCount, 0);
}

TEST_F(CageCareTest, ADoubleTapOnEmptySpaceCallsAFreeHamster) {
  CatManager* cat = HamsterInCage();
  StandAt(*cat, kFreeSpot);
  cat->ChangeMotion(M::Look);
  const engine::Vector3 spot{100, -150, 0};
  Tap(spot);
  Tap(spot);
  // Either gait answers the call, so both are accepted here and in the wait below.
  EXPECT_TRUE(cat->motionType == M::TouchWalk || cat->motionType == M::TouchRun);
  // The result is not checked here: if the walk outlasts 200 frames, about 3.1 s, the position
  // check that follows shows it.
  StepUntil([&] { return cat->motionType != M::TouchWalk && cat->motionType != M::TouchRun; }, 200, kDt);
  EXPECT_NEAR(cat->transform().localPosition().x, spot.x, 1);
  // Taps 0.6 s apart are two single taps.
  StandAt(*cat, kFreeSpot);
  cat->ChangeMotion(M::Look);
  Tap(spot);
  // 36 frames are 0.5625 s, enough to keep the second tap from pairing with the first, so the
  // hamster goes on looking.
  Frames(36);
  Tap(spot);
  EXPECT_EQ(cat->motionType, M::Look);
}

TEST_F(CageCareTest, DroppingsGatherWhileAwayAndATapRemovesOneForAPoint) {
  StartGame();
  // A timer that has run out before the cage opens is what makes the droppings appear; opening
  // then sets it back to DustTime.
  data().dustTimer = 0;
  data().trainingStaminaTimer = 0;
  OpenCage();
  EXPECT_GE(data().dustNum, 5);
  EXPECT_LE(data().dustNum, 7);
  EXPECT_FLOAT_EQ(data().dustTimer, CageManager::DustTime);
  ASSERT_EQ(static_cast<int32_t>(cage->dustList.size()), data().dustNum);
  const int32_t before = data().dustNum;
  DustManager* dust = cage->CheckActiveDust();
  ASSERT_NE(dust, nullptr);
  // Runs before the tap, while every entry still points to a dropping; afterwards the removed
  // one's entry is empty.
  for (auto& d : cage->dustList) {
    const engine::Vector3 p = d->transform().localPosition();
    EXPECT_LE(std::abs(p.x), 220.0f);
    EXPECT_LE(std::abs(p.y), 180.0f);
  }
  // Calls the touch handler directly, so the test does not depend on what lies over the dropping
  // on the screen.
  dust->TouchEventDown();
  Frames(1);
  EXPECT_EQ(data().dustNum, before - 1);
  EXPECT_EQ(data().trainingExp, 1);  // no stamina needed
  // The list keeps the removed dropping's place as an empty entry, so code that walks dustList has
  // to test each one.
  EXPECT_FALSE(cage->dustList[0]);
}

TEST_F(CageCareTest, ADraggedPieceIsSavedWhereItIsDroppedAndMarksTheLayout) {
  StartGame();
  // The position given here is stored in state01 and state02 and the last argument in state05, the
  // fields read back at the end.
  AddFurniture(Category::Pool, 2, 0, 150, -120, 1);
  OpenCage();
  FurnitureManager* pool = cage->pool.get();
  const engine::Vector3 from = pool->transform().localPosition();
  Drag(from, {-100, -50, 0}, 40, 8);
  EXPECT_FALSE(pool->stationaryMove->catchFlag);
  EXPECT_NEAR(pool->transform().localPosition().x, -100, 0.5);
  // The drop has to raise this flag as well as save the row.
  EXPECT_TRUE(main->updateUserOuchiInfo);
  const auto row = Row(Category::Pool, 2, 0);
  EXPECT_EQ(row->state01, -100);
  EXPECT_EQ(row->state02, -50);
  EXPECT_EQ(row->state05, 1);
}

TEST_F(CageCareTest, AThrownToyFliesBouncesOffAWallAndComesToRest) {
  StartGame();
  AddFurniture(Category::Toy, 1, 0, 0, 0, 1);
  OpenCage();
  FurnitureManager* toy = cage->toy.get();
  StationaryMove* move = toy->stationaryMove.get();
  const engine::Vector3 from = toy->transform().localPosition();
  Drag(from, from + engine::Vector3{150, 0, 0}, 40, 3);
  // Without a throw the loop below would not run at all, so the test stops here.
  ASSERT_GT(move->throwTimer, 0);
  EXPECT_GT(move->velocity.x, 0);
  EXPECT_TRUE(toy->rotFlag || move->throwTimer > 0);
  // The position is the toy's centre, so it can come no nearer to the wall than half its size.
  const float right = StationaryMove::WallX - move->scaleHalf;
  bool bounced = false;
  // Allows 192 frames, which are 3 s, for the flight to end.
  for (int i = 0; i < 64 * 3 && move->throwTimer > 0; ++i) {
    Frames(1);
    // A bounce is a frame that ends with the toy at the wall and its speed already turned back;
    // the 0.01 allows for rounding.
    if (toy->transform().localPosition().x >= right - 0.01f && move->velocity.x < 0) bounced = true;
  }
  EXPECT_TRUE(bounced);
  EXPECT_EQ(move->throwTimer, 0);
  EXPECT_FALSE(toy->rotFlag);
  EXPECT_LE(toy->transform().localPosition().x, right);
}

}  // namespace
}  // namespace cagetest
