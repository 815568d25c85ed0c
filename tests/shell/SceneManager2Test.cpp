/*
 * Follows scene changes through the loader frame by frame: the screen darkens while the new scene
 * is loaded but held back, the scene activates once the panel is opaque, and the panel then
 * clears. The fixture boots a scene holding the manager, the loader with its panel, and a
 * resources manager, and registers a small scene to change to. A request sets shared state at
 * once, namely nextSceneName, Resources::LoadStop, the loading object and the display filter.
 * These are released in different frames, so the tests count frames exactly.
 */
#include "shell/SceneManager2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "shell/MainManager.h"
#include "shell/Resources.h"
#include "shell/ResourcesManager.h"
#include "tests/support/EngineTest.h"
#include "ui/Panel.h"

namespace {

// 1/64 s frames and a 1/8 s fade: eight frames per fade, with exact sums.
constexpr float kDt = 1.0f / 64.0f;

class SceneManager2Test : public testsupport::EngineTest {
 protected:
  SceneManager2Test() {
    LocalizationCustom::loadFunction = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    engine::SceneManager::Register("Boot", [] {
      auto* manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
      auto* filter = engine::GameObject::Create("DisplayFillter", manager->gameObject());
      filter->SetActive(false);
      manager->displayFillter = filter;
      // The display filter is a child of the manager, and both are still needed after the change
      // to "Cage", which would otherwise destroy them with the boot scene.
      engine::GameObject::DontDestroyOnLoad(manager->gameObject());

      auto* loader = engine::GameObject::Create("SceneManager2")->AddComponent<SceneManager2>();
      loader->fadeTime = 0.125f;
      loader->fadeSprite = engine::GameObject::Create("Fade", loader->gameObject())->AddComponent<ui::Panel>();
      auto* loading = engine::GameObject::Create("Loading", loader->gameObject());
      loading->SetActive(false);
      loader->loading = loading;
      engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>();
    });
    engine::SceneManager::Register("Cage", [] { engine::GameObject::Create("CageRoot"); });
    engine::SceneManager::LoadScene("Boot");
    Step(1, kDt);  // the boot scene activates at the end of this frame
  }

  SceneManager2& loader() { return *SceneManager2::instance; }
  float alpha() { return loader().fadeSprite->alpha(); }
  bool filterUp() { return MainManager::instance->displayFillter->activeSelf(); }
  bool loadingShown() { return loader().loading->activeSelf(); }
  std::string activeScene() { return engine::SceneManager::GetActiveScene().name; }

  // Alpha after each of `frames` frames.
  std::vector<float> Frames(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Step(1, kDt);
      out.push_back(alpha());
    }
    return out;
  }
};

