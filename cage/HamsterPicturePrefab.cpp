/*
 * Puts a CatManager with iconFlag set on a newly placed object, hands it the caller's cage manager
 * and camera, and gives it one sprite child to draw on.
 */
#include "cage/HamsterPicturePrefab.h"

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "shell/ScenePrefab.h"

namespace cage {

CatManager* HamsterPicture(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                           CageManager* cageManager, engine::Camera* camera) {
  engine::GameObject* object = shell::Place(name, parent, position);
  auto* cat = object->AddComponent<CatManager>();
  cat->iconFlag = true;
  cat->cageManager = cageManager;
  cat->camera = camera;
  cat->catSprite = shell::MakeSprite("Sprite", object, {}, "", 100, 100);
  return cat;
}

}  // namespace cage
