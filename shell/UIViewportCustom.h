#pragma once
// Confines a second camera to the screen rectangle between two anchor objects as a source camera
// sees them, and scales its view to match. Runs after every component's frame step.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"

class UIViewportCustom : public engine::Component {
 public:
  engine::Ref<engine::Camera> sourceCamera;  // the scene's main camera when none is set
  engine::Ref<engine::GameObject> topLeft;
  engine::Ref<engine::GameObject> bottomRight;
  float fullSize = 1;  // the orthographic size that matches the full screen height
  engine::Ref<engine::Camera> mCam;

  void Start() override;
  void LateUpdate() override;
};
