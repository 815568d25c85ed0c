#include "online/GuildInfo.h"

#include "online/GuildManager.h"
#include "shell/LocalizationCustom.h"

namespace {

void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::string GuildInfo::RankText(int32_t rank) {
  return rank > 0 ? std::to_string(rank) + LocalizationCustom::Get("145", LocalizationCustom::LocalizeType::Normal)
                  : std::string();
}

void GuildInfo::GuildInj() {
  if (guildManager) guildManager->GuildInj(std::to_string(id));
}

void GuildInfo::GuildMList() {
  if (guildManager) guildManager->GuildMemberList(std::to_string(id));
}

void GuildInfo::Update() {
  SetLabel(rankLabel, RankText(rank));
  SetLabel(nameLabel, name);
  SetLabel(expLabel, std::to_string(exp));
  SetLabel(pointLabel, std::to_string(point));
  SetLabel(membersLabel, std::to_string(members));
  SetLabel(nadeNeededLabel, std::to_string(nadeNeeded));
  SetLabel(insertDatetimeLabel, insertDatetime);
}

const engine::MessageTable& GuildInfo::Messages() const {
  static const engine::MessageTable table({{"GuildInj", &GuildInfo::GuildInj}, {"GuildMList", &GuildInfo::GuildMList}},
                                          Component::Messages());
  return table;
}
