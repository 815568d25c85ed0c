#pragma once
// One row of a guild's member list: place, level, name, points and joining date, with the visit
// button on other players' rows, the leave button on the player's own row and the expulsion
// button on the rows a guild leader sees of the others.

#include <cstdint>
#include <string>

#include "cage/VisitManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class GuildMemberInfo : public engine::Component {
 public:
  int32_t id = -1;
  int32_t masterId = -1;
  std::string name;
  int32_t rank = 0;
  int32_t level = 0;
  int32_t plusPoint = 0;
  int32_t point = 0;
  std::string insertDatetime;
  bool mySelf = false;   // the row is the player's own
  bool myGuild = false;  // the player leads the guild
  engine::Ref<VisitManager> visitManager;
  engine::Ref<ui::Label> rankLabel, levelLabel, nameLabel, plusPointLabel, pointLabel, insertDatetimeLabel;
  engine::Ref<ui::Sprite> visitSprite, leaveSprite, expulsionSprite;

  // The visit button: looks into this member's cage.
  void Visit();

  void Update() override;
  const engine::MessageTable& Messages() const override;
};
