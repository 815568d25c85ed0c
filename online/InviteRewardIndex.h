#pragma once
// One step of the invitation ladder: the reward's amount, the invitations it needs, its name,
// the mark that it is reached, and its icon.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class InviteRewardIndex : public engine::Component {
 public:
  engine::Ref<ui::Label> getCountLabel;
  engine::Ref<ui::Label> getRankLabel;
  engine::Ref<ui::Label> itemNameLabel;
  engine::Ref<ui::Label> clearLabel;
  engine::Ref<ui::Sprite> icon;
};
