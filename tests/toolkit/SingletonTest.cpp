// The single-instance bases, scene by scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "tests/support/EngineTest.h"
#include "toolkit/singleton/ComponentSingleton.h"
#include "toolkit/singleton/DontDestroyGameObject.h"
#include "toolkit/singleton/DontDestroySingleton.h"
#include "toolkit/singleton/Singleton.h"
#include "toolkit/singleton/SingletonDontDestroy.h"
#include "toolkit/singleton/UniqueGameobject.h"

namespace {

// Each probe passes itself as the template argument, so each base is instantiated separately and
// static members of one probe are not shared with another.
class MiddleProbe : public Quill::Singleton<MiddleProbe> {};
class MiddleKeptProbe : public Quill::SingletonDontDestroy<MiddleKeptProbe> {};
class OldKeptProbe : public Quillmarsh::Singleton::DontDestroySingleton<OldKeptProbe> {};
class OldComponentProbe : public Quillmarsh::Singleton::ComponentSingleton<OldComponentProbe> {};
// Another component on the same objects, to see what a duplicate takes with it.
class Buddy : public engine::Component {};

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

// Which probe a scene places, and how to ask for the instance.
struct Kind {
  const char* name;
  // Returns the component as its base type, so one table can hold probes of unrelated classes.
  std::function<engine::Component*(GameObject*)> add;
  // Empty for a kind that offers no instance, and calling an empty std::function throws, so it is
  // tested before use.
  std::function<engine::Component*()> instance;
};

template <class T>
Kind KindOf(const char* name) {
  return {name, [](GameObject* go) -> engine::Component* { return go->AddComponent<T>(); },
          []() -> engine::Component* { return T::Instance(); }};
}

// For components that only mark an object to be kept: there is no Instance() to ask, so that
// function stays empty.
template <class T>
Kind MarkerOf(const char* name) {
  return {name, [](GameObject* go) -> engine::Component* { return go->AddComponent<T>(); }, nullptr};
}

class Singletons : public testsupport::EngineTest {
 protected:
  Singletons() {
    SceneManager::Register("Empty", [] {});
  }
  // The load ends the frame; destruction asked for while the scene wakes ends the next one.
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Step(2);
  }
};

// A scene with two objects carrying the same probe and a buddy each: what is left after the
// wake steps, and after the next scene load.
TEST_F(Singletons, TwoCopiesInOneSceneAndTheNextSceneLoad) {
  // The flags describe the second object and its probe after the wake steps, then the first one
  // after another load. With ComponentSingleton they read true, false, false: the duplicate probe
  // goes but its object and buddy stay, and the first leaves with its scene. The marker keeps no
  // count of copies, so everything lives.
  struct Case {
    Kind kind;
    bool secondObjectLives;
    bool secondProbeLives;
    bool firstSurvivesLoad;
  } cases[] = {
      {KindOf<MiddleProbe>("Quill::Singleton"), false, false, false},
      {KindOf<MiddleKeptProbe>("Quill::SingletonDontDestroy"), false, false, true},
      {KindOf<Quill::UniqueGameobject>("Quill::UniqueGameobject"), false, false, false},
      {MarkerOf<Quill::DontDestroyGameObject>("Quill::DontDestroyGameObject"), true, true, true},
      {KindOf<OldKeptProbe>("DontDestroySingleton"), false, false, true},
      {KindOf<OldComponentProbe>("ComponentSingleton"), true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.name);
    // All the kinds share one test body, so the world is emptied by hand to keep objects of one
    // round out of the next.
    engine::World::Reset();
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle. The
    // scene function captures these by reference, so "Pair" is registered anew in each round and
    // must not be loaded after the round ends.
    Ref<engine::Component> first, second;
    Ref<Buddy> secondBuddy;
    Ref<GameObject> firstObject, secondObject;
    SceneManager::Register("Pair", [&] {
      for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create(i == 0 ? "first" : "second");
        (i == 0 ? first : second) = c.kind.add(go);
        (i == 0 ? firstObject : secondObject) = go;
        if (i == 1) secondBuddy = go->AddComponent<Buddy>();
      }
    });
    // Repeated after the reset, so the load below does not depend on the fixture's registration
    // surviving it.
    SceneManager::Register("Empty", [] {});
    Load("Pair");
    EXPECT_TRUE(first);
    EXPECT_EQ(static_cast<bool>(secondObject), c.secondObjectLives);
    EXPECT_EQ(static_cast<bool>(second), c.secondProbeLives);
    // The buddy has no logic of its own, so it tells whether the whole object was destroyed or
    // just the probe.
    EXPECT_EQ(static_cast<bool>(secondBuddy), c.secondObjectLives);
    if (c.kind.instance) {
      // Removing the duplicate must not clear or replace the registered first instance.
      EXPECT_EQ(c.kind.instance(), first.get());
    }
    Load("Empty");
    EXPECT_EQ(static_cast<bool>(first), c.firstSurvivesLoad);
    EXPECT_EQ(static_cast<bool>(firstObject), c.firstSurvivesLoad);
  }
}

