/*
 * Runs a prefab's builder on a fresh root between BeginSceneBuild and EndSceneBuild, catching what
 * it throws so that the scene build is closed either way.
 */
#include "engine/Prefab.h"

#include <exception>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* Prefab::Instantiate(GameObject* parent) const {
  World& world = World::Current();
  const int token = world.BeginSceneBuild(0);
  GameObject* root = GameObject::Create(name(), parent);
  std::string failure;
  try {
    if (build_) build_(*root);
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
  // Must precede EndSceneBuild, so the half-built copy is gone when the build closes.
  if (!failure.empty()) GameObject::DestroyImmediate(root);
  world.EndSceneBuild(token);
  if (!failure.empty()) {
    Log::Exception("prefab " + name() + " failed to build: " + failure);
    return nullptr;
  }
  return root;
}

}  // namespace engine
