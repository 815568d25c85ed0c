#pragma once
// A race camera following the player's hamster (its jump body while it jumps the hurdle), kept
// between the start and `cameraMaxposition`, and moving the two far backgrounds for parallax.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class MyHumsterCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> myHumster;
  engine::Ref<engine::GameObject> HurdleHumster;
  engine::Ref<engine::GameObject> HurdleHumsterBody;
  engine::Ref<engine::GameObject> BackGround2;
  engine::Ref<engine::GameObject> BackGround3;
  float cameraMaxposition = 0;
  float oldposX = 0;

  void LateUpdate() override;
};
