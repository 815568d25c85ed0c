// A frame of the event window's ranking popup while a ranking of 100 rows scrolls under its 20
// recycled row widgets: the panel moves, widgets that left the view change ends and every widget
// is filled again. Goal: under 0.2 ms at -O2.
// links: game_online game_map game_stages game_playerdata game_shell

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "online/EventRankingManager.h"
#include "online/EventWindowPrefab.h"
#include "ui/ScrollView.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RankingPopupFrameScrollingAHundredRows(benchmark::State& state) {
  engine::World::Reset();
  engine::GameObject* root = engine::GameObject::Create("UI Root");
  auto* window = online::PlaceEventWindow<EventRankingManager>("Window", root, nullptr, nullptr, "");
  engine::World& world = engine::World::Current();
  world.Step(kFrame);
  auto ranking = std::make_shared<EventRankingManager::RankListEvent>();
  for (int i = 0; i < 100; ++i) {
    ranking->EventUserRankDtoList.push_back(EventRankRow{.userRank = i + 1,
                                                         .userName = "Player" + std::to_string(i),
                                                         .countryCode = "jp",
                                                         .updateDatetime = "2026-12-26 10:00:00",
                                                         .userValue = 100000 - i});
  }
  EventRankingManager::eventRankList = ranking;
  EventRankingManager::EventId = 1;
  EventRankingManager::successTime = engine::Clocks::LocalNow();
  window->SetRanking();
  for (int i = 0; i < 30; ++i) world.Step(kFrame);  // the popup's opening
  engine::GameObject* panel = window->panel.get();
  panel->GetComponent<ui::ScrollView>()->SetEnabled(false);
  float step = 30;
  for (auto _ : state) {
    engine::Vector3 p = panel->transform().localPosition();
    // Down to the list's end and back up, again and again.
    if (p.y > 80 * 90 || p.y < 0) step = -step;
    p.y += step;
    panel->transform().SetLocalPosition(p);
    world.Step(kFrame);
  }
  EventRankingManager::ResetStatics();
  engine::World::Reset();
}
BENCHMARK(BM_RankingPopupFrameScrollingAHundredRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
