/*
 * Runs both halves of an account transfer as chains of server requests whose handlers are methods
 * of this component. Issuing a code goes from DeviceLoadChangeCode through the status upload and
 * SaveUserStatusSuccess to the code request, and ends in the code window or the error window.
 * Taking over an account is a single request, followed by a forced download when it succeeds. The
 * flags load and execute each keep one of these chains from running twice, so every path that ends
 * a chain has to clear its flag.
 */
#include "playerdata/DeviceChangeCode.h"

#include "engine/SceneManager.h"
#include "playerdata/SaveData.h"
#include "playerdata/Service.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using JsonOperation = Quillmarsh::Json::JsonOperation;

// Lets a window that is not set in the scene be skipped without a check at each call.
void Open(const engine::Ref<MessageWindow>& window) {
  if (window) window->Open();
}

}  // namespace

// Fills the fixed texts, and runs again each time the change window opens or a code is asked for.
void DeviceChangeCode::Init() {
  toolkit::SetLabelText(expirationDateDesLabel, LocalizedText("454"));
  for (const auto& label : changeDesLabelList) toolkit::SetLabelText(label, LocalizedText("455"));
  for (const auto& label : invitaionDesLabelList) toolkit::SetLabelText(label, LocalizedText("456"));
  // The digits are only samples of what a code looks like, put after the localized text; they are
  // never sent.
  toolkit::SetLabelText(exampleChangeLabel, LocalizedText("627") + "123456789");
  toolkit::SetLabelText(exampleInvitationLabel, LocalizedText("627") + "987654321");
}

void DeviceChangeCode::OpenChangeWindow() {
  Init();
  Open(changeWindow);
}

void DeviceChangeCode::OpenCodeWindow() { Open(codeWindow); }

void DeviceChangeCode::DeviceLoadChangeCode() {
  if (load) return;
  MainManager* manager = MainManager::instance.get();
  Init();
  engine::Ref<DeviceChangeCode> self(this);
  // When no upload goes out (no manager, or the first download still pending) neither handler
  // would ever run: the chain does not start, and a later tap can try again.
  load = true;
  // load is set before this call because a handler could run before SaveUserStatus returns;
  // setting it afterwards would undo that handler's release and block later taps.
  const bool sent = manager != nullptr && manager->SaveUserStatus(
                                              [self](JsonOperation& jo) {
                                                if (self) self->SaveUserStatusSuccess(jo);
                                              },
                                              [self](JsonOperation& jo) {
                                                if (self) self->SaveUserStatusFailure(jo);
                                              });
  if (!sent) {
    load = false;
    Debug::LogWarning("DeviceChangeCode: the status could not be uploaded; no change code is asked for");
    ShowError("457");
  }
}

// The manager gets the upload's reply first, since the handlers passed to SaveUserStatus belong to
// this component. Only then is the code requested, so it is issued for a status the server already
// has. load stays set across both requests.
void DeviceChangeCode::SaveUserStatusSuccess(JsonOperation& jo) {
  if (MainManager* manager = MainManager::instance.get()) manager->SaveUserStatusFinish(jo);
  engine::Ref<DeviceChangeCode> self(this);
  auto request = Service::DeviceLoadChangeCode(
      [self](JsonOperation& reply) {
        if (self) self->DeviceLoadChangeCodeSuccess(reply);
      },
      [self](JsonOperation& reply) {
        if (self) self->DeviceLoadChangeCodeFailure(reply);
      },
      nullptr, Global::deviceId);
  // No request means no handler will run, so the chain ends here.
  if (!request) load = false;
}

void DeviceChangeCode::SaveUserStatusFailure(JsonOperation&) {
  Debug::Log("セーブ失敗");
  // The chain ends here; the player may ask again.
  load = false;
}

