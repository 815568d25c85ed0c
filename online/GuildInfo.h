#pragma once
// One row of the guild list: place, name, experience, points, members, the strokes a player
// needs to join, the founding date, and its join and member-list buttons.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class GuildManager;  // complete in GuildManager.h, which includes this

class GuildInfo : public engine::Component {
 public:
  int32_t id = -1;
  int32_t rank = 0;
  std::string name;
  int32_t exp = 0;
  int32_t point = 0;
  int32_t masterId = 0;
  int32_t members = 0;
  int32_t nadeNeeded = 0;  // strokes needed to join
  std::string insertDatetime;
  engine::Ref<GuildManager> guildManager;
  engine::Ref<ui::Label> rankLabel, nameLabel, expLabel, pointLabel, membersLabel, nadeNeededLabel, insertDatetimeLabel;

  // The place with its suffix ("145") above 0, else empty; shared with the member rows.
  static std::string RankText(int32_t rank);

  // The row's buttons: join this guild, show its members (the id goes to the manager as text).
  void GuildInj();
  void GuildMList();

  void Update() override;
  const engine::MessageTable& Messages() const override;
};
