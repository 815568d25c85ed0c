// Scene-object helpers of three generations: objects from prefab assets, copies, take-downs.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/media/Renderer.h"
#include "tests/support/EngineTest.h"
#include "toolkit/objects/GameObject.h"
#include "toolkit/objects/GameObjectCustom.h"
#include "toolkit/objects/GameObjectExtensions.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its wake notices, so a test sees when a made object wakes.
class Row : public engine::Component {
 public:
  int awakened = 0;
  // A mark that lets a test tell which builder or source a row came from.
  int label = 0;
  void Awake() override { ++awakened; }
};

class SceneObjects : public testsupport::EngineTest {
 protected:
  // The loader is static and the one installed below refers to a local vector, so it must be gone
  // before another test loads through it.
  ~SceneObjects() override { QM::GameObjectExtensions::SetResourceLoader(nullptr); }

  static void RegisterRowPrefab(const std::string& path) {
    // The prefab's own name differs from its path on purpose: a made object is named "RowPrefab",
    // not "UI/Row".
    engine::Assets::Register(path, std::make_shared<engine::Prefab>("RowPrefab", [](GameObject& root) {
                               root.AddComponent<Row>()->label = 7;
                               GameObject::Create("Icon", &root);
                             }));
  }
};

using Creator = GameObject* (*)(const std::string&);
// The three functions share one signature, so the same expectations can run over each generation.
// Another generation joins the test by being added here.
const Creator kCreators[] = {&Quillmarsh::Basic::GameObject::CreateFromResources,
                             &Quill::GameObjectCustom::CreateFromResources,
                             &QM::GameObjectExtensions::CreateFromResources};

TEST_F(SceneObjects, EveryGenerationMakesTheNamedPrefabAndLogsWhatIsWrong) {
  RegisterRowPrefab("UI/Row");
  // An asset that exists but is no prefab, which separates the second message below from the one
  // for an unknown path.
  engine::Assets::Register("UI/Text", std::make_shared<engine::TextAsset>("Text", "hello"));
  for (Creator create : kCreators) {
    GameObject* made = create("UI/Row");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "RowPrefab");
    ASSERT_NE(made->GetComponent<Row>(), nullptr);
    EXPECT_EQ(made->GetComponent<Row>()->label, 7);
    EXPECT_EQ(made->GetComponent<Row>()->awakened, 1);  // woke once, after it was built whole
    EXPECT_NE(made->FindChild("Icon"), nullptr);

    // Emptied for each creator, since the counts of 1 below are meant per generation.
    log.Clear();
    EXPECT_EQ(create("UI/Nothing"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Prefabが存在しないか、Pathが間違っています。\nPath : UI/Nothing"), 1);
    EXPECT_EQ(create("UI/Text"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Log, "指定されたPrefabはGameObjectではありません。"), 1);
  }
}

TEST_F(SceneObjects, NewestGenerationLoadsThroughTheInstalledLoader) {
  RegisterRowPrefab("UI/Row");
  std::vector<std::string> asked;
  QM::GameObjectExtensions::SetResourceLoader([&](const std::string& path) -> std::shared_ptr<engine::Asset> {
    asked.push_back(path);
    return nullptr;  // as while a scene change holds loading
  });
  EXPECT_EQ(QM::GameObjectExtensions::CreateFromResources("UI/Row"), nullptr);
  // The loader was asked once and its null was final: the registered prefab at the same path was
  // not used instead. The older generation in the next check does not go through this loader and
  // still finds it.
  EXPECT_EQ(asked, std::vector<std::string>{"UI/Row"});
  EXPECT_NE(Quillmarsh::Basic::GameObject::CreateFromResources("UI/Row"), nullptr);
}

TEST_F(SceneObjects, APrefabWhoseBuilderThrowsLeavesNothing) {
  engine::Assets::Register("Bad", std::make_shared<engine::Prefab>("Bad", [](GameObject& root) {
                             // The child is made before the throw, so the clean-up has to remove a
                             // half-built tree and not just an empty root.
                             GameObject::Create("Half", &root);
                             throw std::runtime_error("broken");
                           }));
  EXPECT_EQ(Quill::GameObjectCustom::CreateFromResources("Bad"), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Exception, "broken"), 1);
  Step();
  EXPECT_EQ(GameObject::Find("Half"), nullptr);
  EXPECT_EQ(GameObject::Find("Bad"), nullptr);
}

