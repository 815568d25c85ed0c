/*
 * Builds a small scene, runs it with a fixed time step and reduces its state to one hash. A
 * Spawner copies the Mover template under a field object and broadcasts pulses to that field,
 * while each Mover bounces, reacts to pulses and is destroyed after a random delay. All the
 * randomness comes from the shared source, so adding, removing or reordering a draw changes the
 * hash.
 */
#include "engine/demo/DemoScene.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine::demo {
namespace {

constexpr float kHalfWidth = 5.0f;
constexpr float kHalfHeight = 8.0f;

class Mover : public Component {
 public:
  Vector3 velocity;
  int pulses = 0;

  void Awake() override {
    velocity = {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), 0};
    GameObject::Destroy(gameObject(), Random::Range(1.0f, 4.0f));
  }
  void Update() override {
    Vector3 p = transform().localPosition() + velocity * Time::deltaTime();
    // The velocity flips on the unclamped position, and the clamp below then puts the mover back
    // on the edge. At x = 5.05 moving right, it lands on 5 and heads left in the next frame.
    if (p.x < -kHalfWidth || p.x > kHalfWidth) velocity.x = -velocity.x;
    if (p.y < -kHalfHeight || p.y > kHalfHeight) velocity.y = -velocity.y;
    p.x = math::Clamp(p.x, -kHalfWidth, kHalfWidth);
    p.y = math::Clamp(p.y, -kHalfHeight, kHalfHeight);
    transform().SetLocalPosition(p);
  }
  void Pulse(int32_t strength) {
    ++pulses;
    // Mirror on every other pulse, the way a sprite faces the other side.
    Vector3 s = transform().localScale();
    s.x = -s.x;
    transform().SetLocalScale(s);
    // The factor depends on the pulse number: pulse 3 leaves the speed alone, 4 multiplies it by
    // 1.01 and 5 by 1.02.
    velocity *= 1.0f + 0.01f * static_cast<float>(strength % 3);
  }
  const MessageTable& Messages() const override {
    static const MessageTable table({{"Pulse", &Mover::Pulse}});
    return table;
  }
};

class Spawner : public Component {
 public:
  Ref<GameObject> moverTemplate;
  Ref<GameObject> field;
  int spawned = 0;
  int pulses = 0;
  int tallies = 0;

  void Start() override {
    StartRoutine(PulseRoutine());
    InvokeRepeating("Tally", 0.5f, 0.5f);
  }
  void Update() override {
    if (!moverTemplate || !field) return;
    if (Random::Range(0, 100) < 12) {
      GameObject* mover = GameObject::Instantiate(*moverTemplate, field);
      mover->SetName("Mover" + std::to_string(++spawned));
      mover->transform().SetLocalPosition(
          {Random::Range(-kHalfWidth, kHalfWidth), Random::Range(-kHalfHeight, kHalfHeight), 0});
      // Activation comes last, once the name and position are set.
      mover->SetActive(true);
    }
  }
  // Runs alongside Update. The count rises even without a field, and the wait for the end of the
  // frame comes before the next quarter second starts.
  Routine PulseRoutine() {
    for (;;) {
      co_await Seconds{0.25f};
      ++pulses;
      if (field) field->BroadcastMessage("Pulse", int32_t{pulses});
      co_await EndOfFrame{};
    }
  }
  void Tally() { ++tallies; }
  const MessageTable& Messages() const override {
    // The name must match the string Start gives to InvokeRepeating.
    static const MessageTable table({{"Tally", &Spawner::Tally}});
    return table;
  }
};

// Folds bytes into h by xor, then multiply, so the order of the calls matters as much as the
// values.
void Mix(uint64_t& h, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
}
// Hashes the object's raw memory, so a T with padding bytes or pointers could hash differently for
// equal values.
template <class T>
void Mix(uint64_t& h, const T& value) {
  Mix(h, &value, sizeof value);
}

}  // namespace

void RegisterDemoScene() {
  SceneManager::Register(kSceneName, [] {
    GameObject* templ = GameObject::Create("MoverTemplate");
    templ->AddComponent<Mover>();
    templ->SetActive(false);
    GameObject* field = GameObject::Create("Field");
    auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
    spawner->moverTemplate = templ;
    spawner->field = field;
  });
}

// Objects are mixed in the order the world visits them, so that order is part of the result. The
// random state goes in too, which exposes an extra draw even when no object has changed.
uint64_t DemoStateHash() {
  uint64_t h = 1469598103934665603ull;
  World::Current().ForEachObject([&](GameObject& go) {
    Mix(h, go.name().data(), go.name().size());
    const Vector3 p = go.transform().localPosition();
    const Vector3 s = go.transform().localScale();
    Mix(h, p);
    Mix(h, s);
    if (auto* m = go.GetComponent<Mover>()) {
      Mix(h, m->velocity);
      Mix(h, m->pulses);
    }
    if (auto* sp = go.GetComponent<Spawner>()) {
      Mix(h, sp->spawned);
      Mix(h, sp->pulses);
      Mix(h, sp->tallies);
    }
  });
  const RandomSource::State r = Random::source().state();
  Mix(h, r);
  Mix(h, Time::frameCount());
  return h;
}

DemoResult RunDemo(int frames, uint32_t seed) {
  World::Reset();
  // Seeding comes before loading and stepping, as movers and the spawner draw from this source.
  Random::InitState(seed);
  RegisterDemoScene();
  SceneManager::LoadScene(kSceneName);
  World& world = World::Current();
  world.StepFrames(frames, 1.0f / 60.0f);
  DemoResult result;
  result.hash = DemoStateHash();
  world.ForEachObject([&](GameObject& go) {
    // The activity test keeps the inactive template out of the count.
    if (go.GetComponent<Mover>() && go.activeInHierarchy()) ++result.liveMovers;
    if (auto* sp = go.GetComponent<Spawner>()) {
      result.spawned = sp->spawned;
      result.pulses = sp->pulses;
    }
  });
  return result;
}

}  // namespace engine::demo
