/*
 * Runs the player's request to delete the account: it opens the question, sends the device id to
 * the server and reacts to the reply. Buttons reach the methods by name through the table in
 * Messages. ApplyDeleteAccount holds connectingServer while a request is out, and the reply
 * handlers choose between the result dialog and the failure text. applySuccess links the last two
 * steps, because SmallDialogOK goes back to the title only after an accepted request.
 */
#include "playerdata/DeleteAccountController.h"

#include "engine/Application.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/SceneManager2.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/qm/JsonBase.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using JsonOperation = Quillmarsh::Json::JsonOperation;

}  // namespace

// A window that is not set is skipped, so callers need no check of their own. An empty title is
// still written and so clears the previous one.
void DeleteAccountController::SetTexts(const engine::Ref<MessageWindow>& target, const std::string& title,
                                       const std::string& body) {
  if (!target) return;
  if (target->titleLabel) target->titleLabel->SetText(title);
  target->SetText(body);
}

void DeleteAccountController::Open(int32_t status) {
  if (status <= 0 || !window) return;
  // Status 1 gets both a title and a body. Status 2 blanks the title, so nothing set there earlier
  // stays above its body text.
  if (status == 1) SetTexts(window, LocalizedText("717"), LocalizedText("714"));
  if (status == 2) SetTexts(window, "", LocalizedText("716"));
  window->Open();
}

void DeleteAccountController::AskReallyDeleteAccount() {
  SetTexts(applyChekWindow, LocalizedText("710"), LocalizedText("712"));
  if (applyChekWindow) applyChekWindow->Open();
}

void DeleteAccountController::ApplyDeleteAccount() {
  // A second tap while a request is out is dropped, so only one application is sent at a time.
  if (connectingServer) return;
  connectingServer = true;
  engine::Ref<DeleteAccountController> self(this);
  auto request = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::ApplyDeleteAccount(),
      [self](JsonOperation& jo) {
        // The component may be gone when the reply comes, for instance after a scene change, so
        // each handler tests self first.
        if (self) self->ApplyDeleteAccountSuccess(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->ApplyDeleteAccountFailure(jo);
      },
      [self](JsonOperation&) {
        // Once the request has started, this handler is the one that releases connectingServer;
        // the success and failure handlers leave it alone.
        if (self) self->connectingServer = false;
      },
      {Quillmarsh::Json::Post::DeviceID, Global::deviceId});
  // Without a request none of the handlers can run, so the flag has to be released here or later
  // taps would be ignored.
  if (!request) {
    connectingServer = false;
    OpenApplyFailDialog();
    return;
  }
  request->Start();
}

void DeleteAccountController::ApplyDeleteAccountSuccess(JsonOperation& jo) {
  // The server accepted the application only with a complete reply that names no error; anything
  // else (a maintenance notice, an object without members) leaves the account as it is.
  const auto reply = jo.GetJson<QM::Json::JsonBase>();
  if (!reply || !reply->eof || !reply->error.empty()) {
    // The server's error text is cut to 200 characters for the log; a missing reply or an empty
    // error adds nothing.
    Debug::LogWarning("DeleteAccountController: the server did not accept the deletion" +
                      (reply && !reply->error.empty() ? ": " + reply->error.substr(0, 200) : std::string()));
    OpenApplyFailDialog();
    return;
  }
  if (applyChekWindow) applyChekWindow->Close();
  if (smallDialog) {
    smallDialog->SetText(LocalizedText("713"));
    smallDialog->Open();
  }
  applySuccess = true;
  SaveData::SetAccountDeleteStatus(1);
  // The four flags are changed in the record first, so the single Save at the end covers them
  // together.
  if (SaveData* saveData = SaveData::instance.get()) {
    saveData->data.notificationFlag = false;
    saveData->data.babyNotificationFlag = false;
    saveData->data.pushNotificationFlag = false;
    saveData->data.trainingNotificationFlag = false;
    saveData->Save();
  }
}

void DeleteAccountController::ApplyDeleteAccountFailure(JsonOperation&) { OpenApplyFailDialog(); }

// Until the server has accepted, applySuccess is false and this does nothing.
void DeleteAccountController::SmallDialogOK() {
  if (applySuccess) SceneManager2::Load("Title");
}

void DeleteAccountController::OpenApplyFailDialog() { SetTexts(window, "", LocalizedText("719")); }

void DeleteAccountController::OpenApplySuccessDialog() { SetTexts(window, "", LocalizedText("713")); }

void DeleteAccountController::ApplicationQuit() { engine::Application::Quit(); }

// The table is built on the first call and then shared. The strings are the names the methods are
// called by, so renaming a method must not change its string.
const engine::MessageTable& DeleteAccountController::Messages() const {
  static const engine::MessageTable table({{"Open", &DeleteAccountController::Open},
                                           {"AskReallyDeleteAccount", &DeleteAccountController::AskReallyDeleteAccount},
                                           {"ApplyDeleteAccount", &DeleteAccountController::ApplyDeleteAccount},
                                           {"SmallDialogOK", &DeleteAccountController::SmallDialogOK},
                                           {"ApplicationQuit", &DeleteAccountController::ApplicationQuit}},
                                          Component::Messages());
  return table;
}
