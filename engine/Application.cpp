/*
 * Holds the app's settings in one process-wide ApplicationState and records the links it is asked
 * to open. The defaults come from environment variables, with build-time or built-in fallbacks,
 * and are worked out when the state is first used. Setters overwrite single fields, getters read
 * them back, and Reset builds the whole state afresh.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/World.h"

#ifndef HAMSTER_DEFAULT_DATA_DIR
// The build may define these two macros itself. The fallbacks are relative paths, so they depend
// on the working directory.
#define HAMSTER_DEFAULT_DATA_DIR "data"
#endif
#ifndef HAMSTER_DEFAULT_BUILT_DATA_DIR
#define HAMSTER_DEFAULT_BUILT_DATA_DIR "build/data"
#endif

namespace engine {
namespace {

// An environment variable that is set but empty counts as unset throughout. HAMSTER_APP_DIR is
// taken as it is, while the other bases get "hamster/files" appended: HOME=/home/u gives
// /home/u/.local/share/hamster/files. The system's temporary folder is the last resort. The folder
// is only named here, not created.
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

// The initialisers run for each new object, so the environment is read again whenever a fresh
// state is built.
struct ApplicationState {
  std::string persistent = DefaultPersistentPath();
  std::string data = DefaultDataPath();
  std::string built = DefaultBuiltDataPath();
  RuntimePlatform platform = RuntimePlatform::Android;
  bool development = true;
  std::string language = "Japanese";
  std::vector<std::string> opened;
};

ApplicationState& application() {
  static ApplicationState state;
  return state;
}

}  // namespace

const std::string& Application::persistentDataPath() { return application().persistent; }
void Application::SetPersistentDataPath(std::string path) { application().persistent = std::move(path); }
const std::string& Application::dataPath() { return application().data; }
void Application::SetDataPath(std::string path) { application().data = std::move(path); }
const std::string& Application::builtDataPath() { return application().built; }
void Application::SetBuiltDataPath(std::string path) { application().built = std::move(path); }
std::string Application::temporaryCachePath() {
  // The cache sits beside the data folder and follows SetPersistentDataPath: ".../hamster/files"
  // gives ".../hamster/cache".
  return (std::filesystem::path(application().persistent).parent_path() / "cache").string();
}

RuntimePlatform Application::platform() { return application().platform; }
void Application::SetPlatform(RuntimePlatform platform) { application().platform = platform; }
bool Application::isMobilePlatform() {
  // The default platform is Android, so this is true until SetPlatform says otherwise.
  return application().platform == RuntimePlatform::Android || application().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::isDevelopmentBuild() { return application().development; }
void Application::SetDevelopmentBuild(bool development) { application().development = development; }
std::string Application::systemLanguage() { return application().language; }
void Application::SetSystemLanguage(std::string language) { application().language = std::move(language); }
std::string Application::version() { return "3.0.4"; }

// No browser is started: the link is stored and logged, and the list grows until Reset.
void Application::OpenURL(const std::string& url) {
  application().opened.push_back(url);
  Log::Info("OpenURL " + url);
}
const std::vector<std::string>& Application::openedUrls() { return application().opened; }
// Only passes a quit request to the current World; the process is not ended here.
void Application::Quit() { World::Current().RequestQuit(); }

// Environment changes made since the state was first built take effect here, and values given to
// the setters are lost.
void Application::Reset() { application() = ApplicationState{}; }

}  // namespace engine