TEST_F(Singletons, MiddleGenerationRegistersOnWakeAndNeverSearches) {
  EXPECT_EQ(MiddleProbe::Instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Log, "MiddleProbe is not exist."), 1);

  // Placed in a scene but not yet awake: not registered.
  MiddleProbe* placed = nullptr;
  SceneManager::Register("One", [&] {
    placed = GameObject::Create("probe")->AddComponent<MiddleProbe>();
    // Runs while the scene is still being built, when the component exists but has not woken; a
    // base that searched the scene would find it here.
    EXPECT_EQ(MiddleProbe::Instance(), nullptr);
  });
  Load("One");
  EXPECT_EQ(MiddleProbe::Instance(), placed);

  // Waking again changes nothing.
  EXPECT_TRUE(placed->WakeStep());
  EXPECT_TRUE(placed->enabled());
  EXPECT_EQ(MiddleProbe::Instance(), placed);

  // Once the first is gone, the next one to wake registers.
  GameObject::Destroy(placed->gameObject());
  // Destroy only asks; the object is gone, and the instance with it, after the frame has run.
  Step();
  EXPECT_EQ(MiddleProbe::Instance(), nullptr);
  // Outside a scene load the component wakes as it is added, so it is registered without a Step.
  MiddleProbe* next = GameObject::Create("next")->AddComponent<MiddleProbe>();
  EXPECT_EQ(MiddleProbe::Instance(), next);
}

// No frame is run here, so the duplicate is still there to be read: it is switched off at once,
// while its object is only marked for destruction.
TEST_F(Singletons, ADuplicateIsDisabledAndItsObjectDestroyedInItsOwnWakeStep) {
  MiddleProbe* first = GameObject::Create("first")->AddComponent<MiddleProbe>();
  MiddleProbe* duplicate = GameObject::Create("duplicate")->AddComponent<MiddleProbe>();
  EXPECT_FALSE(duplicate->enabled());
  EXPECT_TRUE(duplicate->gameObject()->IsDestroying());
  EXPECT_EQ(MiddleProbe::Instance(), first);
}

TEST_F(Singletons, AKeptMiddleInstanceMeetsItsCopyInTheNextScene) {
  Ref<MiddleKeptProbe> kept, copy;
  SceneManager::Register("Start", [&] { kept = GameObject::Create("kept")->AddComponent<MiddleKeptProbe>(); });
  SceneManager::Register("Title", [&] { copy = GameObject::Create("copy")->AddComponent<MiddleKeptProbe>(); });
  // The kept object outlives this load, so the copy in the next scene wakes to find the place
  // taken and is the one to go.
  Load("Start");
  Load("Title");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(copy);
  // A further load shows that losing the copy did not end the protection of the kept one.
  Load("Empty");
  EXPECT_TRUE(kept);
}

TEST_F(Singletons, OldestGenerationFindsThePlacedComponentBeforeItWakes) {
  Ref<OldKeptProbe> found, first, second;
  SceneManager::Register("Start", [&] {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    // Created first but on an inactive object, so the search passes over it and takes the second.
    first = inactive->AddComponent<OldKeptProbe>();
    second = GameObject::Create("active")->AddComponent<OldKeptProbe>();
    found = OldKeptProbe::Instance();  // asked for before anything woke: the first active one
  });
  Load("Start");
  EXPECT_EQ(found.get(), second.get());
  // Waking late gives no claim by age: the instance was settled by the search during the load.
  first->gameObject()->SetActive(true);  // wakes now, finds it is not the instance
  Step();
  EXPECT_FALSE(first);
  Load("Empty");
  EXPECT_TRUE(second);
  EXPECT_EQ(OldKeptProbe::Instance(), second.get());
}

TEST_F(Singletons, OldestGenerationSearchesAgainUntilOneIsFound) {
  // A failed search is not remembered: each call looks again and logs again, hence two lines for
  // two calls.
  EXPECT_EQ(OldComponentProbe::Instance(), nullptr);
  EXPECT_EQ(OldComponentProbe::Instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Log, "OldComponentProbeは存在しません。"), 2);
  auto* probe = GameObject::Create("probe")->AddComponent<OldComponentProbe>();
  EXPECT_EQ(OldComponentProbe::Instance(), probe);
  // The count stays at two because the probe was found and nothing was reported.
  EXPECT_EQ(log.Count(engine::LogType::Log, "OldComponentProbeは存在しません。"), 2);
}

}  // namespace
