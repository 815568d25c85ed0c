#pragma once
// Lets a finger drag the object it sits on. When the touch begins, a pivot object "Offset" is
// placed (or reused) under the object's parent at the touch's world point and the object is put
// under it, so it keeps the offset at which it was grabbed; from then on the pivot eases toward
// the finger's world point at `speed` per second (t = frame time × speed, clamped to 1). Once no
// finger holds it and the pivot has come within 0.01 world units of its end point, the object
// goes back under the pivot's parent and the pivot is destroyed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"

namespace Quillmarsh::Finger {

class Flick : public engine::Component {
 public:
  static constexpr float ReleaseDistance = 0.01f;

  engine::Ref<engine::Camera> mainCamera;  // the scene's main camera when not set
  engine::Ref<engine::GameObject> offset;  // the pivot, none between drags
  float speed = 0;
  engine::Vector3 finishPosition;

  void Update() override;
  // Drags with the touch of that index.
  void TouchFlick(int index);
  // The same drag with the primary mouse button.
  void MouseFlick();

 private:
  bool WorldPoint(engine::Vector2 screen, engine::Vector3& world);
  void Grab(engine::Vector2 screen);
  void Ease();
  void ReleaseWhenArrived();

  bool warnedNoCamera_ = false;
};

}  // namespace Quillmarsh::Finger
