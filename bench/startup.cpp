// Start-up, headless: from a fresh process state (nothing loaded, no scene) to the first frame of
// the title, with the local server started in-process. The data folder was prepared by one earlier
// run, so the first-run copy of the databases and the server's certificate are not counted.
// Frames are stepped without waiting; the server's replies may still be on their way.
// The first run on a fresh data folder is measured apart, by its longest frame until the title
// has settled and every start-up reply is in: the first-run work (databases, certificates)
// belongs before the first frame or spread over frames. Goal: no frame above the 16.7 ms budget
// at -O2.
// links: game_app
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "bench/ShortMode.h"
#include "app/AutoPlayer.h"
#include "app/GameSession.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/net/WebRequest.h"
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

// The frames of a first run: every frame from the first until the title stands (its load and
// fade done) and the start-up's requests have all been answered, paced at 60 a second as the app
// runs them (the replies come in real time, between frames or during one). The main thread's own
// time (CPU) is counted beside the wall time, which a loaded machine stretches.
struct FirstRunFrames {
  double longestWall = 0;
  double longestCpu = 0;
  int slowestWall = 0;  // the frame, counted from 1
  int slowestCpu = 0;
  int overBudget = 0;  // frames whose wall time passed 1/60 s
  int frames = 0;
  bool settled = false;
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

FirstRunFrames StepFirstRun(app::GameSession& session) {
  constexpr int kMaxFrames = 3600;
  constexpr int kQuietFrames = 30;
  constexpr auto kFramePeriod = std::chrono::microseconds(16667);
  FirstRunFrames run;
  int quiet = 0;
  while (run.frames < kMaxFrames && quiet <= kQuietFrames) {
    const auto wallBegin = std::chrono::steady_clock::now();
    const double cpuBegin = ThreadCpuSeconds();
    session.Step(1.0f / 60.0f);
    const double cpu = ThreadCpuSeconds() - cpuBegin;
    const auto wallEnd = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(wallEnd - wallBegin).count();
    ++run.frames;
    if (wallEnd - wallBegin > kFramePeriod) ++run.overBudget;
    if (wall > run.longestWall) {
      run.longestWall = wall;
      run.slowestWall = run.frames;
    }
    if (cpu > run.longestCpu) {
      run.longestCpu = cpu;
      run.slowestCpu = run.frames;
    }
    const bool titleStands = engine::SceneManager::GetActiveScene().name == "Title" && !app::SceneChangeUnderWay();
    quiet = titleStands && engine::WebRequest::Unfinished() == 0 ? quiet + 1 : 0;
    std::this_thread::sleep_until(wallBegin + kFramePeriod);
  }
  run.settled = quiet > kQuietFrames;
  return run;
}

// Each run's time is its longest frame (wall); the counters give the longest frame of all runs,
// by wall and by main-thread CPU time, which frame it was, and the frames over budget in all.
void BM_LongestFrameOfAFirstRun(benchmark::State& state) {
  engine::Log::SetEcho(false);
  FirstRunFrames slowestWall;
  FirstRunFrames slowestCpu;
  int overBudget = 0;
  for (auto _ : state) {
    testsupport::TempDir folder;
    ResetProcessState();
    app::GameSession session;
    app::SessionOptions options;
    options.dataDir = folder.path().string();
    options.clock = std::make_shared<engine::ManualClock>();
    std::string error;
    if (!session.Start(options, error)) state.SkipWithError("the first run did not start");
    const FirstRunFrames run = StepFirstRun(session);
    if (!run.settled) state.SkipWithError("the title did not settle with every start-up reply in");
    state.SetIterationTime(run.longestWall);
    if (run.longestWall >= slowestWall.longestWall) slowestWall = run;
    if (run.longestCpu >= slowestCpu.longestCpu) slowestCpu = run;
    overBudget += run.overBudget;
    session.Stop();
    ResetProcessState();
  }
  state.counters["longest_wall_ms"] = slowestWall.longestWall * 1e3;
  state.counters["slowest_wall_frame"] = slowestWall.slowestWall;
  state.counters["longest_cpu_ms"] = slowestCpu.longestCpu * 1e3;
  state.counters["slowest_cpu_frame"] = slowestCpu.slowestCpu;
  state.counters["frames"] = slowestWall.frames;
  state.counters["frames_over_budget"] = overBudget;
}
BENCHMARK(BM_LongestFrameOfAFirstRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
