#pragma once
// The point of a stage icon that the map mascot walks to: a child of the icon named by the
// icon's stage number in three digits ("007"), renamed whenever the icon is renumbered (pages
// are numbered as they are built and again for each loop of the map).

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "map/StageIcon.h"

class DogMark : public engine::Component {
 public:
  engine::Ref<StageIcon> icon;
  engine::Ref<engine::GameObject> mark;
  int32_t shownStage = -1;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};
