/*
 * Copies the row's plain fields to its labels in every update and passes its buttons on to the
 * guild manager with the row's id, so whoever fills a row sets only the fields.
 */
#include "online/GuildInfo.h"

#include "online/GuildManager.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/objects/OptionalSlots.h"

std::string GuildInfo::RankText(int32_t rank) {
  return rank > 0 ? std::to_string(rank) + LocalizationCustom::Get("145", LocalizationCustom::LocalizeType::Normal)
                  : std::string();
}

void GuildInfo::GuildInj() {
  // A row that was given no manager ignores the tap.
  if (guildManager) guildManager->GuildInj(std::to_string(id));
}

void GuildInfo::GuildMList() {
  if (guildManager) guildManager->GuildMemberList(std::to_string(id));
}

// Text written straight to one of these labels is replaced at the next update; change the field
// instead.
void GuildInfo::Update() {
  toolkit::SetLabelText(rankLabel, RankText(rank));
  toolkit::SetLabelText(nameLabel, name);
  toolkit::SetLabelText(expLabel, std::to_string(exp));
  toolkit::SetLabelText(pointLabel, std::to_string(point));
  toolkit::SetLabelText(membersLabel, std::to_string(members));
  toolkit::SetLabelText(nadeNeededLabel, std::to_string(nadeNeeded));
  toolkit::SetLabelText(insertDatetimeLabel, insertDatetime);
}

const engine::MessageTable& GuildInfo::Messages() const {
  // The component's own messages are passed along, so the row still answers those beside its two
  // buttons.
  static const engine::MessageTable table({{"GuildInj", &GuildInfo::GuildInj}, {"GuildMList", &GuildInfo::GuildMList}},
                                          Component::Messages());
  return table;
}
