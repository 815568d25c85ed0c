#pragma once
// In the authoring tool only: keeps a label the size of a sprite times `rate` (each side truncated
// to whole pixels). Its first frame there takes the label and sprite of its own object when they
// are not set.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletLabelDimensionsWithSprite : public engine::Component {
 public:
  engine::Ref<ui::Label> label;
  engine::Ref<ui::Sprite> sprite;
  engine::Vector2 rate{1, 1};
  engine::Vector2 spriteSize;
  engine::Vector2 labelSize;

  void Start() override;
  void Update() override;
};

}  // namespace Quill