TEST_F(SceneManager2Test, TheFirstSceneStartsCoveredAndFadesIn) {
  EXPECT_EQ(alpha(), 1.0f);
  // Each frame moves alpha by (1/64) / (1/8) = 0.125, so it reads 0.875 after the first and
  // reaches 0 on the eighth.
  EXPECT_EQ(Frames(8), (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
  // The finished fade takes its own update function away, so later frames leave alpha at 0.
  EXPECT_FALSE(loader().updateFunc);
  EXPECT_EQ(Frames(2), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(SceneManager2Test, ASceneChangeFadesOutLoadsHeldThenFadesInFrameByFrame) {
  // The boot scene's fade-in is run to its end first, so the fade-out below starts from alpha 0.
  Frames(8);
  SceneManager2::Load("Cage");
  EXPECT_TRUE(Resources::LoadStop);
  EXPECT_TRUE(loadingShown());
  EXPECT_TRUE(filterUp());
  SceneManager2::Load("Title");  // pending: dropped
  EXPECT_EQ(loader().nextSceneName, "Cage");

  // Fade-out: the load waits at 0.9 while the panel darkens.
  EXPECT_EQ(Frames(7), (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}));
  EXPECT_EQ(activeScene(), "Boot");
  // Progress stops at 0.9 as long as activation is not allowed. Code that waited for 1 before
  // allowing it would wait forever.
  EXPECT_FLOAT_EQ(loader().asyncOperation->progress(), 0.9f);
  EXPECT_FALSE(loader().asyncOperation->allowSceneActivation());

  // The fade-out ends; the cache is emptied and the scene activates at the end of the same frame.
  EXPECT_EQ(Frames(1), (std::vector<float>{1.0f}));
  EXPECT_EQ(activeScene(), "Cage");
  EXPECT_TRUE(engine::GameObject::Find("CageRoot"));
  // "Cage" is already active, but its name stays set until the loader notices the finished load in
  // its next frame. Until then a further request would still be dropped.
  EXPECT_EQ(loader().nextSceneName, "Cage");

  // Next frame the loader sees the load done: a new change is accepted again from here on.
  EXPECT_EQ(Frames(1), (std::vector<float>{1.0f}));
  EXPECT_EQ(loader().nextSceneName, "");
  EXPECT_FALSE(Resources::LoadStop);  // also in a scene without a ResourcesManager
  // The filter outlasts the load. It falls together with the loading object, eight frames later,
  // when the panel is clear.
  EXPECT_TRUE(filterUp());

  EXPECT_EQ(Frames(8), (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
  EXPECT_FALSE(loadingShown());
  EXPECT_FALSE(filterUp());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneManager2Test, ALoadDuringTheFadeInFadesOutFromWhereTheFadeStands) {
  Frames(3);  // fade-in at 0.625
  SceneManager2::Load("Cage");
  // From 0.625 three steps of 0.125 reach 1, so the scene changes after three frames. A fade-out
  // restarted from 0 would take eight and flash the old scene bright first.
  EXPECT_EQ(Frames(3), (std::vector<float>{0.75f, 0.875f, 1.0f}));
  EXPECT_EQ(activeScene(), "Cage");
}

TEST_F(SceneManager2Test, TheCacheServesOnlyCachedPathsDuringTheChangeAndEmptiesOnceBeforeActivation) {
  engine::Assets::Register("old", std::make_shared<engine::TextAsset>("old", ""));
  engine::Assets::Register("new", std::make_shared<engine::TextAsset>("new", ""));
  Frames(8);
  ASSERT_TRUE(Resources::Load("old", true));
  // The request must put the time scale back to 1 at once, before any frame runs, so a slowed
  // scene does not pass its speed on.
  engine::Time::SetTimeScale(0.5f);
  SceneManager2::Load("Cage");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Halfway through the fade-out the old scene is still active, so its cached asset must still be
  // served, while "new" is refused although it is registered.
  Frames(4);
  EXPECT_TRUE(Resources::Load("old", true));
  EXPECT_FALSE(Resources::Load("new", true));
  // The eighth frame ends the fade-out and empties the cache before "Cage" activates. That scene
  // loads nothing, so the cache is still empty when checked.
  Frames(4);
  EXPECT_EQ(activeScene(), "Cage");
  EXPECT_TRUE(Resources::Cache().empty());
}

TEST_F(SceneManager2Test, AnUnknownSceneIsDroppedWithoutHoldingTheScreen) {
  Frames(8);
  SceneManager2::Load("Nowhere");
  // The failed request must leave nothing set. A name left behind would count as a pending change
  // and drop the valid request made below.
  EXPECT_EQ(loader().nextSceneName, "");
  EXPECT_FALSE(Resources::LoadStop);
  EXPECT_FALSE(loadingShown());
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"Nowhere\" cannot be loaded"), 1);
  EXPECT_EQ(Frames(2), (std::vector<float>{0.0f, 0.0f}));
  SceneManager2::Load("Cage");
  Frames(9);
  EXPECT_EQ(activeScene(), "Cage");
}

TEST_F(SceneManager2Test, ALaterLoaderDestroysOnlyItselfAndAMissingPanelIsReported) {
  auto* other = engine::GameObject::Create("Second")->AddComponent<SceneManager2>();
  engine::Ref<SceneManager2> otherRef = other;
  Step(1, kDt);
  EXPECT_FALSE(otherRef);
  // Only the component goes; the object that carried it remains.
  EXPECT_TRUE(engine::GameObject::Find("Second"));
  // "Second" has no panel either, but a surplus loader gives up before that counts, so no error is
  // logged for it.
  EXPECT_EQ(log.Count(engine::LogType::Error, "fadeSprite"), 0);

  // With instance cleared, "Bare" takes the place of the first loader and gets as far as the panel
  // check, which reports as it wakes, before any frame.
  SceneManager2::instance = nullptr;
  engine::GameObject::Create("Bare")->AddComponent<SceneManager2>();
  EXPECT_EQ(log.Count(engine::LogType::Error, "fadeSprite"), 1);
}

TEST_F(SceneManager2Test, WithoutALoaderARequestIsDroppedWithAWarning) {
  engine::GameObject::Destroy(loader().gameObject());
  // Destruction takes effect with the frame, so the loader is surely gone before the request is
  // made.
  Step(1, kDt);
  SceneManager2::Load("Cage");
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no live loader"), 1);
  // A full change needs eight frames to reach the new scene, so a request that had been kept would
  // have shown itself within twenty.
  Step(20, kDt);
  EXPECT_EQ(activeScene(), "Boot");
}

}  // namespace
