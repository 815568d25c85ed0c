/*
 * Pins down when components are woken, started, updated and destroyed, and how scenes, copies and
 * transforms behave around that. Recorder components append their notices to one shared list, and
 * the tests compare its order or count its entries after stepping frames. Scene loads and ordinary
 * destruction are requested first and take effect while a frame is stepped, whereas SetActive
 * sends its notices at once. Objects that may die are watched through engine::Ref, which becomes
 * empty, because a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace {

std::vector<std::string> events;

// Records every notice it gets, tagged with its label.
class Recorder : public engine::Component {
 public:
  // The placeholder would show up in the list if a notice were sent before the label is set.
  std::string label = "?";
  void Awake() override { events.push_back(label + ":Awake"); }
  void OnEnable() override { events.push_back(label + ":OnEnable"); }
  void Start() override { events.push_back(label + ":Start"); }
  void Update() override { events.push_back(label + ":Update"); }
  void LateUpdate() override { events.push_back(label + ":LateUpdate"); }
  void OnDisable() override { events.push_back(label + ":OnDisable"); }
  void OnDestroy() override { events.push_back(label + ":OnDestroy"); }
};

class Lifecycle : public testsupport::EngineTest {
 protected:
  // The list outlives a single test, so each one starts by emptying it.
  Lifecycle() { events.clear(); }
  // The label is set after AddComponent returns, so a notice sent during that call still carries
  // "?". The engine owns the returned component.
  static Recorder* Make(const std::string& name, const std::string& label, engine::GameObject* parent = nullptr) {
    auto* r = engine::GameObject::Create(name, parent)->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
};

TEST_F(Lifecycle, SceneObjectsWakeInCreationOrderAfterTheBuilderSetTheirFields) {
  engine::SceneManager::Register("Demo", [] {
    for (const char* label : {"first", "second", "third"}) Make(label, label);
  });
  // The load only requests the scene; the builder's objects wake in the step below. Start and
  // Update follow one frame later.
  engine::SceneManager::LoadScene("Demo");
  Step();
  // Awake sees the label the builder set after AddComponent.
  EXPECT_EQ(events, (std::vector<std::string>{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable",
                                              "third:Awake", "third:OnEnable"}));
  events.clear();
  Step();
  // Phases run across all objects: every Start comes before the first Update, and every Update
  // before the first LateUpdate.
  EXPECT_EQ(events,
            (std::vector<std::string>{"first:Start", "second:Start", "third:Start", "first:Update", "second:Update",
                                      "third:Update", "first:LateUpdate", "second:LateUpdate", "third:LateUpdate"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Demo");
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAndNotForDisabledComponents) {
  Recorder* r = Make("a", "a");
  r->SetEnabled(false);
  Step(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a:Start"), 0);
  r->SetEnabled(true);
  // Start shares the frame with the first Update, so three frames give one Start and three
  // Updates.
  Step(3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a:Start"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a:Update"), 3);
}

TEST_F(Lifecycle, InactiveObjectsSleepUntilActivatedAndTheirChildrenFollow) {
  auto* parent = engine::GameObject::Create("parent");
  // With the parent asleep, the child gets no Awake even though its own object was never switched
  // off. Waking the parent delivers Awake and OnEnable at once, without a step.
  parent->SetActive(false);
  Recorder* child = Make("child", "child", parent);
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(events.empty());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"child:Awake", "child:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(events.back(), "child:OnDisable");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameThenEveryHandleIsEmpty) {
  Recorder* r = Make("a", "a");
  engine::Ref<Recorder> handle = r;
  engine::Ref<engine::GameObject> object = r->gameObject();
  // The object is only marked here; it goes during the next step, and then both handles and the
  // lookup by name come up empty.
  engine::GameObject::Destroy(r->gameObject());
  EXPECT_TRUE(handle);  // still there for the rest of this frame
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(events.back(), "a:OnDestroy");
  EXPECT_EQ(engine::GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, DelayedDestructionAndComponentAlone) {
  Recorder* r = Make("a", "a");
  engine::Ref<Recorder> handle = r;
  engine::GameObject::Destroy(r, 0.5f);
  // 20 frames fall short of the 0.5 s delay and 40 go past it, so these counts depend on the frame
  // time Step() uses.
  Step(20);
  EXPECT_TRUE(handle);
  Step(20);
  EXPECT_FALSE(handle);
  EXPECT_NE(engine::GameObject::Find("a"), nullptr);  // only the component went
}

TEST_F(Lifecycle, KeptObjectsSurviveASingleLoadAndOthersDie) {
  engine::SceneManager::Register("Next", [] { Make("fresh", "fresh"); });
  Recorder* kept = Make("kept", "kept");
  Recorder* dropped = Make("dropped", "dropped");
  engine::GameObject::DontDestroyOnLoad(kept->gameObject());
  // Taken before the load, because the raw pointer to the dropped component must not be used
  // afterwards.
  engine::Ref<Recorder> keptRef = kept, droppedRef = dropped;
  engine::SceneManager::LoadScene("Next");
  Step();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_NE(engine::GameObject::Find("fresh"), nullptr);
}

// Shows its target on its first frame.
class ShowOnUpdate : public engine::Component {
 public:
  // A Ref and not a plain pointer, so the check in Update fails safely once the target has been
  // destroyed.
  engine::Ref<engine::GameObject> target;
  void Update() override {
    if (target) target->SetActive(true);
  }
};

TEST_F(Lifecycle, AnObjectShownInTheFrameItsSceneEndsIsFreedCleanly) {
  // Shown during the frame, its component still waits for its first frame when the load at the
  // end of that frame ends it (the sanitizers catch a queue left pointing at it).
  engine::SceneManager::Register("Next", [] { Make("fresh", "fresh"); });
  Recorder* late = Make("late", "late");
  late->gameObject()->SetActive(false);
  // In frame one this shows "late" during Update, after the point where Starts are given out, and
  // the load then ends it. The second step lets "fresh" start.
  engine::GameObject::Create("shower")->AddComponent<ShowOnUpdate>()->target = late->gameObject();
  engine::SceneManager::LoadScene("Next");
  Step(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "late:Start"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "fresh:Start"), 1);
}

TEST_F(Lifecycle, HeldActivationWaitsAtNinetyPercent) {
  engine::SceneManager::Register("Held", [] { Make("held", "held"); });
  auto op = engine::SceneManager::LoadSceneAsync("Held");
  // Must be set before the first step, or the load could finish. While held, progress stops at 0.9
  // and no object of the scene exists.
  op->SetAllowSceneActivation(false);
  Step(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine::GameObject::Find("held"), nullptr);
  // Releasing the hold does not finish the load by itself; one more step builds the scene and sets
  // isDone.
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(engine::GameObject::Find("held"), nullptr);
}

TEST_F(Lifecycle, CopiesKeepTheirInnerReferencesPointingInsideTheCopy) {
  struct Holder : engine::Component {
    engine::Ref<engine::GameObject> child;
  };
  auto* root = engine::GameObject::Create("template");
  auto* child = engine::GameObject::Create("label", root);
  // The reference points at a child inside the template, so the copy has to redirect it to its own
  // "label". Keeping the old pointer would let a clone change its template.
  root->AddComponent<Holder>()->child = child;
  auto* copy = engine::GameObject::Instantiate(*root);
  EXPECT_EQ(copy->name(), "template(Clone)");
  auto* copied = copy->GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->child.get(), copy->FindChild("label"));
  EXPECT_NE(copied->child.get(), child);
}

TEST_F(Lifecycle, WorldPlacementFollowsParentsAndMirroring) {
  auto* parent = engine::GameObject::Create("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({-2, 1, 1});
  auto* child = engine::GameObject::Create("c", parent);
  child->transform().SetLocalPosition({1, 1, 0});
  // The parent's scale is applied before its offset: x = 10 + (-2 * 1) = 8 and y = 0 + 1 * 1 = 1.
  EXPECT_EQ(child->transform().position(), (engine::Vector3{8, 1, 0}));
  // Without a parent, local and world placement are the same, so the local position is rewritten
  // from (1, 1, 0) to (8, 1, 0).
  child->SetParent(nullptr);  // keeps its world placement
  EXPECT_EQ(child->transform().localPosition(), (engine::Vector3{8, 1, 0}));
  child->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(child->transform().localEulerAngles().z, 90.0f, 1e-3f);
}

}  // namespace
