#pragma once
// The common base the project kept for components: it answers every engine notice and does
// nothing with any of them. Nothing derives from it. The frame, late-frame and physics steps are
// the engine's own empty ones, which keep the component off the frame's lists.

#include "engine/Component.h"

namespace engine {
class Collider;
}

class CommonBase : public engine::Component {
 public:
  void Awake() override {}
  void Start() override {}
  void OnEnable() override {}
  void OnDisable() override {}
  void OnDestroy() override {}
  void OnApplicationPause(bool) override {}
  void OnApplicationQuit() override {}
  void OnApplicationFocus(bool) {}

  void OnMouseDown() {}
  void OnMouseUp() {}
  void OnMouseUpAsButton() {}
  void OnMouseEnter() {}
  void OnMouseExit() {}
  void OnMouseOver() {}
  void OnMouseDrag() {}

  void OnTriggerEnter(engine::Collider*) {}
  void OnTriggerStay(engine::Collider*) {}
  void OnTriggerExit(engine::Collider*) {}
  void OnCollisionEnter(engine::Collider*) {}
  void OnCollisionStay(engine::Collider*) {}
  void OnCollisionExit(engine::Collider*) {}
  void OnControllerColliderHit(engine::Collider*) {}

  const engine::MessageTable& Messages() const override;
};
