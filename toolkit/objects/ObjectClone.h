#pragma once
// The copy of the oldest and middle toolkit generations: named after the source, attached to the
// given parent (the source's parent when none) keeping its world rotation, then given the
// source's local scale and local position.

#include "engine/GameObject.h"

namespace toolkit::objects {

// None, with a warning, for a missing source.
engine::GameObject* CloneKeepingLocalScaleAndPosition(const engine::GameObject* source, engine::GameObject* parent);

}  // namespace toolkit::objects
