#pragma once
// The runner's mover, on its running figure: the dash and its end a second after the last press,
// the slower pace of a tired runner and the per-frame move. Movement is per frame, not scaled by
// the frame time (the game runs at 60 frames a second).

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}
namespace ui {
class Sprite;
}
class RootHumSter;

class RunSpeed : public engine::Component {
 public:
  engine::Ref<engine::Animator> run;
  engine::Ref<RootHumSter> rootHumster;
  float foundationspeed = 1;
  float speed = 1;
  float timer = 10;  // seconds since the last dash
  engine::Vector3 currentspeed;
  int32_t staminaFlag = 0;  // 0 fresh, 1 tired, 2 exhausted
  engine::Ref<ui::Sprite> speedSprite;

  void Update() override;
};
