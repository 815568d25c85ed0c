// The map mascot: on the stage select scene it walks after the current stage's icon in steps of
// at most 0.1 and rests only on the icon itself; in a puzzle scene it stays hidden until combo
// entries pop it up through its pictures, then it fades out.

#include "map/Dog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "map/WorldManager.h"
#include "tests/map/MapSceneFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using A = Dog::ActionType;

class DogTest : public testsupport::EngineTest {
 protected:
  // A scene of that name holding the mascot (and an icon "007" at `icon` on the map).
  void Load(const std::string& scene, engine::Vector3 icon = {1, 0, 0}) {
    engine::SceneManager::Register(scene, [this, icon] {
      engine::GameObject* camera = engine::GameObject::Create("Camera");
      camera->transform().SetLocalPosition({0, 0, -5});
      engine::GameObject::Create("007")->transform().SetLocalPosition(icon);
      engine::GameObject* go = engine::GameObject::Create("Dog");
      dog = go->AddComponent<Dog>();
      dog->stageIconCamera = camera;
      dog->animationLayer = engine::GameObject::Create("Layer", go);
      dog->sprite = engine::GameObject::Create("Sprite", dog->animationLayer.get())->AddComponent<ui::Sprite>();
    });
    engine::SceneManager::LoadScene(scene);
    ASSERT_TRUE(StepUntil([&] { return dog != nullptr && dog->sceneUpdate != nullptr; }, 10));
  }
  engine::Vector3 At() const { return dog->transform().position(); }

  Dog* dog = nullptr;
};

TEST_F(DogTest, OnTheMapItWalksAfterTheCurrentIconAtMostATenthAFrame) {
  WorldManager::SetStageNumber(7);
  Load("StageSelect000", {3, 0, 0});
  EXPECT_EQ(At().z, 0) << "started at the camera, on the map's plane";
  EXPECT_EQ(dog->actionType(), A::Walk);
  engine::Vector3 before = At();
  for (int i = 0; i < 200; ++i) {
    Step();
    EXPECT_LE((At() - before).magnitude(), Dog::MaxStep + 1e-5f);
    before = At();
  }
  // It heads for a point 0.15 right of and above the icon, so it never rests there.
  EXPECT_NEAR((At() - engine::Vector3{3.15f, 0.15f, 0}).magnitude(), 0, 1e-3f);
  EXPECT_EQ(dog->actionType(), A::Walk);
  const std::string walking = dog->sprite->spriteName();
  EXPECT_TRUE(walking == "hamster_3" || walking == "hamster_7") << walking;

  // A mascot one step short of the icon itself arrives and bobs.
  engine::GameObject* icon = engine::GameObject::Find("007");
  icon->transform().SetPosition(At() + Dog::IconOffset * (1.0f / 9.0f));
  Step();
  EXPECT_EQ(dog->actionType(), A::StageSelectNeutral);
  EXPECT_EQ(dog->sprite->spriteName(), "frame_6_9");

  // A stage without an icon object: it stays where it is.
  WorldManager::SetStageNumber(8);
  const engine::Vector3 still = At();
  Step(10);
  EXPECT_EQ(At(), still);
}

TEST_F(DogTest, InAPuzzleSceneComboEntriesStepThroughItsPicturesAndItFadesOut) {
  engine::Random::InitState(3);
  Load("Stage");
  EXPECT_EQ(dog->actionType(), A::None);
  EXPECT_LT(dog->animationLayer->transform().localScale().x, 0.001f) << "hidden";
  const char* expected[] = {"hamster_2", "hamster_4", "hamster_6"};
  for (const char* picture : expected) {
    dog->SetActionType(A::ComboAction);
    EXPECT_EQ(dog->sprite->spriteName(), picture);
    Step(30);  // half a second: before the fade
  }
  dog->SetActionType(A::ComboAction);
  const std::string random = dog->sprite->spriteName();
  ASSERT_EQ(random.rfind("hamster_", 0), 0u);
  const int number = std::stoi(random.substr(8));
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 7);
  Step(60 * 2 + 10);
  EXPECT_EQ(dog->actionType(), A::ComboAction);
  EXPECT_LT(dog->sprite->alpha(), 1.0f) << "fading after two seconds";
  Step(60);
  EXPECT_EQ(dog->actionType(), A::None);
  EXPECT_EQ(dog->sprite->spriteName(), "hamster_1");
  dog->SetActionType(A::ComboAction);
  EXPECT_EQ(dog->sprite->spriteName(), "hamster_2") << "after the fade it starts again";
}

TEST_F(DogTest, ElsewhereItBobsInPlace) {
  Load("Cage");
  EXPECT_EQ(dog->actionType(), A::Neutral);
  Step(5);
  EXPECT_GT(dog->animationLayer->transform().localScale().y, 1.0f);
  EXPECT_LE(dog->animationLayer->transform().localScale().y, 1.05f + 1e-5f);
  EXPECT_EQ(Dog::StageIconName(7), "007");
  EXPECT_EQ(Dog::StageIconName(1234), "1234");
}

}  // namespace

namespace maptest {
namespace {

// The real map: the mascot finds the current stage's icon by its mark and walks to it.
TEST_F(MapSceneTest, TheMascotWalksToTheCurrentStagesIconOnTheMap) {
  OpenMap();
  Played(6, 3);
  OpenOn(5);
  Dog* dog = Dog::instance.get();
  ASSERT_NE(dog, nullptr);
  Step(120);
  ASSERT_TRUE(dog->currentStageIcon);
  EXPECT_EQ(dog->currentStageIcon->name(), "005");
  EXPECT_EQ(dog->currentStageIcon->parent(), Icon(5)->gameObject());
  const engine::Vector3 goal = Icon(5)->transform().position() + Dog::IconOffset;
  EXPECT_LT((dog->transform().position() - goal).magnitude(), 0.01f);
}

}  // namespace
}  // namespace maptest
