/*
 * Hosts one whole game inside the test process and steps it frame by frame. Start brings up the
 * local server if the options call for one, then Launch makes the session; Restart goes through
 * Shutdown and Launch again while server, folder and clock live on. The engine's state is shared
 * by the process, so one run at a time may hold a session. Inputs are queued for the coming frame
 * and then stepped through, and the waiting methods are all StepUntil with their own condition.
 * Stepping and input need a session, so Start must have succeeded first.
 */
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/net/WebRequest.h"
#include "engine/sql/Connection.h"
#include "app/AutoPlayer.h"
#include "app/ScreenPoint.h"
#include "playerdata/SQLManager.h"
#include "playerdata/SaveRows.h"
#include "shell/SceneManager2.h"

namespace testsupport {
namespace {

// These belong to the process, not to a GameRun; without the reset a run would begin with what an
// earlier one left behind.
void ResetEngine() {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  engine::Assets::Reset();
  engine::Random::InitState(0);
  engine::Input::Reset();
}

}  // namespace

GameRun::GameRun() : GameRun(Options{}) {}

// Members are initialized in the order the class declares them, `clock` before `options_`, so
// clockStart is read before the options are moved from.
GameRun::GameRun(Options options)
    : clock(std::make_shared<engine::ManualClock>(options.clockStart)), options_(std::move(options)) {}

// The session goes before the server it talks to, and the clock is taken from the engine last,
// when nothing of this run steps any more.
GameRun::~GameRun() {
  Shutdown();
  if (server_) {
    engine::WebRequest::ResetSettings();
    server_->Stop();
  }
  engine::Clocks::Set(nullptr);
}

bool GameRun::Start() {
  // No server is made here when the options name another, when an earlier Start already made one,
  // or when the session is to start its own.
  if (options_.server.empty() && !server_ && !options_.asTheExecutable) {
    server_ = std::make_unique<server::GameServer>();
    server::GameServerOptions serverOptions;
    serverOptions.dataDir = folder_.path() / "server";
    for (const auto& [path, handler] : options_.routes) server_->AddRoute(path, handler);
    if (server_->Start(serverOptions) == 0) return false;
  }
  return Launch();
}

bool GameRun::Restart() {
  Shutdown();
  return Launch();
}

void GameRun::Stop() { Shutdown(); }

bool GameRun::Launch() {
  ResetEngine();
  if (const char* data = std::getenv("HAMSTER_DATA_DIR")) engine::Application::SetDataPath(data);
  if (server_) engine::WebRequest::SetCaFile(server_->CaFile().string());
  session_ = std::make_unique<app::GameSession>();
  app::SessionOptions session;
  session.dataDir = folder_.path().string();
  // Left empty for asTheExecutable without a named server.
  session.server = server_ ? server_->BaseHost() : options_.server;
  if (!server_) session.caFile = options_.caFile;
  session.seed = options_.seed;
  session.dev = !options_.asTheExecutable;
  session.autoplay = options_.autoplay;
  session.autoplayStages = options_.autoplayStages;
  session.clock = clock;
  session.serverFollowsClock = options_.asTheExecutable;
  session.awaitBackgroundWork = true;
  std::string error;
  if (!session_->Start(session, error)) {
    ADD_FAILURE() << "the game did not start: " << error;
    return false;
  }
  return true;
}

void GameRun::Shutdown() {
  // Matters beyond a second call: after Stop another run may be using the engine, and this run's
  // destructor must not reset it under that run.
  if (!session_) return;
  session_.reset();
  ResetEngine();
}

void GameRun::Step(int frames) {
  for (int i = 0; i < frames; ++i) session_->Step(kFrame);
}

bool GameRun::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  // The condition is tested before each frame and once more after the last, so one that comes true
  // in the final frame still counts. The default 1800 frames are 30 s of game time.
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) break;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

bool GameRun::StepUntilNetworkQuiet(int quietFrames, int maxFrames) {
  int quiet = 0;
  return StepUntil(
      [&] {
        // One unfinished request sets the count back to 0. With quietFrames 30 the 31st quiet
        // check in a row ends the wait, so 30 whole frames have passed between the first and the
        // last.
        quiet = engine::WebRequest::Unfinished() == 0 ? quiet + 1 : 0;
        return quiet > quietFrames;
      },
      maxFrames);
}

bool GameRun::RunUntilScene(const std::string& scene, int maxFrames) {
  return StepUntil([&] { return ActiveScene() == scene && !app::SceneChangeUnderWay(); }, maxFrames);
}

bool GameRun::RunUntilSceneSettled(int maxFrames) {
  return StepUntil([] { return !app::SceneChangeUnderWay(); }, maxFrames);
}

bool GameRun::EnterFromTitle(const std::string& scene) {
  if (!TapObject("TouchToStart")) return false;
  StepUntil([&] { return ActiveScene() != "Title"; });
  // The scene is compared only once the title's own change has ended, so the load below does not
  // start in the middle of another.
  if (!RunUntilSceneSettled()) return false;
  if (ActiveScene() != scene) SceneManager2::Load(scene);
  return RunUntilScene(scene) && RunUntilSceneSettled();
}

void GameRun::Tap(engine::Vector2 at) {
  // With frame() at 100 the finger goes down in frame 101 and up in 102, the two frames stepped
  // here.
  session_->inputs().Tap(session_->frame() + 1, at);
  Step(2);
}

bool GameRun::TapObject(std::string_view nameOrPath) {
  auto at = app::ScreenPointOf(nameOrPath);
  if (!at) return false;
  Tap(*at);
  return true;
}

bool GameRun::TapObject(const engine::GameObject& object) {
  auto at = app::ScreenPointOf(object);
  if (!at) return false;
  Tap(*at);
  return true;
}

void GameRun::Key(engine::KeyCode key) {
  session_->inputs().Key(session_->frame() + 1, key);
  Step(2);
}

void GameRun::Type(std::string_view text) {
  session_->inputs().Text(session_->frame() + 1, std::string(text));
  Step();
}

void GameRun::Pause() {
  session_->inputs().Pause(session_->frame() + 1);
  Step();
}

void GameRun::Resume() {
  session_->inputs().Resume(session_->frame() + 1);
  Step();
}

std::string GameRun::ActiveScene() const { return engine::SceneManager::GetActiveScene().name; }

std::vector<std::string> GameRun::ServerPaths() const {
  return server_ ? server_->journal().Paths() : std::vector<std::string>{};
}

std::vector<server::RequestJournal::Entry> GameRun::ServerRequests() const {
  return server_ ? server_->journal().Entries() : std::vector<server::RequestJournal::Entry>{};
}

std::filesystem::path GameRun::SaveDatabaseFile() const {
  return folder_.path() / "DB" / (std::string("save") + SQLManager::kFileUnit);
}

std::optional<int64_t> GameRun::SaveInt(int id) const {
  engine::sql::Connection db;
  // nullopt stands for a missing file, a failed open or query, or no row with that id; a stored 0
  // comes back as 0.
  if (!std::filesystem::exists(SaveDatabaseFile()) || !db.Open(SaveDatabaseFile())) return std::nullopt;
  const auto row = db.QueryFirst<Tbl_Data_Int>("SELECT Id, Data FROM Tbl_Data_Int WHERE Id = ?", id);
  if (!row || !row.found) return std::nullopt;
  return row.value.Data;
}

}  // namespace testsupport
