#pragma once
// The layout correction for old iPhone screens. It has no behaviour on this platform: the
// objects keep the places of their scene.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class OldIphoneBalance : public engine::Component {
 public:
  engine::Vector3 newPosition{0, 0, 0};
  engine::Ref<engine::GameObject> iPhoneBalanceObject;
  float balancePosY = 0;
};
