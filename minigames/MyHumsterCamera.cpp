/*
 * Moves the race camera along x after its target and shifts the far backgrounds by the distance
 * the camera really moved.
 */
#include "minigames/MyHumsterCamera.h"

namespace {

void MoveX(const engine::Ref<engine::GameObject>& object, float dx) {
  if (!object) return;
  engine::Vector3 at = object->transform().localPosition();
  at.x += dx;
  object->transform().SetLocalPosition(at);
}

}  // namespace

void MyHumsterCamera::LateUpdate() {
  const bool jumping = HurdleHumster && HurdleHumster->activeInHierarchy() && HurdleHumsterBody;
  const engine::GameObject* followed = jumping ? HurdleHumsterBody.get() : myHumster.get();
  if (followed == nullptr) return;
  const float targetX = followed->transform().position().x + (jumping ? 0.375f : 0.0f);
  engine::Transform& self = transform();
  self.SetPosition({targetX, self.position().y, 0});
  // The limits are in local coordinates, so they are checked after the world position is set.
  const float x = self.localPosition().x;
  if (x < 0) self.SetLocalPosition({0, 0, 0});
  else if (x > cameraMaxposition) self.SetLocalPosition({cameraMaxposition, 0, 0});
  const float localX = self.localPosition().x;
  const float dx = localX - oldposX;
  // Uses the step left after clamping, so the backgrounds rest when the camera does. A step of 10
  // moves them by -5 and -2.
  MoveX(BackGround2, -0.5f * dx);
  MoveX(BackGround3, -0.2f * dx);
  oldposX = localX;
}
