#pragma once
// Scene-object helpers of the oldest toolkit generation: objects from prefab assets, copies that
// keep the source's local scale and position, copies of a whole list, and a take-down that hides
// the object at once and leaves its destruction to the engine.

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "toolkit/Debug.h"
#include "toolkit/basic/Collection.h"

namespace Quillmarsh::Basic {

class GameObject {
 public:
  // A copy of the prefab stored under `path` (the engine's asset store), named after it; none,
  // with a log line, when there is no such asset or it is not a scene object.
  static engine::GameObject* CreateFromResources(const std::string& path);

  // Nothing for a missing object. Otherwise the object is deactivated, renamed
  // "__DestroyGameObject", detached from its parent, shrunk to scale 0 and moved to the origin,
  // all at once, and destroyed at once inside the editor, else `time` seconds later (0: at the
  // end of this frame). From the call on it is not among its former parent's children and is not
  // found by its old name.
  static void Destroy(engine::GameObject* gameObject, float time = 0.0f);

  // A copy named after the source, attached to `parent` (the source's parent when none), keeping
  // its world rotation, and then given the source's local scale and local position. A missing
  // source gives none, with a warning.
  static engine::GameObject* Clone(const engine::GameObject* gameObject, engine::GameObject* parent = nullptr);

  // Replaces every present entry of the list by its copy under `parent` (missing entries stay
  // missing) and returns the components of type Base on the copies, entry by entry (none when
  // no copy has one). A missing or empty list logs "gameObjectListが未設定です。" and gives none.
  template <class Base>
  static std::optional<std::vector<Base*>> GetCloneBaseList(std::vector<engine::Ref<engine::GameObject>>* gameObjectList,
                                                            engine::GameObject* parent = nullptr) {
    if (gameObjectList == nullptr || gameObjectList->empty()) {
      Debug::Log("gameObjectListが未設定です。");
      return std::nullopt;
    }
    for (auto& entry : *gameObjectList) {
      if (entry) entry = Clone(entry.get(), parent);
    }
    return Cast::GetUpCastList<Base>(gameObjectList);
  }
};

}  // namespace Quillmarsh::Basic
