/*
 * Checks the cache in front of the engine's asset store: when a path is answered from memory, when
 * a miss is remembered, and how the static LoadStop flag refuses new cached loads. The tests
 * change what is registered between two loads of one path, so the answer shows whether cache or
 * store gave it. Cache and flag are shared state, used by the prefab copying of
 * GameObjectExtensions too; CleanCache empties the one, and a waking ResourcesManager lowers the
 * other.
 */
#include "shell/Resources.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "shell/ResourcesManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/objects/GameObjectExtensions.h"

namespace {

class ResourcesTest : public testsupport::EngineTest {
 protected:
  static std::shared_ptr<engine::TextAsset> Text(const std::string& name) {
    return std::make_shared<engine::TextAsset>(name, name + " bytes");
  }
};

TEST_F(ResourcesTest, CachesHitsAndMissesUntilTheCacheIsCleaned) {
  auto first = Text("a");
  engine::Assets::Register("pictures/a", first);
  EXPECT_EQ(Resources::Load("pictures/a", true), first);
  engine::Assets::Register("pictures/a", Text("a2"));
  EXPECT_EQ(Resources::Load("pictures/a", true), first);  // the cached asset, not the store's new one

  EXPECT_EQ(Resources::Load("pictures/b", true), nullptr);
  engine::Assets::Register("pictures/b", Text("b"));
  EXPECT_EQ(Resources::Load("pictures/b", true), nullptr);  // the miss is remembered
  EXPECT_EQ(Resources::Cache().count("pictures/b"), 1u);

  Resources::CleanCache();
  // Only after the cleaning does the store count again: the remembered miss for b is gone, and a
  // gives the newer asset.
  EXPECT_NE(Resources::Load("pictures/b", true), nullptr);
  EXPECT_EQ(Resources::Load("pictures/a", true)->name(), "a2");
}

TEST_F(ResourcesTest, WhileStoppedOnlyCachedPathsLoad) {
  engine::Assets::Register("cached", Text("cached"));
  engine::Assets::Register("fresh", Text("fresh"));
  // This path must enter the cache before the stop, or it would be refused below just like
  // "fresh".
  ASSERT_TRUE(Resources::Load("cached", true));
  Resources::LoadStop = true;
  EXPECT_TRUE(Resources::Load("cached", true));
  EXPECT_EQ(Resources::Load("fresh", true), nullptr);
  EXPECT_EQ(Resources::Cache().count("fresh"), 0u);  // a refused load is not remembered
  // The same path loads when the cache is not asked for, so the stop applies only to loads that go
  // through it.
  EXPECT_TRUE(Resources::Load("fresh", false));
}

TEST_F(ResourcesTest, TypedLoadsRefuseOtherTypesAndDirectLoadsBypassTheCache) {
  // A type unrelated to TextAsset, so the typed load meets an asset that exists but cannot be
  // returned as the type asked for.
  struct Picture : engine::Asset {
    using Asset::Asset;
  };
  engine::Assets::Register("logo", std::make_shared<Picture>("logo"));
  EXPECT_EQ(Resources::Load<engine::TextAsset>("logo", true), nullptr);
  EXPECT_EQ(Resources::Load("logo", true), nullptr);  // the typed miss was cached for the path

  // A load without the second argument goes straight to the store and leaves no entry behind.
  EXPECT_TRUE(Resources::Load<engine::TextAsset>("Localization"));
  EXPECT_EQ(Resources::Cache().count("Localization"), 0u);
}

TEST_F(ResourcesTest, AResourcesManagerWakingInTheNextSceneAllowsLoadsAgain) {
  engine::SceneManager::Register("WithManager",
                                 [] { engine::GameObject::Create("Resources")->AddComponent<ResourcesManager>(); });
  Resources::LoadStop = true;
  // The scene is built during the next Step, not inside this call, so the flag can only fall once
  // that frame has run and the manager has woken.
  engine::SceneManager::LoadScene("WithManager");
  Step();
  EXPECT_FALSE(Resources::LoadStop);
}

}  // namespace

namespace {

TEST_F(ResourcesTest, SceneObjectTemplatesAreCopiedThroughTheCache) {
  engine::Assets::Register("Prefabs/Ball", std::make_shared<engine::Prefab>("Ball", [](engine::GameObject&) {}));
  Resources::LoadStop = true;  // a scene change is running: nothing new loads
  // The refusal must not be remembered as a miss. Otherwise the same path would still give null
  // after the flag is lowered, until the cache was cleaned.
  EXPECT_EQ(QM::GameObjectExtensions::CreateFromResources("Prefabs/Ball"), nullptr);
  Resources::LoadStop = false;
  engine::GameObject* ball = QM::GameObjectExtensions::CreateFromResources("Prefabs/Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(Resources::Cache().count("Prefabs/Ball"), 1u);
}

}  // namespace
