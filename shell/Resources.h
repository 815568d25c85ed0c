#pragma once
// The game's asset loader. Every asset loaded through it stays in a path-keyed cache until the
// next scene change empties it; a path that could not be loaded is remembered as missing, so a
// scene asks the asset store once per path. While a scene change is under way (LoadStop) only
// cached paths can be loaded.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/World.h"

class Resources {
 public:
  // The cached asset of `path`, else (unless stopped) the asset store's, which is then cached —
  // also when there is none.
  static std::shared_ptr<engine::Asset> Load(const std::string& path, bool checkLoadStop);
  // The same, for assets of type T only: an asset of another type loads as none.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path, bool checkLoadStop) {
    return std::dynamic_pointer_cast<T>(LoadCached(path, checkLoadStop, &IsOfType<T>));
  }
  // A direct load from the asset store, not cached.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return engine::Assets::Load<T>(path);
  }

  static void CleanCache();

  // Assets are shared and freed with their last user, so there is nothing left to unload once
  // the cache has let go of them.
  static void UnloadUnusedAssets() {}
  // Drops every cache entry holding the asset.
  static void UnloadAsset(const std::shared_ptr<engine::Asset>& asset);
  // Every live component of type T, inactive ones included.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll() {
    return engine::FindObjectsOfType<T>(true);
  }

  static std::map<std::string, std::shared_ptr<engine::Asset>>& Cache();
  static bool LoadStop;

  // Empty cache, LoadStop clear (registered as a world reset).
  static void Reset();

 private:
  using TypeCheck = bool (*)(const engine::Asset&);
  template <class T>
  static bool IsOfType(const engine::Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
  }
  static std::shared_ptr<engine::Asset> LoadCached(const std::string& path, bool checkLoadStop, TypeCheck check);
};