// A list row under a moved, scaled parent, with a renderer sharing a material with another row.
struct List {
  GameObject* content = GameObject::Create("Content");
  GameObject* row = GameObject::Create("Row", content);
  GameObject* other = GameObject::Create("Other", content);
  engine::MaterialRef shared =
      std::make_shared<engine::Material>(engine::Material{.name = "rows", .mainTexture = "icon"});
  List() {
    // With these values the row stands at (100 + 2 * 5, 50 + 2 * 6, 0 + 2 * 7) = (110, 62, 14) in
    // the world. A take-down that only detached the row would leave it there, so the zero position
    // expected later has to be set explicitly.
    content->transform().SetLocalPosition({100, 50, 0});
    content->transform().SetLocalScale({2, 2, 2});
    row->transform().SetLocalPosition({5, 6, 7});
    row->AddComponent<engine::Renderer>()->sharedMaterial = shared;
    other->AddComponent<engine::Renderer>()->sharedMaterial = shared;
  }
};

TEST_F(SceneObjects, TakingARowDownHidesItAtOnceAndDestroysItAtTheEndOfTheFrame) {
  using Destroy = void (*)(GameObject*, float);
  const Destroy kDestroyers[] = {&Quillmarsh::Basic::GameObject::Destroy, &Quill::GameObjectCustom::Destroy,
                                 &QM::GameObjectExtensions::Destroy};
  for (Destroy destroy : kDestroyers) {
    List list;
    // The Ref turns false once the object is destroyed, so it can be tested after the Step, when
    // the plain pointer may no longer be used.
    engine::Ref<GameObject> row = list.row;
    destroy(list.row, 0);
    // All of these hold before the frame ends. The row is already detached and renamed, so counts
    // and searches by name under the parent no longer meet it, although the object still exists.
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(row->name(), "__DestroyGameObject");
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_EQ(list.content->childCount(), 1);
    EXPECT_EQ(list.content->FindChild("Row"), nullptr);
    EXPECT_EQ(row->transform().localScale(), Vector3::zero());
    EXPECT_EQ(row->transform().position(), Vector3::zero());
    // The other row keeps the shared material and its picture.
    EXPECT_EQ(list.shared->mainTexture, "icon");
    EXPECT_EQ(list.other->GetComponent<engine::Renderer>()->sharedMaterial, list.shared);
    Step();
    EXPECT_FALSE(row);
    // The list has no destructor of its own, so its objects are taken down here before the next
    // round builds another "Content".
    engine::GameObject::Destroy(list.content);
    Step();
  }
}

