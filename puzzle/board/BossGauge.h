#pragma once
// The life gauge of one boss kind above the board: the boss's face and a filled bar of the life
// left. It has no behaviour of its own.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class BossGauge : public engine::Component {
 public:
  engine::Ref<ui::Sprite> face;
  engine::Ref<ui::Sprite> gauge;
};
