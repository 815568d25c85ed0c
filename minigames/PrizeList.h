#pragma once
// The wheel game's prize strip of one mode: one copy of the prize template per prize row of the
// mode, 70 units apart, each with the row's icon, its amount and a check mark kept clear.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "minigames/GachaTest.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Prize : public engine::Component {
 public:
  engine::Ref<ui::Sprite> icon;
  engine::Ref<ui::Label> numLabel;
  engine::Ref<ui::Sprite> check;
  GachaTest::RouletteList row;

  void Set(const GachaTest::RouletteList& prize);
  void Update() override;
};

class PrizeList : public engine::Component {
 public:
  static constexpr float DistanceX = 70;

  int32_t gameMode = 0;
  engine::Ref<Prize> prize;  // the template
  std::vector<engine::Ref<Prize>> prizeList;

  void Start() override;
};
