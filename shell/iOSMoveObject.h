#pragma once
// An object moved to another place on iPhones. It has no behaviour on this platform: the object
// stays where its scene put it.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class iOSMoveObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> move;
  engine::Vector3 newPos{0, 0, 0};
};
