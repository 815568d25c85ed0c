// The frame loop's own cost, and the cost of a by-name message.
#include <benchmark/benchmark.h>

#include "bench/QuietMain.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  // Past 16777216 a float no longer grows by 1, but the addition still runs, so long runs keep
  // doing the same work.
  void Update() override { angle += 1.0f; }
  void Poke(int32_t n) { angle += static_cast<float>(n); }
  const engine::MessageTable& Messages() const override {
    // Static, so the table is built on the first call and shared by every Spinner instead of being
    // rebuilt for each message.
    static const engine::MessageTable table({{"Poke", &Spinner::Poke}});
    return table;
  }
};

void BM_FrameWith1000Components(benchmark::State& state) {
  engine::World::Reset();
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o" + std::to_string(i))->AddComponent<Spinner>();
  engine::World& world = engine::World::Current();
  world.Step(1.0f / 60.0f);  // Start runs once
  for (auto _ : state) world.Step(1.0f / 60.0f);
  engine::World::Reset();
}
BENCHMARK(BM_FrameWith1000Components);

void BM_SendMessageByName(benchmark::State& state) {
  engine::World::Reset();
  engine::GameObject* go = engine::GameObject::Create("target");
  go->AddComponent<Spinner>();
  // Made outside the loop so that building the string is not timed; the text must match the key in
  // Spinner's table.
  const std::string name = "Poke";
  for (auto _ : state) go->SendMessage(name, int32_t{1});
  engine::World::Reset();
}
BENCHMARK(BM_SendMessageByName);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN()
