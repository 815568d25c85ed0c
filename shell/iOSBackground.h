#pragma once
// The iPhone's title backdrop: which camera and object it watched and whether the title had
// finished. It has no behaviour on this platform.

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"

class iOSBackground : public engine::Component {
 public:
  engine::Ref<engine::Camera> activeCheckCamera;
  engine::Ref<engine::GameObject> activeCheckObject;
  bool titleOkFlag = false;
};
