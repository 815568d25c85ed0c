#pragma once
// Where an object shows on the screen: its world position through the camera of the UI root
// above it (or the first camera of the world), in pixels from the bottom left.

#include <optional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace app {

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object);
// The active object found by name or path, on the screen; nothing when there is none.
std::optional<engine::Vector2> ScreenPointOf(std::string_view nameOrPath);

}  // namespace app
