/*
 * Checks the touch sparkles in a small scene: a touch plays a burst at the finger, a held finger
 * leaves a trail from a pool of copies, and the whole group hides once everything has finished.
 * Build registers and loads the scene under a given name, because the component works on the map
 * scene and stays idle in the other one tried. Finger then sends one touch per frame, and
 * TrailPlays shows how much of the trail has been played.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "shell/TouchParticle.h"
#include "tests/support/EngineTest.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

// The map's sparkles: a camera at one unit per pixel (screen (x, y) is world (x − 240, y − 400)),
// a marker with a scale tween, a burst and a trail template.
class TouchParticleTest : public testsupport::EngineTest {
 protected:
  // The scene is filled by a callback that runs during loading, so sparkles is null until Build
  // has stepped the frames that activate the scene.
  void Build(const std::string& sceneName) {
    engine::SceneManager::Register(sceneName, [this] {
      engine::Screen::SetSize(480, 800);
      auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
      camera->orthographicSize = 400;
      GameObject* group = GameObject::Create("Effects");
      GameObject* marker = GameObject::Create("Marker", group);
      GameObject* trail = GameObject::Create("Trail", group);
      GameObject* base = GameObject::Create("Sparkle", trail);
      base->transform().SetLocalScale({3, 3, 3});
      // The template is switched off, while its copies are expected to be active, so the component
      // has to turn them on itself.
      base->SetActive(false);
      sparkles = GameObject::Create("Sparkles")->AddComponent<TouchParticle>();
      sparkles->touchCamera = camera;
      sparkles->activeFalse = group;
      sparkles->move = marker;
      sparkles->sprite = marker->AddComponent<ui::Sprite>();
      sparkles->tweenScale = marker->AddComponent<ui::ScaleTween>();
      sparkles->particle = marker->AddComponent<engine::ParticleSystem>();
      sparkles->particle->loop = false;
      sparkles->particle->duration = 0.2f;
      sparkles->particle->startLifetime = 0.4f;
      auto* templateParticle = base->AddComponent<engine::ParticleSystem>();
      templateParticle->loop = false;
      templateParticle->duration = 0.1f;
      templateParticle->startLifetime = 0.4f;
      sparkles->particleBase = templateParticle;
    });
    engine::SceneManager::LoadScene(sceneName);
    Step(2);  // the scene activates at the end of the first frame
  }
  void Finger(engine::Vector2 at, engine::TouchPhase phase) {
    engine::Touch t;
    t.position = at;
    t.phase = phase;
    engine::Input::QueueTouches({t});
    Step();
  }
  // Adds up plays over the whole pool, so a copy that is used twice counts twice.
  int TrailPlays() const {
    int plays = 0;
    for (const auto& p : sparkles->particleList) plays += p->playCount();
    return plays;
  }

  TouchParticle* sparkles = nullptr;
};

TEST_F(TouchParticleTest, OnTheMapATouchBurstsUnderTheFingerAndAHeldFingerLeavesATrail) {
  Build(TouchParticle::MapSceneName);
  ASSERT_EQ(sparkles->particleList.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    const GameObject* p = sparkles->particleList[i]->gameObject();
    EXPECT_EQ(p->name(), "Particle_" + std::to_string(i));
    EXPECT_EQ(p->parent()->name(), "Trail");
    // The copies keep the template's scale of 3 although they are created under the trail object.
    EXPECT_EQ(p->transform().localScale(), (engine::Vector3{3, 3, 3}));
    EXPECT_TRUE(p->activeSelf());
  }
  // Equal to the 0.4 s start lifetime divided among the 20 copies.
  EXPECT_FLOAT_EQ(sparkles->particleChangeTime, 0.02f);

  Finger({340, 500}, engine::TouchPhase::Began);
  // Screen (340, 500) minus (240, 400) is world (100, 100).
  EXPECT_EQ(sparkles->move->transform().position(), (engine::Vector3{100, 100, 0}));
  EXPECT_TRUE(sparkles->activeFalse->activeSelf());
  EXPECT_EQ(sparkles->sprite->alpha(), 0.75f);
  EXPECT_TRUE(sparkles->particle->isPlaying());
  EXPECT_TRUE(sparkles->tweenScale->enabled());

  // The trail starts once the burst is half through, one sparkle every 0.02 s at most once a frame.
  for (int i = 0; i < 6; ++i) Finger({340, 500}, engine::TouchPhase::Stationary);
  // The burst lasts 0.2 s, so nothing may be played before 0.1 s has passed; these six held frames
  // stay within that.
  EXPECT_EQ(TrailPlays(), 0);
  for (int i = 0; i < 30; ++i) Finger({300, 500}, engine::TouchPhase::Moved);
  // A lower bound, because the exact number depends on how the frame length fits the 0.02 s
  // interval.
  EXPECT_GE(TrailPlays(), 10);
  // The first copy lies at 300 - 240 = 60, where the finger was once the trail began, and not at
  // the burst's 100.
  EXPECT_EQ(sparkles->particleList[0]->transform().position(), (engine::Vector3{60, 100, 0}));

  // Lifted: the group stays while anything still plays, then hides.
  sparkles->gameObject()->SendMessage("EndTween");
  EXPECT_EQ(sparkles->sprite->alpha(), 0);
  // An empty list lifts the finger. Hiding the group at this moment would cut off sparkles that
  // are still playing.
  engine::Input::QueueTouches({});
  Step();
  EXPECT_TRUE(sparkles->activeFalse->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !sparkles->activeFalse->activeSelf(); }, 120));
}

TEST_F(TouchParticleTest, ElsewhereItDoesNothingAtAll) {
  Build("Cage");
  EXPECT_TRUE(sparkles->particleList.empty());
  Finger({340, 500}, engine::TouchPhase::Began);
  EXPECT_FALSE(sparkles->particle->isPlaying());
  // The alpha is still 1; on the map a touch sets it to 0.75.
  EXPECT_EQ(sparkles->sprite->alpha(), 1);
}

}  // namespace
