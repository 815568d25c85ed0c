// hamster: runs the game. Headless runs step a fixed 1/60 s frame with a wall clock that follows
// the frames, so a seed and an input file replay a run exactly.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/Clock.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Print(const std::string& line) {
  std::printf("hamster: %s\n", line.c_str());
  std::fflush(stdout);
}

std::string Summary(const app::GameSession& session) {
  std::string scenes;
  for (const auto& scene : session.scenesVisited()) scenes += (scenes.empty() ? "" : " > ") + scene;
  const app::GameStatus status = session.Status();
  std::string line = "summary: " + std::to_string(status.frame) + " frames; scenes " + scenes;
  if (status.hasRecord) {
    line += "; lives " + std::to_string(status.lives) + ", coins " + std::to_string(status.coins) + ", diamonds " +
            std::to_string(status.diamonds);
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "hamster: %s (see hamster --help)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::AppUsage(), stdout);
    return 0;
  }

  app::GameSession session;
  if (!options->input.empty() && !session.inputs().Load(options->input, error)) {
    std::fprintf(stderr, "hamster: %s\n", error.c_str());
    return 2;
  }

  app::SessionOptions sessionOptions;
  sessionOptions.dataDir = options->dataDir;
  sessionOptions.server = options->server;
  sessionOptions.seed = options->seed;
  sessionOptions.dev = options->dev;
  sessionOptions.autoplay = options->autoplay;
  if (options->headless) {
    engine::DateTime start = engine::SystemClock().LocalNow();
    if (!options->clock.empty()) engine::DateTime::TryParse(options->clock, start);
    sessionOptions.clock = std::make_shared<engine::ManualClock>(start);
    sessionOptions.serverFollowsClock = true;
  }
  session.report = Print;
  if (!session.Start(sessionOptions, error)) {
    std::fprintf(stderr, "hamster: %s\n", error.c_str());
    return 1;
  }

  auto next = std::chrono::steady_clock::now();
  while ((options->frames == 0 || session.frame() < options->frames) && !session.quitting()) {
    if (options->headless) {
      session.Step(kFrame);
      // Server replies take real time: a millisecond a frame keeps the run from outrunning them.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    // A frame every 1/60 s of real time, each stepped by the time it really took.
    const auto before = std::chrono::steady_clock::now();
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
    session.Step(std::chrono::duration<float>(std::chrono::steady_clock::now() - before).count());
  }
  Print(Summary(session));
  session.Stop();
  return 0;
}
