#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

namespace searchbykind {

class Marker : public engine::Component {};
class SpecialMarker : public Marker {};
class Other : public engine::Component {};

// What the searches by kind must answer: every live component of the kind, walking the objects in
// creation order and each object's components in order.
std::vector<Marker*> WalkEveryObject(bool includeInactive) {
  std::vector<Marker*> out;
  engine::World::Current().ForEachObject([&](engine::GameObject& go) {
    if (!includeInactive && !go.activeInHierarchy()) return;
    for (const auto& c : go.components()) {
      if (c->IsAlive()) {
        if (auto* m = dynamic_cast<Marker*>(c.get())) out.push_back(m);
      }
    }
  });
  return out;
}

class SearchByKind : public testsupport::EngineTest {};

TEST_F(SearchByKind, TheKeptListAnswersAsAWalkOfEveryObjectThroughAttachDestroyAndCopies) {
  engine::Random::InitState(7);
  std::vector<engine::Ref<engine::GameObject>> made;
  auto anyObject = [&]() -> engine::GameObject* {
    for (int tries = 0; tries < 4 && !made.empty(); ++tries) {
      if (engine::GameObject* go =
              made[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(made.size())))].get())
        return go;
    }
    return nullptr;
  };
  for (int round = 0; round < 400; ++round) {
    engine::GameObject* some = anyObject();
    switch (engine::Random::Range(0, 8)) {
      case 0:  // a new object, maybe below another
        made.push_back(engine::GameObject::Create("o" + std::to_string(round), some));
        break;
      case 1:  // a marker on an object made earlier: listed in its object's place, not at the end
        if (some != nullptr) some->AddComponent<Marker>();
        break;
      case 2:
        if (some != nullptr) some->AddComponent<SpecialMarker>();
        break;
      case 3:
        if (some != nullptr) some->AddComponent<Other>();
        break;
      case 4:  // a component destroyed alone, or a whole tree
        if (some != nullptr && !some->components().empty()) {
          engine::GameObject::Destroy(some->components().front().get());
        } else if (some != nullptr) {
          engine::GameObject::Destroy(some);
        }
        break;
      case 5:
        if (some != nullptr) some->SetActive(!some->activeSelf());
        break;
      case 6:
        if (some != nullptr) made.push_back(engine::GameObject::Instantiate(*some));
        break;
      default: Step(); break;
    }
    for (bool includeInactive : {false, true}) {
      SCOPED_TRACE("round " + std::to_string(round) + (includeInactive ? ", inactive too" : ""));
      const std::vector<Marker*> expected = WalkEveryObject(includeInactive);
      ASSERT_EQ(engine::FindObjectsOfType<Marker>(includeInactive), expected);
      ASSERT_EQ(engine::FindObjectOfType<Marker>(includeInactive), expected.empty() ? nullptr : expected.front());
    }
  }
}

}  // namespace searchbykind
