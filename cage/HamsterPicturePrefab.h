#pragma once
// A hamster picture of a cage window or list, made from the scene kit.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Camera.h"

class CageManager;
class CatManager;

namespace cage {

// The picture's frames only (its "Sprite" child, 100 × 100), placed and moved by its owner.
CatManager* HamsterPicture(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                           CageManager* cageManager, engine::Camera* camera);

}  // namespace cage
