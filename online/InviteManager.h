#pragma once
// Invitations on the player's side: a window where the code of the player who invited this one
// is entered (once a code is accepted the entry is gone for good), and a window with the
// invitation ladder, how many players this one has invited and what each step gives.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "online/InviteRewardIndex.h"
#include "shell/MessageWindow.h"
#include "toolkit/json/JsonOperation.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class InviteManager : public engine::Component {
 public:
  struct RewardList {
    int32_t id = 0;
    int32_t invite_needed_num = 0;
    int32_t present_cat_id = 0;
    int32_t present_id = 0;
    int32_t present_volume = 0;
    std::string description;
    std::string description_en;
  };
  struct LoadRewardList {
    int32_t invite_num = 0;
    std::optional<std::vector<std::optional<RewardList>>> reward_list;
  };
  struct ErrorCode {
    std::optional<int32_t> error_code;  // 1 to 4 refuse the code; any other value accepts it
  };

  static constexpr float BackgroundHeightOriginal = 620;
  static constexpr float BackgroundHeight = 540;
  static constexpr float MessageWindowPosYOriginal = 0;
  static constexpr float MessageWindowPosY = -40;
  static constexpr float CloseTime = 2.0f;
  static constexpr float IndexOffsetY = -80;

  std::shared_ptr<LoadRewardList> loadRewardList;
  std::vector<engine::Ref<InviteRewardIndex>> rewardList;
  int32_t maxInviteNum = 0;
  bool access = false;       // a code submission is pending
  bool inputOkFlag = false;  // a code was accepted and the window is closing
  float closeCount = 0;
  // The code window.
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<ui::Label> titleText;
  engine::Ref<ui::Label> defaultText;
  engine::Ref<ui::Input> input;
  engine::Ref<ui::Label> errorLabel;
  engine::Ref<engine::GameObject> inviteButton;
  engine::Ref<ui::Sprite> backGround;
  engine::Ref<engine::GameObject> offsetPosY;
  // The ladder window.
  engine::Ref<MessageWindow> inviteRewardWindow;
  engine::Ref<InviteRewardIndex> rewardIndexBase;
  engine::Ref<engine::GameObject> draggablePanel;
  engine::Ref<ui::Sprite> inviteMeter;
  engine::Ref<ui::Label> inviteNumLabel;
  engine::Ref<ui::Label> inviteDescriptionLabel;

  void OpenInviteCodeWindow();
  void SubmitInviteOkButton();
  void OpenRewardWindow();
  void SubmitInviteCode(const std::string& inviteCode);

  void LoadInviteRewardList();
  void CreateRewardList();
  void SetRewardList();
  // The reply to a submitted code: the text it shows, and whether the code was accepted.
  void SubmitInviteCodeSuccess(Quillmarsh::Json::JsonOperation& jo);
  void SubmitInviteCodeFailure();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;
};

HAMSTER_RECORD(InviteManager::RewardList, id, invite_needed_num, present_cat_id, present_id, present_volume,
               description, description_en)
HAMSTER_RECORD(InviteManager::LoadRewardList, invite_num, reward_list)
HAMSTER_RECORD(InviteManager::ErrorCode, error_code)
