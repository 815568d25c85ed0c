#pragma once
// A tap flips a sprite between two pictures: one showing `on` shows `off` and the other way
// round; a sprite showing anything else stays. Needs the sprite and both names.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

namespace Quill {

class WimbletToggleSprite : public engine::Component {
 public:
  engine::Ref<ui::Sprite> target;
  std::string on;
  std::string off;

  void OnClick() {
    if (!target || on.empty() || off.empty()) return;
    if (target->spriteName() == on) {
      target->SetSpriteName(off);
    } else if (target->spriteName() == off) {
      target->SetSpriteName(on);
    }
  }

  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"OnClick", &WimbletToggleSprite::OnClick}},
                                            engine::Component::Messages());
    return table;
  }
};

}  // namespace Quill
