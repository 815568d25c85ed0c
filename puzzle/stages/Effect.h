#pragma once
// The combo text: pops in the picture of a chain's length level, then lets the scene's colour
// tweener fade it out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

class Effect : public engine::Component {
 public:
  static constexpr float TIME = 0.3f;
  static constexpr float DELAY = 0.3f;

  // The smallest chain length of a level and its picture; the list ascends by combo.
  struct EffectLevel {
    int32_t combo = 0;
    std::string spriteName;
  };

  std::vector<std::optional<EffectLevel>> effectLevel;  // an empty entry is skipped
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<ui::ColorTween> color;

  void TweenEffect(int32_t combo);
  void FinishScale();

  const engine::MessageTable& Messages() const override;
};
