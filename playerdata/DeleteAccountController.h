#pragma once
// Applying for the deletion of the account on the server, and the state of a pending deletion.
// Applying takes two confirmations; once the server accepts, the device stores deletion status 1
// (SaveData::AccountDeleteStatus), switches the breeding and comeback reminders off and from then
// on the title shows the deletion state instead of entering the game. The public operations are
// bound to the buttons of the windows.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "toolkit/json/JsonOperation.h"

class DeleteAccountController : public engine::Component {
 public:
  engine::Ref<MessageWindow> window;           // the deletion window
  engine::Ref<MessageWindow> applyChekWindow;  // asks the player once more
  engine::Ref<MessageWindow> smallDialog;      // the result
  bool connectingServer = false;
  bool applySuccess = false;

  // 0 or below shows nothing; 1 and 2 have their own texts; other states keep the scene's texts.
  void Open(int32_t status);
  void AskReallyDeleteAccount();
  void ApplyDeleteAccount();
  void SmallDialogOK();
  void OpenApplyFailDialog();
  void OpenApplySuccessDialog();
  void ApplicationQuit();

  void ApplyDeleteAccountSuccess(Quillmarsh::Json::JsonOperation& jo);
  void ApplyDeleteAccountFailure(Quillmarsh::Json::JsonOperation& jo);

  const engine::MessageTable& Messages() const override;

 private:
  static void SetTexts(const engine::Ref<MessageWindow>& target, const std::string& title, const std::string& body);
};
