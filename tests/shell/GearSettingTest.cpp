/*
 * Checks the folding gear menu by driving one GearSetting through frames and reading back alpha,
 * gear turn, entry places, scales and active flags. The fixture builds a gear, a filter object and
 * three entries with linear curves, then runs one frame so that the menu starts folded. Tests call
 * Open or Close and step on; alpha moves between 0 and 1 over gearTime, and the other values
 * follow it. The expected numbers depend on the half-second gearTime and on 60 frames to the
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "shell/GearSetting.h"
#include "tests/support/EngineTest.h"
#include "ui/AnimationCurve.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares by component with a tolerance, because places and angles reached through curves and
// rotations carry rounding error.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A gear turned 90° in the scene and three entries: the first and third take the authored
// places in order, the second keeps its own place and is never hidden.
class GearSettingTest : public testsupport::EngineTest {
 protected:
  GearSettingTest() {
    GameObject* root = GameObject::Create("Gear");
    gear = root->AddComponent<GearSetting>();
    gear->gearTime = 0.5f;
    GameObject* gearSprite = GameObject::Create("GearSprite", root);
    gearSprite->transform().SetLocalEulerAngles({0, 0, 90});
    gear->gearSprite = gearSprite->AddComponent<ui::Sprite>();
    fillter = GameObject::Create("Fillter", root);
    fillter->SetActive(false);
    gear->fillter = fillter;
    // The third place has its own x of 80, so an entry that lands there can be told from one that
    // takes the second place.
    const Vector3 places[] = {{0, 100, 0}, {0, 200, 0}, {80, 300, 0}};
    for (int i = 0; i < 3; ++i) {
      GameObject* entry = GameObject::Create("Entry" + std::to_string(i), root);
      entry->transform().SetLocalPosition(places[i]);
      GearSetting::GearComponent c;
      c.target = entry;
      c.sprite = entry->AddComponent<ui::Sprite>();
      c.posCurve = ui::AnimationCurve::Linear(0, 0, 1, 1);
      // The curve ends at 0.5 while the unfolded scale is expected to be 1.5, so its value is
      // added to the scale of 1 instead of replacing it.
      c.sclXCurve = ui::AnimationCurve::Linear(0, 0, 1, 0.5f);
      if (i == 1) {
        c.nonPreviousPosChange = false;
        c.activeChange = false;
      }
      gear->gearComponentList.push_back(c);
    }
    Step();  // the first frame folds the menu
  }
  GameObject* Entry(int i) const { return gear->gearComponentList[i].target.get(); }
  float GearTurn() const { return gear->gearSprite->transform().localEulerAngles().z; }

  GearSetting* gear = nullptr;
  GameObject* fillter = nullptr;
};

TEST_F(GearSettingTest, TheFirstFrameFoldsTheMenuAndKeepsTheAuthoredPlaces) {
  EXPECT_EQ(gear->alpha, 0);
  EXPECT_FALSE(gear->openFlag);
  // The scene's 90° has to be recorded before the fold turns the sprite to 0, since opening later
  // turns back to it.
  ExpectNear(gear->gearSpriteRot, {0, 0, 90});
  EXPECT_NEAR(GearTurn(), 0, 1e-3f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Entry(i)->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(Entry(i)->activeSelf(), i == 1);
    EXPECT_EQ(gear->gearComponentList[i].sprite->alpha(), 0);
  }
  ExpectNear(gear->gearComponentList[2].pos, {80, 300, 0});
}

TEST_F(GearSettingTest, OpeningUnfoldsAlongTheCurvesWhileTheGearTurns) {
  EXPECT_TRUE(gear->Open());
  EXPECT_TRUE(Entry(0)->activeSelf());
  EXPECT_TRUE(fillter->activeSelf());

  Step(15);  // a quarter second of a half-second unfold
  // 15 frames are 0.25 s, and 0.25 / 0.5 gives alpha 0.5; the turn is then 45 of 90° and the first
  // entry is at 50 of 100.
  EXPECT_NEAR(gear->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(GearTurn(), 45, 0.05f);
  ExpectNear(Entry(0)->transform().localPosition(), {0, 50, 0});
  EXPECT_NEAR(gear->gearComponentList[0].sprite->alpha(), 0.5f, 1e-4f);

  // 35 frames in total pass the 30 that the unfold needs, so this also checks that alpha stops at
  // exactly 1.
  Step(20);
  EXPECT_EQ(gear->alpha, 1);
  EXPECT_NEAR(GearTurn(), 90, 0.05f);
  ExpectNear(Entry(0)->transform().localPosition(), {0, 100, 0});
  ExpectNear(Entry(1)->transform().localPosition(), {0, 200, 0});
  // The second entry has nonPreviousPosChange off and uses up no place, so the third gets {0, 200,
  // 0} and its own {80, 300, 0} is not used.
  ExpectNear(Entry(2)->transform().localPosition(), {0, 200, 0});  // the second place in order
  ExpectNear(Entry(0)->transform().localScale(), {1.5f, 1, 1});
}

TEST_F(GearSettingTest, OpeningAgainFoldsBackFromWhereItStoodAndHidesTheFilter) {
  gear->Open();
  Step(6);
  const float reached = gear->alpha;
  EXPECT_FALSE(gear->Open());
  EXPECT_FALSE(fillter->activeSelf());
  Step();
  // Six frames reach about 0.2; one frame back takes off (1/60) / 0.5, about 0.033. A fold
  // restarting from 1 would fail here.
  EXPECT_NEAR(gear->alpha, reached - kFrame / 0.5f, 1e-4f);
  ASSERT_TRUE(StepUntil([&] { return gear->alpha == 0; }, 30));
  EXPECT_FALSE(Entry(0)->activeSelf());
  EXPECT_TRUE(Entry(1)->activeSelf());
}

TEST_F(GearSettingTest, CloseFoldsButLeavesTheFilterShown) {
  gear->Open();
  Step(40);
  gear->Close();
  ASSERT_TRUE(StepUntil([&] { return gear->alpha == 0; }, 40));
  // Hiding the filter belongs to the second Open, not to Close, so code that calls Close must not
  // count on it.
  EXPECT_TRUE(fillter->activeSelf());
  EXPECT_FALSE(Entry(2)->activeSelf());
}

TEST_F(GearSettingTest, WithoutAMotionTimeTheMenuJumpsWithOneWarning) {
  // A zero time cannot be divided by, so alpha has to go straight to its end in one frame, both
  // opening and folding. Two jumps must still log a single warning.
  gear->gearTime = 0;
  gear->Open();
  Step();
  EXPECT_EQ(gear->alpha, 1);
  gear->Open();
  Step();
  EXPECT_EQ(gear->alpha, 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "gearTime"), 1);
}

}  // namespace
