#pragma once
// One button of a CircleRotation ring. Presses and drags on the button turn its ring; a tap runs
// the button's TouchMessage relay (whose own tap handling is switched off, so it fires once).

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/TouchMessage.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class CircleRotation;

class CircleRotationItem : public engine::Component {
 public:
  engine::Ref<CircleRotation> circleRotation;
  int32_t index = 0;                            // its place in the ring's list, written by the ring
  engine::Ref<ui::Panel> panel;                 // its own draw panel, moved and depth-sorted
  engine::Ref<engine::GameObject> scaleObject;  // its parent object, scaled by depth
  engine::Ref<ui::Sprite> sprite;               // an item whose sprite object is hidden is off the ring
  engine::Ref<ui::Sprite> frontDisp;            // optional decoration faded by depth
  bool set = false;                             // authoring switch that re-runs the wiring
  engine::Ref<TouchMessage> touchMessage;       // the button's action

  // The wiring the authoring tool does when the settings are edited (scene builders call it
  // once the item sits in its ring's tree).
  void OnValidate();

  void OnClick();
  void OnPress(bool isDown);
  // Reads the movement from the UI camera's current drag.
  void OnDrag();

  const engine::MessageTable& Messages() const override;
};
