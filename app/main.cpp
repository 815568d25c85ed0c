// hamster: runs the game. Headless runs step a fixed 1/60 s frame with a wall clock that follows
// the frames, and each frame waits for the replies and callbacks asked for before it, so a seed
// and an input file replay a run exactly, as fast as the machine allows.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "app/MouseFinger.h"
#include "app/ScreenShots.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#ifdef HAMSTER_WINDOW
#include "window/GameWindow.h"
#endif

namespace {

// Used by headless steps only; a paced run passes Step a measured time instead.
constexpr float kFrame = 1.0f / 60.0f;

void Print(const std::string& line) {
  std::printf("hamster: %s\n", line.c_str());
  // Flushed line by line, so output sent to a pipe or file appears as the run goes.
  std::fflush(stdout);
}

std::string Summary(const app::GameSession& session) {
  std::string scenes;
  // The separator goes before every scene but the first: A, B, C gives "A > B > C".
  for (const auto& scene : session.scenesVisited()) scenes += (scenes.empty() ? "" : " > ") + scene;
  const app::GameStatus status = session.Status();
  std::string line = "summary: " + std::to_string(status.frame) + " frames; scenes " + scenes;
  if (status.hasRecord) {
    line += "; lives " + std::to_string(status.lives) + ", coins " + std::to_string(status.coins) + ", diamonds " +
            std::to_string(status.diamonds);
  }
  return line;
}

// The record's first line: the options its replay needs to play the same.
std::string RecordHeading(uint32_t seed, const engine::DateTime& clockStart) {
  // The clock is quoted because its format holds a space, which a shell would otherwise split into
  // two arguments.
  return "# hamster inputs, recorded; replay from a fresh data folder with: hamster --headless --seed " +
         std::to_string(seed) + " --clock \"" + clockStart.Format("yyyy-MM-dd HH:mm:ss") + "\" --input <this file>";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "hamster: %s (see hamster --help)\n", error.c_str());
    // Exit code 2 means bad options or an unusable input or record file; 1 means the session or
    // window did not start.
    return 2;
  }
  if (options->help) {
    std::fputs(app::AppUsage(), stdout);
    return 0;
  }

#ifndef HAMSTER_WINDOW
  if (options->window) {
    std::fprintf(stderr, "hamster: this build has no window (SDL2 was not installed when it was configured)\n");
    return 2;
  }
#endif

  // A headless run starts its clock on a whole second, so its record's --clock replays it exactly.
  engine::DateTime clockStart = engine::SystemClock().LocalNow();
  clockStart.ticks -= clockStart.ticks % engine::DateTime::kTicksPerSecond;
  if (!options->clock.empty()) engine::DateTime::TryParse(options->clock, clockStart);

  // Declared before the session, whose recording callback holds a reference to it: locals are
  // destroyed in reverse order, so the stream outlives that callback.
  std::ofstream record;
  app::GameSession session;
  if (!options->record.empty()) {
    record.open(options->record, std::ios::binary | std::ios::trunc);
    if (!record) {
      std::fprintf(stderr, "hamster: cannot write the record file %s\n", options->record.c_str());
      return 2;
    }
    record << RecordHeading(options->seed, clockStart) << '\n';
    // Flushing each line keeps the inputs so far on disk if the run dies midway.
    session.inputs().Record([&record](const std::string& line) { record << line << '\n' << std::flush; });
  }
  if (!options->input.empty() && !session.inputs().Load(options->input, error)) {
    std::fprintf(stderr, "hamster: %s\n", error.c_str());
    return 2;
  }

  app::SessionOptions sessionOptions;
  sessionOptions.dataDir = options->dataDir;
  sessionOptions.server = options->server;
  sessionOptions.caFile = options->caFile;
  sessionOptions.seed = options->seed;
  sessionOptions.dev = options->dev;
  sessionOptions.autoplay = options->autoplay;
  // Only here does clockStart drive the session; in other runs it reaches nothing but the record's
  // heading.
  if (options->headless) {
    sessionOptions.clock = std::make_shared<engine::ManualClock>(clockStart);
    sessionOptions.serverFollowsClock = true;
    sessionOptions.awaitBackgroundWork = true;
  }
  // Set before Start, so that whatever starting reports is printed too.
  session.report = Print;
  if (!session.Start(sessionOptions, error)) {
    std::fprintf(stderr, "hamster: %s\n", error.c_str());
    return 1;
  }

  app::ScreenShots shots(options->shots, options->shotScale, app::GameSession::kScreenWidth,
                         app::GameSession::kScreenHeight);
#ifdef HAMSTER_WINDOW
  window::GameWindow window;
  app::MouseFinger finger;
  render::Canvas screen(app::GameSession::kScreenWidth, app::GameSession::kScreenHeight);
  render::SceneRenderer renderer;
  // The session has already started here, so this exit stops it first, unlike the earlier ones.
  if (options->window && !window.Open("hamster", screen.width(), screen.height(), 0.75f, error)) {
    std::fprintf(stderr, "hamster: %s\n", error.c_str());
    session.Stop();
    return 1;
  }
#endif

  auto next = std::chrono::steady_clock::now();
  // A frame count of 0 sets no limit; with 600 the loop ends once session.frame() reaches 600, or
  // sooner if the session quits.
  while ((options->frames == 0 || session.frame() < options->frames) && !session.quitting()) {
    if (options->headless) {
      session.Step(kFrame);
      shots.AfterFrame(session.frame(), Print);
      continue;
    }
#ifdef HAMSTER_WINDOW
    if (options->window) {
      // Leaving by break still prints the summary and stops the session. Touches are queued ahead
      // of Step, so the coming frame can see them.
      if (!window.Pump(finger)) break;
      if (auto touches = finger.NextFrame(); !touches.empty()) engine::Input::QueueTouches(std::move(touches));
    }
#endif
    // A frame every 1/60 s of real time, each stepped by the time it really took.
    const auto before = std::chrono::steady_clock::now();
    // The deadline moves on from the last deadline, not from now, so lateness does not add up:
    // waking 2 ms late shortens the next wait by 2 ms. Once a deadline has passed, sleep_until
    // returns at once until the loop catches up.
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
    session.Step(std::chrono::duration<float>(std::chrono::steady_clock::now() - before).count());
    shots.AfterFrame(session.frame(), Print);
#ifdef HAMSTER_WINDOW
    if (options->window) {
      // Drawn after the step, so the window shows the state just reached.
      renderer.Draw(screen);
      window.Show(screen.image());
    }
#endif
  }
  // The summary reads the session, so it is taken before Stop.
  Print(Summary(session));
  session.Stop();
  return 0;
}
