/*
 * Turns pointer presses and drags into a value measured between the foreground sprite's left and
 * right edges, and moves the thumb to the matching spot in LateUpdate.
 */
#include "ui/Slider.h"

#include "engine/physics/Camera.h"
#include "ui/events/UICamera.h"

namespace ui {

void Slider::SetValueFromWorldPoint(const engine::Vector3& world) {
  if (!foregroundWidget) return;
  const engine::Vector3 local = foregroundWidget->transform().InverseTransformPoint(world);
  const DrawingRect r = foregroundWidget->drawingDimensions();
  const float width = r.right - r.left;
  // Without a width there is no scale to divide by, so the value stays as it was.
  if (width <= 0.0f) return;
  // With a centre pivot and a width of 200, left is -100, so a local x of 50 gives 150 / 200 =
  // 0.75.
  SetValue((local.x - r.left) / width);
}

void Slider::FollowPointer() {
  // UICamera sets currentTouch just for the length of an event, so outside one this does nothing.
  if (!isActiveAndEnabled() || UICamera::currentTouch == nullptr || UICamera::current == nullptr) return;
  const engine::Camera* cam = UICamera::current->cachedCamera();
  if (cam == nullptr) return;
  const engine::Vector2 p = UICamera::currentTouch->position;
  SetValueFromWorldPoint(cam->ScreenToWorldPoint({p.x, p.y, 0}));
}

void Slider::OnPress(bool down) {
  if (down) FollowPointer();
}

void Slider::OnDrag() { FollowPointer(); }

void Slider::LateUpdate() {
  if (!thumb || !foregroundWidget) return;
  const DrawingRect r = foregroundWidget->drawingDimensions();
  const float x = r.left + (r.right - r.left) * value();
  engine::Vector3 world = foregroundWidget->transform().TransformPoint({x, r.center().y, 0});
  // The thumb keeps its own world z, so following the value never changes its distance from the
  // camera plane.
  world.z = thumb->transform().position().z;
  thumb->transform().SetPosition(world);
}

const engine::MessageTable& Slider::Messages() const {
  static const engine::MessageTable table({{"OnPress", &Slider::OnPress}, {"OnDrag", &Slider::OnDrag}},
                                          ProgressBar::Messages());
  return table;
}

}  // namespace ui
