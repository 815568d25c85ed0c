#pragma once
// Placed in every scene: when it wakes, loads through Resources are allowed again.

#include "engine/Component.h"

class ResourcesManager : public engine::Component {
 public:
  void Awake() override;
};
