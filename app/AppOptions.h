#pragma once
// Command-line options of the hamster executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  int frames = 600;          // frames to run headless; 0 runs until the game quits
  uint32_t seed = 1;
  bool autoplay = false;
  std::string appDir;        // the app data folder; empty keeps the default
};

// Reads the options; nothing (with the reason in `error`) when they do not parse.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace app
