/*
 * Wires one ring button to its surroundings and passes its touch messages on. OnValidate must run
 * once the object sits under its ring, because the ring and the panel are looked up through the
 * parents. Afterwards presses and drags go to the ring, while a click goes to the relay on the
 * button's own object.
 */
#include "shell/CircleRotationItem.h"

#include "shell/CircleRotation.h"
#include "toolkit/Debug.h"
#include "ui/events/UICamera.h"

void CircleRotationItem::OnValidate() {
  set = false;
  engine::GameObject* go = gameObject();
  circleRotation = go->GetComponentInParent<CircleRotation>();
  panel = go->GetComponentInParent<ui::Panel>();
  scaleObject = go->parent();
  sprite = go->GetComponent<ui::Sprite>();
  // A missing sprite or relay is added here, so running the wiring again finds the one already
  // there and adds no second.
  if (!sprite) sprite = go->AddComponent<ui::Sprite>();
  touchMessage = go->GetComponent<TouchMessage>();
  if (!touchMessage) touchMessage = go->AddComponent<TouchMessage>();
  // The relay answers the camera's taps itself unless told not to; this item runs it instead.
  touchMessage->onClickFlag = false;
}

void CircleRotationItem::OnClick() {
  Debug::Log("押されましたー" + gameObject()->name());
  if (touchMessage) touchMessage->OnClickExecute();
}

void CircleRotationItem::OnPress(bool isDown) {
  if (circleRotation) circleRotation->OnPress(isDown);
}

void CircleRotationItem::OnDrag() {
  if (circleRotation) circleRotation->OnDrag(ui::UICamera::currentDelta);
}

const engine::MessageTable& CircleRotationItem::Messages() const {
  static const engine::MessageTable table({{"OnClick", &CircleRotationItem::OnClick},
                                           {"OnPress", &CircleRotationItem::OnPress},
                                           {"OnDrag", &CircleRotationItem::OnDrag}},
                                          Component::Messages());
  return table;
}
