// hamster: runs the game. Headless runs step a fixed 1/60 s frame so a seed replays a game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/demo/DemoScene.h"
#include "shell/ShellDemo.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "hamster: %s\nusage: hamster [--headless] [--frames N] [--seed S] [--autoplay] [--app-dir DIR]\n",
                 error.c_str());
    return 2;
  }
  if (!options->appDir.empty()) engine::Application::SetPersistentDataPath(options->appDir);
  engine::Log::Info("hamster: app data in " + engine::Application::persistentDataPath());
  const auto result = engine::demo::RunDemo(options->frames, options->seed);
  std::printf("hamster: %d frames of the demo scene with seed %u: %d movers spawned, %d alive, %d pulses, state %016llx\n",
              options->frames, options->seed, result.spawned, result.liveMovers, result.pulses,
              static_cast<unsigned long long>(result.hash));
  // The shell's two scenes, changed back and forth through the scene loader with its fades.
  const ShellDemo::Result shell = ShellDemo::Run(options->frames);
  std::printf("hamster: shell demo: %d scene changes, %d popups, now in %s, language %s\n", shell.sceneChanges,
              shell.popupsOpened, shell.activeScene.c_str(), shell.language.c_str());
  return 0;
}
