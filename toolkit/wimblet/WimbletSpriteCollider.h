#pragma once
// Keeps a box collider over a sprite's drawn rectangle, scaled by `rate`: once per frame and when
// its settings are edited, unless `editor` is set. In the authoring tool its first frame takes the
// sprite and box of its own object when they are not set.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletSpriteCollider : public engine::Component {
 public:
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<engine::BoxCollider> collider;
  engine::Vector2 rate{1, 1};
  bool editor = false;  // while set the component does nothing
  ui::Pivot oldPivot{};
  engine::Vector2 oldRate{1, 1};

  // Fits the box (needs the sprite and the box); nothing when nothing changed.
  void Fit();

  void Start() override;
  void Update() override;
  void OnValidate();
};

}  // namespace Quill
