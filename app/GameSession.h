#pragma once
// One run of the whole game, as the executable runs it and as the whole-game tests drive it:
// sets up the app data folder, the clock and the random seed, starts the local game server on
// loopback when no server is given (so the game runs whole offline), points the request client
// and the analytics collector at the server, registers every scene, loads the first scene and
// steps frames, applying queued player inputs and the scripted player before each frame. Each
// change of the active scene is reported as one status line.

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BackgroundWork.h"
#include "app/InputQueue.h"
#include "engine/Clock.h"
#include "server/GameServer.h"
#include "shell/ScenePrefab.h"

namespace app {

struct SessionOptions {
  std::string dataDir;  // the app data folder's parent: settings in files/, databases in DB/, the server in server/
  std::string server;   // "host:port" (a scheme is dropped); empty starts the local server
  std::string caFile;   // with a server: the CA file its certificate is checked against; empty: the system's
  bool serverTestRoutes = false;
  uint32_t seed = 1;
  bool dev = false;
  bool autoplay = false;
  int autoplayStages = 3;                // the scripted player plays stages 1 to this many
  std::shared_ptr<engine::Clock> clock;  // null keeps the current clock
  // The local server's clock follows the game's wall clock (a headless run, whose clock follows
  // the frames), so the server's day and the player's day stay one.
  bool serverFollowsClock = false;
  // Each frame first waits for the work earlier frames started off the main thread (replies,
  // SDK callbacks, reply parses: app/BackgroundWork.h), so a run plays the same however fast the
  // machine runs it: the executable's headless runs and the whole-game tests do.
  bool awaitBackgroundWork = false;
};

// What a status line and the summary show.
struct GameStatus {
  int frame = 0;
  std::string scene;
  bool hasRecord = false;
  int lives = 0, coins = 0, diamonds = 0;
};

class GameSession {
 public:
  static constexpr const char* kFirstScene = "First";
  static constexpr int kScreenWidth = shell::kScreenWidth;
  static constexpr int kScreenHeight = shell::kScreenHeight;

  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Sets everything up and loads the first scene; false (with the reason) when the local server
  // cannot start.
  bool Start(const SessionOptions& options, std::string& error);
  // One frame of `dt` seconds: the wait for background work (when asked for), due inputs, the
  // scripted player, the frame, the status line.
  void Step(float dt);
  // Ends the run: every object is destroyed, the local server stops.
  void Stop();

  InputQueue& inputs() { return inputs_; }
  AutoPlayer& player() { return player_; }
  // The scripted player plays no more: a recording goes on with inputs of its own.
  void StopAutoplay() { autoplay_ = false; }
  int frame() const { return frame_; }
  bool quitting() const;
  // The local server, when this session started one.
  server::GameServer* localServer() { return server_.get(); }
  const std::string& serverHost() const { return host_; }

  GameStatus Status() const;
  std::vector<std::string> scenesVisited() const { return visited_; }
  // Receives every status line and report (the app prints them); nothing by default.
  std::function<void(const std::string&)> report;
  static std::string Describe(const GameStatus& status);

 private:
  void Report(const std::string& line);
  void FollowServerClock();

  std::unique_ptr<server::GameServer> server_;
  std::string host_;
  InputQueue inputs_;
  AutoPlayer player_;
  bool autoplay_ = false;
  bool awaitBackgroundWork_ = false;
  BackgroundWork background_;
  bool stopped_ = false;
  bool ownsWebSettings_ = false;  // a CA file of its own was set for an outside server
  bool serverFollowsClock_ = false;
  std::time_t serverClockStart_ = 0;  // the server's time when the game's clock stood at clockStart_
  engine::DateTime clockStart_;
  int frame_ = 0;
  std::string scene_;
  std::vector<std::string> visited_;
};

}  // namespace app
