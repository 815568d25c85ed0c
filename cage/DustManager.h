#pragma once
// One dropping in the cage: a tap or a finger moving over it removes it for one cage-level point.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"

class CageManager;
class TrainingLevelManager;

class DustManager : public engine::Component {
 public:
  DustManager();
  // Copies for Instantiate; defined where the referenced types are complete.
  DustManager(const DustManager& other);

  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<TrainingLevelManager> trainingLevelManager;
  engine::Ref<CageManager> cageManager;

  const engine::MessageTable& Messages() const override;

  void TouchEventDown();
  void TouchEventMove();

 private:
  void PickUp();
};
