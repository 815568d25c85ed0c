/*
 * Loads the invitation ladder when the component starts, copies a template row for each step, and
 * repaints rows, meter and count from the loaded reply whenever the ladder window opens. Code
 * entry runs apart from that: opening resets the window, submitting holds `access` until a reply
 * arrives, and an accepting reply sets the saved flag and leaves the delayed closing to Update.
 * The saved flag then keeps the entry button hidden and the window from opening again. Network
 * callbacks hold a Ref to the component and test it, because a reply can come after the component
 * is gone.
 */
#include "online/InviteManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "playerdata/SaveData.h"
#include "services/ContactManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondWindow.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using Quillmarsh::Json::JsonManager;
using Quillmarsh::Json::JsonOperation;
using Quillmarsh::Json::Post;
using Quillmarsh::Json::URL;
using Localize = LocalizationCustom::LocalizeType;

// Without a live save the code counts as not yet entered.
bool InviteCodeFlag() {
  const SaveData::Data* data = SaveData::LiveData();
  return data != nullptr && data->inviteCodeFlag;
}

}  // namespace

void InviteManager::Start() { LoadInviteRewardList(); }

// When the load fails or the reply does not read, rewardList stays empty, and OpenRewardWindow
// then does nothing.
void InviteManager::LoadInviteRewardList() {
  engine::Ref<InviteManager> self(this);
  auto op = JsonManager::Create(
      URL::LoadInviteRewardList(),
      [self](JsonOperation& jo) {
        auto ladder = jo.GetJson<LoadRewardList>();
        if (!ladder) {
          Debug::LogWarning("InviteManager: the invitation ladder does not read");
          return;
        }
        if (!self) return;
        self->loadRewardList = ladder;
        if (ladder->reward_list) self->CreateRewardList();
      },
      [](JsonOperation&) {}, nullptr, {Post::DeviceID, Global::deviceId});
  if (op) op->Start();
}

// Meant to run once per component, since it appends to rewardList without clearing it. The rows
// are added in the order of the reply, which SetRewardList relies on.
void InviteManager::CreateRewardList() {
  if (!loadRewardList || !loadRewardList->reward_list || loadRewardList->reward_list->empty()) return;
  InviteRewardIndex* base = rewardIndexBase.get();
  if (base == nullptr) return;
  engine::GameObject* source = base->gameObject();
  engine::GameObject* parent = draggablePanel ? draggablePanel.get() : source->parent();
  const engine::Vector3 at = source->transform().localPosition();
  const auto& rows = *loadRewardList->reward_list;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(*source, parent);
    copy->transform().SetLocalScale(source->transform().localScale());
    // The slot comes from the index in the reply, so a null entry leaves its slot empty. With the
    // template at y 140 and IndexOffsetY -80, entry 0 stands at 140, entry 1 at 60 and entry 2 at
    // -20.
    copy->transform().SetLocalPosition({at.x, at.y + IndexOffsetY * static_cast<float>(i), at.z});
    copy->SetActive(true);
    rewardList.emplace_back(copy->GetComponent<InviteRewardIndex>());
    // The highest requirement, in whatever order the steps come; it is the full mark of the meter
    // and the second number of the count.
    maxInviteNum = std::max(maxInviteNum, rows[i]->invite_needed_num);
  }
  // The template is hidden once it has been copied. The copies were switched on one by one, so
  // they do not depend on its state.
  source->SetActive(false);
  SetRewardList();
}

void InviteManager::SetRewardList() {
  if (!loadRewardList || !loadRewardList->reward_list) return;
  const int32_t invited = loadRewardList->invite_num;
  const bool jp = LocalizationCustom::Japanese(Localize::Normal);
  // Counts only the real steps, because CreateRewardList made no row for a null entry. For a reply
  // of A, null, B, row 0 shows A and row 1 shows B; indexing rows by reply position would shift B
  // off its row.
  size_t next = 0;
  for (const std::optional<RewardList>& row : *loadRewardList->reward_list) {
    if (!row) continue;
    if (next >= rewardList.size()) break;
    InviteRewardIndex* index = rewardList[next++].get();
    if (index == nullptr) continue;
    if (index->itemNameLabel) index->itemNameLabel->SetText(jp ? row->description : row->description_en);
    if (ui::Label* count = index->getCountLabel.get()) {
      count->SetText(std::to_string(row->present_volume));
      // A single item shows no number; the amount appears from 2 upwards.
      count->gameObject()->SetActive(row->present_volume > 1);
    }
    if (index->getRankLabel) {
      index->getRankLabel->SetText(LocalizationCustom::Get("265", Localize::Normal) +
                                   std::to_string(row->invite_needed_num));
    }
    if (ui::Sprite* icon = index->icon.get()) {
      BuyDiamondWindow::SetSpriteName(*icon, static_cast<BuyDiamondWindow::Category>(row->present_cat_id),
                                      row->present_id, invited < row->invite_needed_num);
    }
    // Reaching the number exactly is enough: 5 invited marks a step that needs 5.
    if (index->clearLabel) index->clearLabel->gameObject()->SetActive(invited >= row->invite_needed_num);
  }
  // A ladder whose steps all need no invitation has nothing to fill.
  if (inviteMeter) {
    // With 5 invited and a highest step of 20 the meter is filled to 0.25.
    inviteMeter->SetFillAmount(maxInviteNum > 0 ? static_cast<float>(invited) / static_cast<float>(maxInviteNum)
                                                : 0.0f);
  }
  if (inviteNumLabel) inviteNumLabel->SetText(std::to_string(invited) + " / " + std::to_string(maxInviteNum));
  if (inviteDescriptionLabel) inviteDescriptionLabel->SetText(LocalizationCustom::Get("266", Localize::Normal));
}

