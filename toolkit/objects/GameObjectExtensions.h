#pragma once
// Scene-object helpers of the newest toolkit generation. Objects are made from the game's cached
// asset loader (which gives nothing while a scene change holds loading); copies keep their own
// local position, rotation and scale under the new parent.

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace QM {

class GameObjectExtensions {
 public:
  // How assets are loaded: the game installs its cached loader (checking the load stop); until
  // then, and after SetResourceLoader(nullptr), the engine's asset store.
  using ResourceLoader = std::function<std::shared_ptr<engine::Asset>(const std::string& path)>;
  static void SetResourceLoader(ResourceLoader loader);

  // A copy of the prefab loaded from `path`, named after it; none, with a log line, when nothing
  // is loaded or it is not a scene object.
  static engine::GameObject* CreateFromResources(const std::string& path);

  // Nothing for none. Inside the editor: destroyed at once. In the game: deactivated, renamed
  // "__DestroyGameObject", detached, scale 0, at the origin, its renderer's material let go, and
  // destroyed `time` seconds later (0: at the end of this frame).
  static void Destroy(engine::GameObject* gameObject, float time = 0.0f);

  // None for a missing source; else a copy named after the source, attached to `parent` (the
  // source's parent when none) with the copy's local position, rotation and scale kept.
  static engine::GameObject* Clone(const engine::GameObject* gameObject, engine::Transform* parent = nullptr);
  // The copy's component of type T (none when it has none, or when there is no copy).
  template <class T>
  static T* Clone(const engine::GameObject* gameObject, engine::Transform* parent = nullptr) {
    engine::GameObject* copy = Clone(gameObject, parent);
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
  }
};

}  // namespace QM
