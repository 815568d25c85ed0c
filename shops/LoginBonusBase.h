#pragma once
// One day's cell of the login-bonus board: the reward icon, the monthly-pass badge, the frame,
// today's mark, the grey veil of past days and the caption.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class LoginBonusBase : public engine::Component {
 public:
  engine::Ref<ui::Sprite> icon;
  engine::Ref<ui::Sprite> plusBonus;
  engine::Ref<ui::Sprite> frame;
  engine::Ref<ui::Sprite> check;
  engine::Ref<ui::Sprite> filter;
  engine::Ref<ui::Label> desLabel;
};
