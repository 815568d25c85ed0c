#pragma once
// A sprite flip-book: each entry's picture stays for its own time, then the next entry's picture
// is shown, the first again after the last. The scene shows the first entry's picture at start.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class SpriteChangeAnimation : public engine::Component {
 public:
  struct ChangeSprite {
    float changeTime = 0;  // seconds this entry's picture stays
    std::string changeSpriteName;
  };

  std::vector<ChangeSprite> changeList;
  engine::Ref<ui::Sprite> changeSprite;
  float timer = 0;
  int32_t num = 0;  // the entry shown

  void Update() override;
};
