/*
 * Finds assets by path, first among those registered in memory and then as files under the data
 * folder and the built-data folder. Files are read in full on each request and are not kept, so
 * only registered assets are shared between callers. The registry and the count of file reads live
 * in one static state that Reset replaces.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"

namespace engine {
namespace {

struct AssetStoreState {
  std::map<std::string, std::shared_ptr<Asset>> registered;
  int loads = 0;
};
AssetStoreState& assetStore() {
  static AssetStoreState state;
  return state;
}

// Refuses empty and absolute paths and any path with a ".." component. Whole components are
// compared, so "a..b" passes while "a/../b" does not.
bool SafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<Asset> Assets::Load(const std::string& path) {
  // Registered names are matched before the path check, so they need not look like relative paths.
  // A registered entry also hides a file of the same name.
  if (auto it = assetStore().registered.find(path); it != assetStore().registered.end()) return it->second;
  if (!SafeRelativePath(path)) return nullptr;
  // The empty extension comes first, so a path that already names its file in full is found as it
  // stands.
  static const char* const kExtensions[] = {"", ".csv", ".txt", ".json", ".bytes", ".png", ".db"};
  // All extensions are tried in the data folder before the built folder is looked at. For "items",
  // data/items.txt therefore wins over build/data/items.csv.
  for (const std::string* root : {&Application::dataPath(), &Application::builtDataPath()}) {
    for (const char* ext : kExtensions) {
      const std::filesystem::path file = std::filesystem::path(*root) / (path + ext);
      // With an error code the check does not throw; a missing file simply moves the search on to
      // the next candidate.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      std::ifstream in(file, std::ios::binary);
      if (!in) continue;
      std::stringstream buffer;
      buffer << in.rdbuf();
      ++assetStore().loads;
      // The asset is named after the last part of the requested path, without the extension that
      // was tried: "tables/items" becomes "items".
      return std::make_shared<TextAsset>(std::filesystem::path(path).filename().string(), buffer.str());
    }
  }
  return nullptr;
}

// Gives null both when nothing is found and when the registered asset is not a TextAsset, because
// the typed Load uses a dynamic cast.
std::shared_ptr<TextAsset> Assets::LoadText(const std::string& path) { return Load<TextAsset>(path); }
void Assets::Register(const std::string& path, std::shared_ptr<Asset> asset) {
  assetStore().registered[path] = std::move(asset);
}
void Assets::Unregister(const std::string& path) { assetStore().registered.erase(path); }
int Assets::loadCount() { return assetStore().loads; }
void Assets::Reset() { assetStore() = AssetStoreState{}; }

}  // namespace engine