// Stays shut until the ladder has loaded and its rows exist. It makes no new request, so the
// numbers are those of the last load.
void InviteManager::OpenRewardWindow() {
  if (!inviteRewardWindow || rewardList.empty()) return;
  inviteRewardWindow->Open();
  SetRewardList();
}

void InviteManager::OpenInviteCodeWindow() {
  if (InviteCodeFlag()) return;
  if (titleText) titleText->SetText(LocalizationCustom::Get("263", Localize::Normal));
  if (defaultText) defaultText->SetText(LocalizationCustom::Get("264", Localize::Normal));
  // Emptying the entry also makes SubmitInviteOkButton ignore a tap until something is typed.
  if (input) input->SetValue("");
  if (errorLabel) errorLabel->gameObject()->SetActive(false);
  inputOkFlag = false;
  if (messageWindow) messageWindow->Open();
}

void InviteManager::SubmitInviteOkButton() {
  if (input && !input->value().empty()) SubmitInviteCode(input->value());
}

// One submission at a time: `access` goes up before the request is made and comes down in either
// callback.
void InviteManager::SubmitInviteCode(const std::string& inviteCode) {
  if (access) return;
  access = true;
  engine::Ref<InviteManager> self(this);
  auto op = JsonManager::Create(
      URL::SubmitInviteCode(),
      [self](JsonOperation& jo) {
        if (self) self->SubmitInviteCodeSuccess(jo);
      },
      [self](JsonOperation&) {
        if (self) self->SubmitInviteCodeFailure();
      },
      nullptr, {Post::DeviceID, Global::deviceId, Post::InviteCode, inviteCode});
  // An operation that is missing or has no manager is not started, so no callback would lower
  // `access`; left raised, it would block every later submission.
  if (!op || op->manager() == nullptr) {
    access = false;
    return;
  }
  op->Start();
}

void InviteManager::SubmitInviteCodeFailure() { access = false; }

void InviteManager::SubmitInviteCodeSuccess(JsonOperation& jo) {
  // Lowered before the reply is read, so that even an unreadable one leaves the player able to try
  // again.
  access = false;
  auto reply = jo.GetJson<ErrorCode>();
  // A reply that names no outcome accepts nothing.
  if (!reply || !reply->error_code) {
    Debug::LogWarning("InviteManager: the reply to the invitation code holds no error_code");
    return;
  }
  if (errorLabel) errorLabel->gameObject()->SetActive(true);
  const int32_t code = *reply->error_code;
  // Codes 2 and 4 share one text. A code outside 1 to 4, such as 0, gets "262", the text of an
  // accepted code.
  const char* text = code == 1 ? "259" : (code == 2 || code == 4) ? "260" : code == 3 ? "261" : "262";
  if (errorLabel) errorLabel->SetText(LocalizationCustom::Get(text, Localize::Normal));
  // A refused code leaves the window open with its reason showing, ready for another try.
  if (code >= 1 && code <= 4) return;
  if (SaveData* save = SaveData::instance.get()) {
    // Saved at once, since InviteCodeFlag reads this value to decide whether the entry is still
    // offered.
    save->data.inviteCodeFlag = true;
    save->Save();
  }
  // Switched on for the closing delay; Update switches it off again when the time is up.
  MainManager::DisplayFillter(true);
  // A count left over from before would shorten the delay.
  closeCount = 0;
  inputOkFlag = true;
}

void InviteManager::Update() {
  if (engine::GameObject* button = inviteButton.get()) {
    button->SetActive(ContactManager::ContactFlag && !ContactManager::MAIL_ADRESS.empty() && !InviteCodeFlag());
    // Takes the parents into account: the button also counts as not shown while an object above it
    // is inactive. The window is then 540 high with its content at -40, otherwise 620 high with
    // its content at 0.
    const bool shown = button->activeInHierarchy();
    if (ui::Sprite* background = backGround.get()) {
      background->SetDimensions(background->width(),
                                static_cast<int>(shown ? BackgroundHeightOriginal : BackgroundHeight));
    }
    if (engine::GameObject* offset = offsetPosY.get()) {
      engine::Vector3 p = offset->transform().localPosition();
      p.y = shown ? MessageWindowPosYOriginal : MessageWindowPosY;
      offset->transform().SetLocalPosition(p);
    }
  }
  if (!inputOkFlag) return;
  // Tested before this frame's time is added. With frames of 0.5 seconds the count reaches 2.0 at
  // the end of the fourth Update, and the fifth closes the window.
  if (closeCount >= CloseTime) {
    MainManager::DisplayFillter(false);
    if (messageWindow) messageWindow->Close();
    inputOkFlag = false;
  }
  closeCount += engine::Time::deltaTime();
}

// These strings are the names the buttons built by PlaceInviteWindows send, so renaming one means
// changing both places. Other names are looked up in the Component table.
const engine::MessageTable& InviteManager::Messages() const {
  static const engine::MessageTable table({{"OpenInviteCodeWindow", &InviteManager::OpenInviteCodeWindow},
                                           {"SubmitInviteOkButton", &InviteManager::SubmitInviteOkButton},
                                           {"OpenRewardWindow", &InviteManager::OpenRewardWindow}},
                                          Component::Messages());
  return table;
}
