#pragma once
// Command-line options of the hamster executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A picture of the screen written after a frame.
struct ShotRequest {
  int frame = 0;
  std::string file;
  bool operator==(const ShotRequest&) const = default;
};

struct AppOptions {
  bool headless = false;
  int frames = 0;  // frames to run; 0 runs until the game quits
  uint32_t seed = 1;
  std::string dataDir;  // the app data folder; empty keeps the default
  std::string server;   // the game server ("host:port", with or without a scheme); empty starts one
  std::string caFile;   // with a server: the CA file its certificate is checked against
  std::string input;    // a file of inputs at frame numbers
  std::string record;   // the file the run's inputs are written to, as an input file
  std::string clock;    // headless: the local date and time the wall clock starts at
  bool dev = false;     // a development build's logging
  bool autoplay = false;
  bool window = false;             // a desktop window: the screen drawn at 60 frames a second, the mouse as the finger
  std::vector<ShotRequest> shots;  // --shot FRAME:FILE.png, in the order given
  int shotScale = 1;               // pictures are shrunk by this factor on each side
  bool help = false;
};

// Reads the options; nothing (with the reason in `error`) when they do not parse.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed by --help.
const char* AppUsage();

}  // namespace app
