/*
 * Serves assets from one shared cache and asks the asset store only for paths not yet in it. Both
 * public cached loads go through LoadCached.
 */
#include "shell/Resources.h"

#include "toolkit/objects/GameObjectExtensions.h"

bool Resources::LoadStop = false;

ENGINE_STATIC_RESET([] { Resources::Reset(); });
// The newest scene-object helpers copy their templates through this cache, so they too are
// refused new loads while a scene change runs.
const bool kObjectLoadsCached =
    (QM::GameObjectExtensions::SetResourceLoader([](const std::string& path) { return Resources::Load(path, true); }),
     true);

std::map<std::string, std::shared_ptr<engine::Asset>>& Resources::Cache() {
  static std::map<std::string, std::shared_ptr<engine::Asset>> cache;
  return cache;
}

std::shared_ptr<engine::Asset> Resources::Load(const std::string& path, bool checkLoadStop) {
  return LoadCached(path, checkLoadStop, nullptr);
}

std::shared_ptr<engine::Asset> Resources::LoadCached(const std::string& path, bool checkLoadStop, TypeCheck check) {
  auto& cache = Cache();
  // The entry may be null, which is how a missing asset is remembered.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  // A refused load is not cached, so the path can still be loaded once the stop is lifted.
  if (checkLoadStop && LoadStop) return nullptr;
  std::shared_ptr<engine::Asset> asset = engine::Assets::Load(path);
  // An asset of the wrong type is stored as missing, for later loads of any type too.
  if (asset && check && !check(*asset)) asset = nullptr;
  cache[path] = asset;
  return asset;
}

void Resources::CleanCache() { Cache().clear(); }

void Resources::UnloadAsset(const std::shared_ptr<engine::Asset>& asset) {
  if (!asset) return;
  std::erase_if(Cache(), [&](const auto& entry) { return entry.second == asset; });
}

void Resources::Reset() {
  CleanCache();
  LoadStop = false;
}
