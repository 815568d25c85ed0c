/*
 * Builds the invitation windows and their buttons in code and stores the parts that InviteManager
 * changes later in its Ref fields. The component is created first, because both builders write
 * into it and the OK button needs its object as target. Panel depths, the settings buttons and the
 * share button come after the windows, since they use the finished window or component. Buttons
 * reach their targets by message name, so the names used for InviteManager must stay in its
 * Messages table.
 */
#include "online/InvitePrefab.h"

#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "shell/Setting.h"
#include "online/InviteManager.h"
#include "services/share/ShareButtonPrefab.h"
#include "ui/DragScrollView.h"
#include "ui/Input.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace online {
namespace {

// Above the settings window, whose buttons open them.
constexpr int kWindowDepth = 60;

// The title, texts, entry and OK button hang on "Offset", so InviteManager::Update can move them
// together. The close button hangs on the frame and keeps its place.
void BuildCodeWindow(InviteManager& invite, engine::GameObject* root) {
  engine::GameObject* self = invite.gameObject();
  // The height matches InviteManager::BackgroundHeightOriginal, the size Update gives the
  // background while the entry button is shown.
  MessageWindow* window = shell::MakePopup("InviteCodeWindow", root, {0, 0, -7}, "window_invite", 420, 620);
  invite.messageWindow = window;
  engine::GameObject* frame = shell::Panel(*window);
  // Looked up before any other sprite is added below the frame; later the search could return the
  // entry frame or a button picture instead of the background.
  invite.backGround = frame->GetComponentInChildren<ui::Sprite>(true);
  invite.offsetPosY = shell::Place("Offset", frame, {});
  engine::GameObject* offset = invite.offsetPosY.get();
  invite.titleText = shell::MakeLabel("Title", offset, {0, 240, -1}, 26);
  invite.defaultText = shell::MakeLabel("Text", offset, {0, 150, -1}, 18);
  ui::Label* entryLabel = shell::MakeLabel("Entry", offset, {0, 40, -1}, 28);
  shell::MakeSprite("EntryFrame", offset, {0, 40, 0}, "input_frame", 300, 70);
  // As large as the frame picture at the same spot, so a tap anywhere in the frame reaches the
  // entry, even while the text is short or empty.
  entryLabel->gameObject()->AddComponent<engine::BoxCollider>()->size = {300, 70, 0};
  auto* input = entryLabel->gameObject()->AddComponent<ui::Input>();
  input->label = entryLabel;
  input->characterLimit = 16;
  invite.input = input;
  invite.errorLabel = shell::MakeLabel("Error", offset, {0, -50, -1}, 20);
  // Hidden until a reply with an outcome arrives; SubmitInviteCodeSuccess shows it and sets its
  // text.
  invite.errorLabel->gameObject()->SetActive(false);
  shell::MakeTapButton("OkButton", offset, {0, -150, -1}, "button_ok", 180, 64, self, "SubmitInviteOkButton");
  shell::MakeTapButton("CloseButton", frame, {180, 280, -1}, "button_close", 56, 56, window->gameObject(), "Close");
}

void BuildLadderWindow(InviteManager& invite, engine::GameObject* root) {
  MessageWindow* window = shell::MakePopup("InviteRewardWindow", root, {0, 0, -7}, "window_invite_reward", 440, 700);
  invite.inviteRewardWindow = window;
  engine::GameObject* frame = shell::Panel(*window);
  invite.inviteDescriptionLabel = shell::MakeLabel("Description", frame, {0, 300, -1}, 18);
  ui::Sprite* meter = shell::MakeSprite("Meter", frame, {0, 240, -1}, "invite_meter", 360, 24);
  invite.inviteMeter = meter;
  invite.inviteNumLabel = shell::MakeLabel("Count", frame, {0, 205, -1}, 20);
  engine::GameObject* list = shell::Place("List", frame, {0, 0, -1});
  auto* clip = list->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  // Centred on y -20 and 400 high, the view runs from 180 down to -220. Rows 72 high and 80 apart,
  // starting at 140, fit five times: the fifth stands at -180 and ends at -216.
  clip->baseClipRegion = {{0, -20}, {400, 400}};
  list->AddComponent<ui::ScrollView>()->movement = ui::ScrollView::Movement::Vertical;
  invite.draggablePanel = list;
  // The template that CreateRewardList copies with its children, so whatever all steps share is
  // set up here. Its y of 140 is the place of the first step.
  engine::GameObject* row = shell::Place("RewardIndexBase", list, {0, 140, 0});
  shell::MakeSprite("Frame", row, {}, "reward_frame", 400, 72)->gameObject()->AddComponent<engine::BoxCollider>()->size =
      {400, 72, 0};
  row->AddComponent<ui::DragScrollView>();
  auto* index = row->AddComponent<InviteRewardIndex>();
  index->icon = shell::MakeSprite("Icon", row, {-150, 0, -1}, "", 60, 60);
  index->getCountLabel = shell::MakeLabel("Count", row, {-115, -22, -1}, 16);
  index->getRankLabel = shell::MakeLabel("Needed", row, {20, 16, -1}, 18);
  index->itemNameLabel = shell::MakeLabel("Name", row, {20, -16, -1}, 18);
  index->clearLabel = shell::MakeLabel("Clear", row, {150, 0, -1}, 20);
  // Written once for all copies; SetRewardList only switches this label on or off.
  index->clearLabel->SetText("CLEAR");
  index->clearLabel->gameObject()->SetActive(false);
  invite.rewardIndexBase = index;
  shell::MakeTapButton("CloseButton", frame, {190, 320, -1}, "button_close", 56, 56, window->gameObject(), "Close");
}

}  // namespace

InviteManager* PlaceInviteWindows(engine::GameObject* root, engine::GameObject* buttons) {
  auto* invite = shell::Place("InviteManager", root, {})->AddComponent<InviteManager>();
  BuildCodeWindow(*invite, root);
  BuildLadderWindow(*invite, root);
  for (MessageWindow* window : {invite->messageWindow.get(), invite->inviteRewardWindow.get()}) {
    // Each window's frame gets its own panel so that its depth can be set.
    shell::Panel(*window)->AddComponent<ui::Panel>()->SetDepth(kWindowDepth);
  }
  TouchMessage* entry = shell::PlaceSettingExtraButton(buttons, "InviteButton", -130, "249", invite->gameObject(),
                                                       "OpenInviteCodeWindow");
  // Kept so that Update can hide the entry once a code is accepted. The ladder button is not kept,
  // as InviteManager does not change it.
  invite->inviteButton = entry->gameObject();
  shell::PlaceSettingExtraButton(buttons, "InviteRewardButton", 0, "40", invite->gameObject(), "OpenRewardWindow");
  services::PlaceInviteShareButton(shell::Panel(*invite->messageWindow), {0, -235, -1});
  return invite;
}

}  // namespace online