void DeviceChangeCode::DeviceLoadChangeCodeSuccess(JsonOperation& jo) {
  std::shared_ptr<ChangeCode> code = jo.GetJson<ChangeCode>();
  // A reply lacking either the code or its expiry counts as a failure, so the code window never
  // opens half filled. The failure handler also clears load.
  if (!code || code->newDeviceChangeCode.empty() || code->expirationDatetime.empty()) {
    DeviceLoadChangeCodeFailure(jo);
    return;
  }
  Debug::Log("引き継ぎコード取得成功 = ");
  Debug::Log("有効期限 = " + code->expirationDatetime);
  toolkit::SetLabelText(changeCodeLabel, code->newDeviceChangeCode);
  // The invitation code comes from the local record, not from the reply. Without a record or a
  // registered id the label is emptied, so no older code stays on it.
  const SaveData::Data* record = SaveData::LiveData();
  toolkit::SetLabelText(invitationCodeLabel, record != nullptr ? record->resisteredId.value_or("") : "");
  toolkit::SetLabelText(expirationDateLabel, code->expirationDatetime);
  Open(codeWindow);
  load = false;
}

void DeviceChangeCode::DeviceLoadChangeCodeFailure(JsonOperation&) {
  Debug::Log("引き継ぎコード取得失敗");
  ShowError("457");
  load = false;
}

void DeviceChangeCode::DeviceExecuteDeviceChange() {
  // Both input fields must exist, and a tap during a running transfer is ignored.
  if (execute || !uiInputChangeCode || !uiInputInvitationCode) return;
  const std::string changeCode = uiInputChangeCode->value();
  const std::string invitationCode = uiInputInvitationCode->value();
  // Empty input returns before execute is set, so there is nothing to release.
  if (changeCode.empty() || invitationCode.empty()) return;
  execute = true;
  engine::Ref<DeviceChangeCode> self(this);
  // The invitation code goes before the change code here, the reverse of the order they are read
  // in. Both are strings, so the compiler would not notice a swap.
  auto request = Service::DeviceExecuteDeviceChange(
      [self](JsonOperation& jo) {
        if (self) self->DeviceExecuteDeviceChangeSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->DeviceExecuteDeviceChangeFailure(jo);
      },
      nullptr, Global::deviceId, invitationCode, changeCode);
  if (!request) execute = false;
}

void DeviceChangeCode::DeviceExecuteDeviceChangeSuccess(JsonOperation& jo) {
  // Cleared before the reply is judged, so that success and refusal both leave the button usable.
  execute = false;
  std::shared_ptr<IsComplete> result = jo.GetJson<IsComplete>();
  // Completion alone is not enough: a reply with isComplete true and errorCode 2 is still a
  // refusal and shows text 458.
  if (result && result->isComplete && result->errorCode <= 0) {
    Debug::Log("引継ぎ成功");
    // The forced download is asked for before the scene is reloaded. The reload happens only when
    // the title is the active scene; elsewhere the current scene stays.
    if (MainManager* manager = MainManager::instance.get()) manager->LoadDataForcing();
    if (engine::SceneManager::GetActiveScene().name == "Title") SceneManager2::Load("Title");
    return;
  }
  Debug::Log("引き継ぎ失敗");
  // A reply that does not read gets the general text.
  const int32_t errorCode = result ? result->errorCode : 0;
  // Code 4 selects text 725 and code 2 selects 458. Every other value, including the 0 used for an
  // unreadable reply, falls to 459.
  ShowError(errorCode == 4 ? "725" : errorCode == 2 ? "458" : "459");
}

// The typed codes stay in their fields, so a later tap can send them again.
void DeviceChangeCode::DeviceExecuteDeviceChangeFailure(JsonOperation&) {
  Debug::Log("引き継ぎ失敗");
  execute = false;
}

void DeviceChangeCode::ShowError(const std::string& key) {
  toolkit::SetLabelText(errorLabel, LocalizedText(key.c_str()));
  Open(errorWindow);
}

// Only the four operations started by buttons are listed; the reply handlers are called directly
// from the lambdas above.
const engine::MessageTable& DeviceChangeCode::Messages() const {
  static const engine::MessageTable table({{"OpenChangeWindow", &DeviceChangeCode::OpenChangeWindow},
                                           {"OpenCodeWindow", &DeviceChangeCode::OpenCodeWindow},
                                           {"DeviceLoadChangeCode", &DeviceChangeCode::DeviceLoadChangeCode},
                                           {"DeviceExecuteDeviceChange", &DeviceChangeCode::DeviceExecuteDeviceChange}},
                                          Component::Messages());
  return table;
}
