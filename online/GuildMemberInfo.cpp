/*
 * Keeps one member row current by copying its fields into its labels every frame, and picks its
 * buttons by comparing the player's id with the row's id and masterId.
 */
#include "online/GuildMemberInfo.h"

#include "cage/VisitManager.h"
#include "online/GuildInfo.h"
#include "playerdata/SaveData.h"
#include "toolkit/objects/OptionalSlots.h"

void GuildMemberInfo::Visit() {
  VisitManager::FriendName = name;
  if (visitManager) visitManager->SetVisitCage(id);
}

void GuildMemberInfo::Update() {
  const SaveData::Data* data = SaveData::LiveData();
  // Without save data the id falls back to 0, which differs from the -1 that id and masterId start
  // with, so an unfilled row counts as neither the player's own nor led by the player.
  const int32_t userId = data != nullptr ? data->user_id : 0;
  mySelf = userId == id;
  myGuild = userId == masterId;
  toolkit::SetLabelText(rankLabel, GuildInfo::RankText(rank));
  toolkit::SetLabelText(levelLabel, std::to_string(level));
  toolkit::SetLabelText(nameLabel, name);
  toolkit::SetLabelText(plusPointLabel, std::to_string(plusPoint));
  toolkit::SetLabelText(pointLabel, std::to_string(point));
  toolkit::SetLabelText(insertDatetimeLabel, insertDatetime);
  toolkit::SetShown(visitSprite, !mySelf);
  toolkit::SetShown(leaveSprite, mySelf);
  // With player 7 leading, row 9 shows visit and expulsion, while row 7 shows leave alone.
  toolkit::SetShown(expulsionSprite, myGuild && !mySelf);
}

const engine::MessageTable& GuildMemberInfo::Messages() const {
  static const engine::MessageTable table({{"Visit", &GuildMemberInfo::Visit}}, Component::Messages());
  return table;
}
