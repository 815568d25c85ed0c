#pragma once
// Colours a fill bar by how full it is: colour stops along the fill amount, in rising order;
// between two stops red, green and blue are blended and the opacity is the upper stop's.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class SpriteCollorChangeFill : public engine::Component {
 public:
  struct ChangeColorList {
    engine::Color color;
    float changenum = 0;  // the fill amount of this stop
  };

  engine::Ref<ui::Sprite> changeSprite;
  std::vector<ChangeColorList> changeColorList;

  void Update() override;
  // The colour the stops give a fill amount (the first stop's when there is only one).
  static engine::Color ColorAt(const std::vector<ChangeColorList>& stops, float fill);
};
