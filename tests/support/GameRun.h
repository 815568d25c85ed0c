#pragma once
// The whole game in-process, for end-to-end tests: the local game server on an ephemeral port in
// a fresh temporary folder, a fresh app data folder, a fixed frame time and a manual wall clock,
// every scene of the game registered, and the first scene loaded — the same run the `hamster`
// executable makes. Inputs are the player's: taps at screen points or on named objects, keys,
// typing, the app going to the background and coming back.
//
//   testsupport::GameRun game;                      // nothing runs yet
//   game.Start();                                   // loads "First"; the server is up
//   ASSERT_TRUE(game.RunUntilScene("Title"));       // start-up: "First" → "Start" → "Title"
//   ASSERT_TRUE(game.TapObject("TouchToStart"));    // the title's tap, as a finger would
//   ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
//   game.Pause();                                   // the record is saved, reminders scheduled
//   game.clock->ShiftWall(2 * 3600);                // two hours away
//   game.Resume();
//   EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::chancePoint), 5);
//   EXPECT_EQ(game.ServerPaths().front(), "/user/loadUserStatus");
//   game.Restart();                                 // the app killed and started again, same folders
//
// Server replies come from the server's own threads. Each frame first lets in every reply already
// asked for (of this run's local server or of another), and waits for the SDK stand-ins' thread and
// reply parses (app/BackgroundWork.h), so a test sees a reply on the frame after its request
// however busy the machine is; wall time moves only with the frames. Each frame is 1/60 s and moves the manual clock by the same amount.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "server/GameServer.h"
#include "server/RequestJournal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class GameRun {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  struct Options {
    // The game server the app is pointed at; empty: this run's local server.
    std::string server;
    // With `server`: the CA file its certificate is checked against; empty: the system's store.
    std::string caFile;
    bool autoplay = false;
    int autoplayStages = 3;  // with autoplay: the scripted player plays stages 1 to this many
    // Paths this run's local server serves with the given handlers, in place of the game's own.
    std::vector<std::pair<std::string, server::RouteTable::Handler>> routes;
    // The run the executable makes headless: the session starts the local server itself, on the
    // game's clock, and writes no development log lines; inputs given here replay through
    // `hamster --headless --seed <seed> --clock <clockStart> --input <file>`.
    bool asTheExecutable = false;
    uint32_t seed = 1;
    engine::DateTime clockStart = engine::DateTime::FromCivil(2026, 1, 1, 9, 0, 0);
  };

  GameRun();
  explicit GameRun(Options options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Loads the first scene; false when the game could not start.
  bool Start();
  // The app killed (nothing more runs, stored settings already written stay) and started again
  // with the same folders, server and clock.
  bool Restart();
  // The app killed, as for Restart, without starting it again: the engine is free for another run
  // (a second device on the same server) until Restart.
  void Stop();

  void Step(int frames = 1);
  // Steps until the condition holds, at most `maxFrames` frames. Real time stops it only as a
  // last guard against a hung run (3 minutes): a loaded machine runs the frames slower, never fewer.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1800);
  bool RunUntilScene(const std::string& scene, int maxFrames = 1800);
  // Steps until no web request has been waiting for `quietFrames` frames in a row: every reply
  // the game asked for has arrived and been handled.
  bool StepUntilNetworkQuiet(int quietFrames = 30, int maxFrames = 1800);
  // Runs until no scene change is under way (a fade in or out, a held load).
  bool RunUntilSceneSettled(int maxFrames = 600);
  // From the title: its tap, the scene it leads to (the cage or the map, as the record says), then
  // `scene` (loaded when the tap led elsewhere) until its load has settled. False when a step does
  // not come in time.
  bool EnterFromTitle(const std::string& scene);

  // A finger down and up at a screen point (pixels from the bottom left); steps those two frames.
  void Tap(engine::Vector2 at);
  // Taps where the active object of that name or path shows; false when it is not there.
  bool TapObject(std::string_view nameOrPath);
  bool TapObject(const engine::GameObject& object);
  void Key(engine::KeyCode key);
  // The keyboard types `text` (UTF-8) into the input field a tap selected; steps that frame.
  void Type(std::string_view text);
  // The app goes to the background / comes back; each steps one frame.
  void Pause();
  void Resume();

  std::string ActiveScene() const;
  app::GameSession& session() { return *session_; }
  // The local server; null when the run uses another server.
  server::GameServer* server() { return server_ ? server_.get() : session_ ? session_->localServer() : nullptr; }
  // The paths the local server was sent, in order, and the requests themselves.
  std::vector<std::string> ServerPaths() const;
  std::vector<server::RequestJournal::Entry> ServerRequests() const;

  // The save database's working copy, read as it stands on disk.
  std::filesystem::path SaveDatabaseFile() const;
  std::optional<int64_t> SaveInt(int id) const;
  template <class E>
  std::optional<int64_t> SaveInt(E id) const {
    return SaveInt(static_cast<int>(id));
  }

  const std::filesystem::path& dataDir() const { return folder_.path(); }
  std::shared_ptr<engine::ManualClock> clock;
  LogCapture log;

 private:
  bool Launch();
  void Shutdown();

  Options options_;
  TempDir folder_;
  std::unique_ptr<server::GameServer> server_;
  std::unique_ptr<app::GameSession> session_;
};

}  // namespace testsupport
