#pragma once
// Keeps a target sprite the size of an origin sprite times `rate` (each side truncated to whole
// pixels), late in every frame after the other components' steps. With `editor` set (the
// default) it acts only in the authoring tool, whose first frame takes the sprite of its own
// object as the target when none is set.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/placement/QuillPoint.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletSpriteLinkScale : public engine::Component {
 public:
  engine::Ref<ui::Sprite> origin;
  engine::Ref<ui::Sprite> target;
  engine::Vector2 rate{1, 1};
  bool editor = true;
  Point originOldScale;
  Point targetOldScale;
  Point size;
  engine::Vector2 originSize;
  engine::Vector2 targetSize;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Quill
