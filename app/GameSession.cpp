/*
 * Sets up one run of the game, steps its frames and takes it down again. Start settles the data
 * folder, clock and seed first, then the server, and loads the first scene last; Step then drives
 * the scripted player, the input queue and the world with one shared frame number. The data path,
 * web settings and server time are set outside the session object, so Stop has to undo the web
 * settings and server time it changed.
 */
#include "app/GameSession.h"

#include <filesystem>

#include "app/SceneCatalog.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/net/WebRequest.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "server/ServerTime.h"
#include "services/analytics/GoogleAnalyticsManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/SoundSources.h"
#include "shell/StartScene.h"
#include "toolkit/json/URL.h"

namespace app {
namespace {

// "https://host:port/" → "host:port": the scheme follows the device's API level, not the option.
std::string HostOf(std::string address) {
  if (auto scheme = address.find("://"); scheme != std::string::npos) address.erase(0, scheme + 3);
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace

GameSession::GameSession() = default;

// Also cleans up after a Start that failed halfway; after an explicit Stop it does nothing.
GameSession::~GameSession() { Stop(); }

bool GameSession::Start(const SessionOptions& options, std::string& error) {
  if (!options.dataDir.empty()) {
    engine::Application::SetPersistentDataPath((std::filesystem::path(options.dataDir) / "files").string());
  }
  engine::Application::SetDevelopmentBuild(options.dev);
  if (options.clock) engine::Clocks::Set(options.clock);
  engine::Random::InitState(options.seed);
  engine::Screen::SetSize(kScreenWidth, kScreenHeight);
  autoplay_ = options.autoplay;
  awaitBackgroundWork_ = options.awaitBackgroundWork;
  if (autoplay_) AddGameSteps(player_, options.autoplayStages);

  if (options.server.empty()) {
    server_ = std::make_unique<server::GameServer>();
    server::GameServerOptions serverOptions;
    // The server's folder sits beside the settings folder: data folder D gives the path D/files,
    // whose parent D leads to D/server. The data path must therefore be set before this point.
    serverOptions.dataDir = std::filesystem::path(engine::Application::persistentDataPath()).parent_path() / "server";
    serverOptions.testRoutes = options.serverTestRoutes;
    // A result of 0 means failure. Dropping the server here keeps Stop from stopping one that
    // never ran.
    if (server_->Start(serverOptions) == 0) {
      error = "the local game server could not start in " + serverOptions.dataDir.string();
      server_.reset();
      return false;
    }
    engine::WebRequest::SetCaFile(server_->CaFile().string());
    host_ = server_->BaseHost();
    if (options.serverFollowsClock) {
      clockStart_ = engine::Clocks::LocalNow();
      // Pairs the game's clock with the server's time at one moment; FollowServerClock works from
      // this pair. If the text does not parse, the server's clock is left alone.
      if (auto start = server::ServerTime::Parse(clockStart_.Format("yyyy-MM-dd HH:mm:ss"))) {
        serverFollowsClock_ = true;
        serverClockStart_ = *start;
        FollowServerClock();
      }
    }
  } else {
    host_ = HostOf(options.server);
    if (!options.caFile.empty()) {
      std::error_code ec;
      // The error_code form returns false for a missing or unreachable path instead of throwing.
      if (!std::filesystem::is_regular_file(options.caFile, ec)) {
        error = "the CA file " + options.caFile + " cannot be read";
        return false;
      }
      engine::WebRequest::SetCaFile(options.caFile);
      ownsWebSettings_ = true;
    }
  }
  if (!Quillmarsh::Json::URL::SetServerHost(host_)) {
    error = "not a server address: " + options.server;
    return false;
  }
  QM::GoogleAnalytics::GoogleAnalyticsManager::SetCollectorHost(host_);
  engine::Log::Info("hamster: app data in " + engine::Application::persistentDataPath() + ", game server " + host_);

  SoundSources::RegisterClips();
  RegisterGameScenes();
  // A first run's database files are written before the first frame, as the load of an app, and
  // the tables every start reads on its first frames are parsed then.
  shell::PrepareStartDatabases();
  LocalizationCustom::PrepareTable();
  StageDataExtra::Instance();
  engine::SceneManager::LoadScene(kFirstScene);
  return true;
}

void GameSession::Step(float dt) {
  if (awaitBackgroundWork_) background_.AwaitBeforeFrame();
  // Counts before use, so the first step is frame 1.
  ++frame_;
  // The scripted player queues its touches from this frame on, so it plays before they apply.
  if (autoplay_) player_.Frame(frame_, engine::SceneManager::GetActiveScene().name, inputs_, report);
  inputs_.Apply(frame_);
  engine::World::Current().Step(dt);
  // Set after the world's step, so the server gets the time as this frame leaves it.
  if (serverFollowsClock_) FollowServerClock();
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  // scene_ starts empty, so the first named scene is reported too. Only names are compared:
  // returning to an earlier scene adds it to visited_ again, but reloading the current one does
  // not.
  if (scene != scene_) {
    scene_ = scene;
    visited_.push_back(scene);
    Report(Describe(Status()));
  }
}

void GameSession::FollowServerClock() {
  // Measured from the start each time, since the cast drops fractions: 90 frames of 1/60 s are 1.5
  // s and give 1 second, whereas adding frame by frame would add 0 each time.
  const double elapsed = engine::Clocks::LocalNow().TotalSecondsSince(clockStart_);
  server::ServerTime::Set(serverClockStart_ + static_cast<std::time_t>(elapsed));
}

void GameSession::Stop() {
  // stopped_ is never cleared, so a session serves a single run.
  if (stopped_) return;
  stopped_ = true;
  // The run's objects go before the server and the engine's own statics do.
  engine::World::Reset();
  // Covers an outside server with its own CA file; the local server's CA is reset in the branch
  // below, before that server stops.
  if (ownsWebSettings_ && !server_) engine::WebRequest::ResetSettings();
  if (server_) {
    engine::WebRequest::ResetSettings();
    server_->Stop();
    server_.reset();
    if (serverFollowsClock_) server::ServerTime::Set(std::nullopt);
  }
}

bool GameSession::quitting() const { return engine::World::Current().quitting(); }

GameStatus GameSession::Status() const {
  GameStatus status;
  status.frame = frame_;
  status.scene = engine::SceneManager::GetActiveScene().name;
  // Without save data the counts stay 0 and hasRecord stays false, so Describe leaves them out
  // rather than showing zeros.
  if (SaveData* save = SaveData::instance.get()) {
    status.hasRecord = true;
    status.lives = save->data.chancePoint;
    status.coins = save->data.coinNum;
    status.diamonds = save->data.diamondPoint;
  }
  return status;
}

std::string GameSession::Describe(const GameStatus& status) {
  std::string line = "frame " + std::to_string(status.frame) + ", scene " + status.scene;
  if (status.hasRecord) {
    line += ": lives " + std::to_string(status.lives) + ", coins " + std::to_string(status.coins) + ", diamonds " +
            std::to_string(status.diamonds);
  }
  return line;
}

void GameSession::Report(const std::string& line) {
  if (report) report(line);
}

}  // namespace app
