#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/World.h"

#ifndef HAMSTER_DEFAULT_DATA_DIR
#define HAMSTER_DEFAULT_DATA_DIR "data"
#endif
#ifndef HAMSTER_DEFAULT_BUILT_DATA_DIR
#define HAMSTER_DEFAULT_BUILT_DATA_DIR "build/data"
#endif

namespace engine {
namespace {

std::string DefaultPersistentPath() {
  if (const char* dir = std::getenv("HAMSTER_APP_DIR"); dir && *dir) return dir;
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "hamster" / "files").string();
}

std::string DefaultDataPath() {
  if (const char* dir = std::getenv("HAMSTER_DATA_DIR"); dir && *dir) return dir;
  return HAMSTER_DEFAULT_DATA_DIR;
}

std::string DefaultBuiltDataPath() {
  if (const char* dir = std::getenv("HAMSTER_BUILT_DATA_DIR"); dir && *dir) return dir;
  return HAMSTER_DEFAULT_BUILT_DATA_DIR;
}

struct State {
  std::string persistent = DefaultPersistentPath();
  std::string data = DefaultDataPath();
  std::string built = DefaultBuiltDataPath();
  RuntimePlatform platform = RuntimePlatform::Android;
  bool development = true;
  std::string language = "Japanese";
  std::vector<std::string> opened;
};

State& s() {
  static State state;
  return state;
}

}  // namespace

const std::string& Application::persistentDataPath() { return s().persistent; }
void Application::SetPersistentDataPath(std::string path) { s().persistent = std::move(path); }
const std::string& Application::dataPath() { return s().data; }
void Application::SetDataPath(std::string path) { s().data = std::move(path); }
const std::string& Application::builtDataPath() { return s().built; }
void Application::SetBuiltDataPath(std::string path) { s().built = std::move(path); }
std::string Application::temporaryCachePath() {
  return (std::filesystem::path(s().persistent).parent_path() / "cache").string();
}

RuntimePlatform Application::platform() { return s().platform; }
void Application::SetPlatform(RuntimePlatform platform) { s().platform = platform; }
bool Application::isMobilePlatform() {
  return s().platform == RuntimePlatform::Android || s().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::isDevelopmentBuild() { return s().development; }
void Application::SetDevelopmentBuild(bool development) { s().development = development; }
std::string Application::systemLanguage() { return s().language; }
void Application::SetSystemLanguage(std::string language) { s().language = std::move(language); }
std::string Application::version() { return "3.0.4"; }

void Application::OpenURL(const std::string& url) {
  s().opened.push_back(url);
  Log::Info("OpenURL " + url);
}
const std::vector<std::string>& Application::openedUrls() { return s().opened; }
void Application::Quit() { World::Current().RequestQuit(); }

void Application::Reset() { s() = State{}; }

}  // namespace engine
