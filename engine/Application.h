#pragma once
// Facts about the running app and the few actions it asks of the system: its folders, the
// platform it runs as, the development-build flag, the system language, opening a link, quitting.

#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, Editor, OSXPlayer };

class Application {
 public:
  // The app's own data folder (settings, databases, screenshots). A setting; by default
  // $XDG_DATA_HOME/hamster/files (or ~/.local/share/hamster/files), or $HAMSTER_APP_DIR.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The shipped assets folder: $HAMSTER_DATA_DIR, else the folder the build was made from.
  static const std::string& dataPath();
  static void SetDataPath(std::string path);
  // Assets made from the shipped sources at build time (the databases):
  // $HAMSTER_BUILT_DATA_DIR, else the build tree's data folder.
  static const std::string& builtDataPath();
  static void SetBuiltDataPath(std::string path);
  static std::string temporaryCachePath();

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isEditor() { return platform() == RuntimePlatform::Editor; }
  static bool isMobilePlatform();
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);
  static std::string systemLanguage();  // "Japanese", "English", …
  static void SetSystemLanguage(std::string language);
  static std::string version();

  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();  // what the app asked to open
  static void Quit();

  static void Reset();  // settings back to their defaults, recorded links cleared
};

}  // namespace engine
