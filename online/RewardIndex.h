#pragma once
// One reward row of an event window: the amount, the rank or value range it is given for, the
// reward's name and icon, and the reward the row stands for. It does nothing by itself.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class RewardIndex : public engine::Component {
 public:
  engine::Ref<ui::Label> getCountLabel;
  engine::Ref<ui::Label> getRankLabel;
  engine::Ref<ui::Label> itemNameLabel;
  engine::Ref<ui::Sprite> icon;
  int32_t id = 0;
  int32_t presentType = 0;  // the reward category
  int32_t presentId = 0;
  int32_t elementVolume = 0;
};