TEST_F(SceneObjects, TheGenerationsDifferInWhatTheyDoBesidesDestroying) {
  {
    List list;
    Quillmarsh::Basic::GameObject::Destroy(list.row, 0);
    // Reading the row after Destroy is valid only because it lives until the end of the frame; no
    // Step has run yet.
    EXPECT_EQ(list.row->GetComponent<engine::Renderer>()->sharedMaterial, list.shared);  // material kept
  }
  {
    List list;
    Quill::GameObjectCustom::Destroy(list.row, 0);
    // This generation clears the row's reference to the material. The material itself is
    // untouched, as the test above shows through the other row.
    EXPECT_EQ(list.row->GetComponent<engine::Renderer>()->sharedMaterial, nullptr);
  }
  {
    List list;
    // Leaving out the time is not the same as passing 0 in this generation: the row stays active
    // and keeps its name until the frame ends.
    Quill::GameObjectCustom::Destroy(list.row);  // only the engine's destruction
    EXPECT_TRUE(list.row->activeSelf());
    EXPECT_EQ(list.row->name(), "Row");
    engine::Ref<GameObject> row = list.row;
    Step();
    EXPECT_FALSE(row);
  }
  {
    List list;
    engine::Ref<GameObject> row = list.row;
    QM::GameObjectExtensions::Destroy(list.row, 0.5f);
    // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s asked for; the next 20
    // bring it to about 0.67 s.
    Step(20);
    EXPECT_TRUE(row);  // hidden, but still there until the time has passed
    Step(20);
    EXPECT_FALSE(row);
  }
  // The plus sign turns each lambda into a plain function pointer, which gives the list a single
  // element type. It also lets default arguments and overloads be called in one form.
  for (auto destroy : {+[](GameObject* g) { Quillmarsh::Basic::GameObject::Destroy(g); },
                       +[](GameObject* g) { Quill::GameObjectCustom::Destroy(g, 0); },
                       +[](GameObject* g) { Quill::GameObjectCustom::Destroy(g); },
                       +[](GameObject* g) { QM::GameObjectExtensions::Destroy(g); }}) {
    log.Clear();
    destroy(nullptr);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST_F(SceneObjects, InsideTheEditorObjectsGoAtOnce) {
  // Must be set before the helpers are called. In the editor both Refs turn false without a Step,
  // so callers there cannot touch the object after Destroy.
  engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
  List list;
  engine::Ref<GameObject> row = list.row;
  engine::Ref<GameObject> other = list.other;
  Quillmarsh::Basic::GameObject::Destroy(list.row);
  EXPECT_FALSE(row);
  // The newest generation skips the hiding steps there.
  QM::GameObjectExtensions::Destroy(list.other);
  EXPECT_FALSE(other);
}

TEST_F(SceneObjects, ClonesOfTheOlderGenerationsKeepTheSourcesLocalScaleAndPosition) {
  List list;
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->transform().SetLocalEulerAngles({0, 0, 90});
  list.row->transform().SetLocalScale({3, 3, 3});
  for (auto clone : {+[](const GameObject*g, GameObject*p) { return Quillmarsh::Basic::GameObject::Clone(g, p); },
                     +[](const GameObject*g, GameObject*p) { return Quill::GameObjectCustom::Clone(g, p); }}) {
    // A null parent means beside the source, so the copy joins the row under "Content".
    GameObject* beside = clone(list.row, nullptr);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->name(), "Row");
    EXPECT_EQ(beside->parent(), list.content);
    EXPECT_EQ(beside->transform().localPosition(), (Vector3{5, 6, 7}));

    GameObject* moved = clone(list.row, elsewhere);
    EXPECT_EQ(moved->parent(), elsewhere);
    // The local position is carried over unchanged, so under another parent the copy stands at
    // another place in the world.
    EXPECT_EQ(moved->transform().localPosition(), (Vector3{5, 6, 7}));
    EXPECT_EQ(moved->transform().localScale(), (Vector3{3, 3, 3}));
    // Attached keeping its world rotation: under the turned parent it is turned back.
    EXPECT_NEAR(std::abs(moved->transform().rotation().w), 1, 1e-5f);
  }
  EXPECT_EQ(Quill::GameObjectCustom::Clone(list.row, &elsewhere->transform())->parent(), elsewhere);
  EXPECT_EQ(Quill::GameObjectCustom::Clone(nullptr), nullptr);
  // Counted once: of the two older generations, only GameObjectCustom is given null in this test.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Clone: there is no object to copy"), 1);
}

TEST_F(SceneObjects, NewestClonesKeepTheirOwnLocalValuesAndCanAnswerAComponent) {
  List list;
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->transform().SetLocalEulerAngles({0, 0, 90});
  list.row->transform().SetLocalEulerAngles({0, 0, 30});
  GameObject* copy = QM::GameObjectExtensions::Clone(list.row, &elsewhere->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Row");
  EXPECT_EQ(copy->parent(), elsewhere);
  // The local angle stays 30, so under the parent turned by 90 the copy faces 120 in the world.
  // The older generations would keep the world rotation instead.
  EXPECT_NEAR(copy->transform().localEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(QM::GameObjectExtensions::Clone(list.row)->parent(), list.content);
  EXPECT_NE(QM::GameObjectExtensions::Clone<engine::Renderer>(list.row), nullptr);
  // Null here means that the copied object has no such component, while the next line gets null
  // for a missing source. The caller cannot tell the two apart from the result or the log.
  EXPECT_EQ(QM::GameObjectExtensions::Clone<Row>(list.row), nullptr);
  EXPECT_EQ(QM::GameObjectExtensions::Clone(nullptr), nullptr);
  EXPECT_EQ(QM::GameObjectExtensions::Clone<Row>(nullptr), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneObjects, CloneBaseListReplacesTheEntriesInPlaceAndCollectsTheirComponents) {
  GameObject* content = GameObject::Create("Content");
  GameObject* a = GameObject::Create("A", content);
  a->AddComponent<Row>()->label = 1;
  GameObject* b = GameObject::Create("B", content);
  b->AddComponent<Row>()->label = 2;
  GameObject* target = GameObject::Create("Target");
  // The empty entry in the middle checks that gaps are allowed. It stays empty in the list but
  // gets no place in the result, so the indices shift: rows[1] belongs to list[2].
  std::vector<engine::Ref<GameObject>> list = {a, nullptr, b};
  auto rows = Quillmarsh::Basic::GameObject::GetCloneBaseList<Row>(&list, target);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0]->label, 1);
  EXPECT_EQ((*rows)[1]->label, 2);
  // The caller's list now refers to the copies, so whoever still needs the originals must hold
  // them elsewhere, as a and b do here.
  EXPECT_NE(list[0].get(), a);
  EXPECT_EQ(list[0]->parent(), target);
  EXPECT_FALSE(list[1]);
  EXPECT_EQ((*rows)[1]->gameObject(), list[2].get());
  EXPECT_EQ(content->childCount(), 2);  // the originals stay

  std::vector<engine::Ref<GameObject>> empty;
  // An empty list and a null list are treated alike: no result and one log line each, which makes
  // the 2 below. A caller must test the result before reading it.
  EXPECT_FALSE(Quillmarsh::Basic::GameObject::GetCloneBaseList<Row>(&empty));
  EXPECT_FALSE(Quillmarsh::Basic::GameObject::GetCloneBaseList<Row>(nullptr));
  EXPECT_EQ(log.Count(engine::LogType::Log, "gameObjectListが未設定です。"), 2);
}

}  // namespace
