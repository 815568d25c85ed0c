#pragma once
// Scene-object helpers of the middle toolkit generation. Destroy with a time hides the object at
// once like the oldest generation and also lets go of its renderer's material; Destroy without
// one only asks the engine to destroy it at the end of the frame.

#include <string>

#include "engine/GameObject.h"

namespace Quill {

class GameObjectCustom {
 public:
  // A copy of the prefab stored under `path` (the engine's asset store), named after it; none,
  // with a log line, when there is no such asset or it is not a scene object.
  static engine::GameObject* CreateFromResources(const std::string& path);

  // The engine's destruction at the end of the frame, nothing else (nothing for none).
  static void Destroy(engine::GameObject* gameObject);
  // Nothing for none. Otherwise deactivated, renamed "__DestroyGameObject", detached, scale 0,
  // at the origin; its renderer's material's main texture and then the material cleared; then
  // destroyed at once inside the editor, else `time` seconds later.
  static void Destroy(engine::GameObject* gameObject, float time);

  // A copy named after the source under `parent` (the source's parent when none), keeping its
  // world rotation, then given the source's local scale and local position. None, with a
  // warning, for a missing source.
  static engine::GameObject* Clone(const engine::GameObject* gameObject, engine::GameObject* parent = nullptr);
  static engine::GameObject* Clone(const engine::GameObject* gameObject, engine::Transform* parent);
};

}  // namespace Quill
