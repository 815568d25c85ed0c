// Start-up, headless: from a fresh process state (nothing loaded, no scene) to the first frame of
// the title, with the local server started in-process. The data folder was prepared by one earlier
// run, so the first-run copy of the databases and the server's certificate are not counted.
// Frames are stepped without waiting; the server's replies may still be on their way.
// The first run on a fresh data folder is measured apart, by its longest frame until the title
// has settled: the first-run work (databases, certificates) belongs before the first frame or
// spread over frames. Goal: no frame above the 16.7 ms budget at -O2.
// links: game_app
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/ShortMode.h"
#include "app/GameSession.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/support/TempDir.h"

namespace {

void ResetProcessState() {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  engine::Assets::Reset();
}

// One start: true when the title's first frame was reached.
bool StartToTitle(const std::string& dataDir) {
  ResetProcessState();
  app::GameSession session;
  app::SessionOptions options;
  options.dataDir = dataDir;
  options.clock = std::make_shared<engine::ManualClock>();
  std::string error;
  if (!session.Start(options, error)) return false;
  for (int frame = 0; frame < 600; ++frame) {
    session.Step(1.0f / 60.0f);
    if (engine::SceneManager::GetActiveScene().name == "Title") return true;
  }
  return false;
}

void BM_StartUpToTheTitle(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempDir folder;
  const std::string dataDir = folder.path().string();
  if (!StartToTitle(dataDir)) state.SkipWithError("the first run did not reach the title");
  for (auto _ : state) {
    if (!StartToTitle(dataDir)) state.SkipWithError("the title was not reached");
  }
  ResetProcessState();
}
BENCHMARK(BM_StartUpToTheTitle)->Unit(benchmark::kMillisecond)->Iterations(benchshort::Count(20, 2));

void BM_LongestFrameOfAFirstRun(benchmark::State& state) {
  engine::Log::SetEcho(false);
  int slowest = 0;
  for (auto _ : state) {
    testsupport::TempDir folder;
    ResetProcessState();
    app::GameSession session;
    app::SessionOptions options;
    options.dataDir = folder.path().string();
    options.clock = std::make_shared<engine::ManualClock>();
    std::string error;
    if (!session.Start(options, error)) state.SkipWithError("the first run did not start");
    double longest = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const auto begin = std::chrono::steady_clock::now();
      session.Step(1.0f / 60.0f);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      if (took > longest) {
        longest = took;
        slowest = frame + 1;
      }
    }
    state.SetIterationTime(longest);
    session.Stop();
    ResetProcessState();
  }
  state.counters["slowest_frame"] = slowest;
}
BENCHMARK(BM_LongestFrameOfAFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
