/*
 * Projects an object's world position to pixels through a camera looked up afresh on each call, so
 * nothing is cached; the name overload finds the object and hands it on.
 */
#include "app/ScreenPoint.h"

#include "engine/World.h"
#include "engine/physics/Camera.h"

namespace app {

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object) {
  const engine::Camera* camera = nullptr;
  for (const engine::GameObject* at = &object; at && !camera; at = at->parent())
    camera = at->GetComponent<engine::Camera>();
  // Reached only when neither the object nor an ancestor holds a camera.
  if (!camera) camera = engine::World::Current().FindObjectOfType<engine::Camera>();
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
  return engine::Vector2{screen.x, screen.y};
}

std::optional<engine::Vector2> ScreenPointOf(std::string_view nameOrPath) {
  const engine::GameObject* object = engine::GameObject::Find(nameOrPath);
  if (!object) return std::nullopt;
  return ScreenPointOf(*object);
}

}  // namespace app
