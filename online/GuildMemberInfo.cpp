#include "online/GuildMemberInfo.h"

#include "cage/VisitManager.h"
#include "online/GuildInfo.h"
#include "playerdata/SaveData.h"

namespace {

void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const engine::Ref<ui::Sprite>& sprite, bool shown) {
  if (sprite) sprite->gameObject()->SetActive(shown);
}

}  // namespace

void GuildMemberInfo::Visit() {
  VisitManager::FriendName = name;
  if (visitManager) visitManager->SetVisitCage(id);
}

void GuildMemberInfo::Update() {
  const SaveData::Data* data = SaveData::LiveData();
  const int32_t userId = data != nullptr ? data->user_id : 0;
  mySelf = userId == id;
  myGuild = userId == masterId;
  SetLabel(rankLabel, GuildInfo::RankText(rank));
  SetLabel(levelLabel, std::to_string(level));
  SetLabel(nameLabel, name);
  SetLabel(plusPointLabel, std::to_string(plusPoint));
  SetLabel(pointLabel, std::to_string(point));
  SetLabel(insertDatetimeLabel, insertDatetime);
  Show(visitSprite, !mySelf);
  Show(leaveSprite, mySelf);
  Show(expulsionSprite, myGuild && !mySelf);
}

const engine::MessageTable& GuildMemberInfo::Messages() const {
  static const engine::MessageTable table({{"Visit", &GuildMemberInfo::Visit}}, Component::Messages());
  return table;
}
