#pragma once
// Moving the account to another device. On the old device the player asks for a change code: the
// status is uploaded first, then the server issues the code, shown with the player's invitation
// code and the code's expiry. On the new device the player types both codes; once the server
// accepts them the server's account is downloaded over the local one and the title comes back.
// The public operations are bound to the buttons of the component's windows.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "shell/MessageWindow.h"
#include "toolkit/json/JsonOperation.h"
#include "ui/Input.h"
#include "ui/Label.h"

class DeviceChangeCode : public engine::Component {
 public:
  struct ChangeCode {
    std::string newDeviceChangeCode;
    std::string expirationDatetime;
    bool eof = false;
  };
  struct IsComplete {
    bool isComplete = false;
    int32_t errorCode = 0;
    bool eof = false;
  };

  engine::Ref<ui::Input> uiInputChangeCode;
  engine::Ref<ui::Input> uiInputInvitationCode;
  engine::Ref<MessageWindow> changeWindow;
  engine::Ref<MessageWindow> codeWindow;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<ui::Label> changeCodeLabel;
  engine::Ref<ui::Label> invitationCodeLabel;
  engine::Ref<ui::Label> expirationDateLabel;
  engine::Ref<ui::Label> errorLabel;
  std::vector<engine::Ref<ui::Label>> changeDesLabelList;
  std::vector<engine::Ref<ui::Label>> invitaionDesLabelList;
  engine::Ref<ui::Label> exampleChangeLabel;
  engine::Ref<ui::Label> exampleInvitationLabel;
  engine::Ref<ui::Label> expirationDateDesLabel;
  bool load = false;     // a change-code request chain is running
  bool execute = false;  // a transfer request is running

  void Init();
  void OpenChangeWindow();
  void OpenCodeWindow();
  // On the old device: upload the status, then ask for a change code.
  void DeviceLoadChangeCode();
  // On the new device: take over the account the two typed codes name.
  void DeviceExecuteDeviceChange();

  void SaveUserStatusSuccess(Quillmarsh::Json::JsonOperation& jo);
  void SaveUserStatusFailure(Quillmarsh::Json::JsonOperation& jo);
  void DeviceLoadChangeCodeSuccess(Quillmarsh::Json::JsonOperation& jo);
  void DeviceLoadChangeCodeFailure(Quillmarsh::Json::JsonOperation& jo);
  void DeviceExecuteDeviceChangeSuccess(Quillmarsh::Json::JsonOperation& jo);
  void DeviceExecuteDeviceChangeFailure(Quillmarsh::Json::JsonOperation& jo);

  const engine::MessageTable& Messages() const override;

 private:
  void ShowError(const std::string& key);
};

HAMSTER_RECORD(DeviceChangeCode::ChangeCode, newDeviceChangeCode, expirationDatetime, eof)
HAMSTER_RECORD(DeviceChangeCode::IsComplete, isComplete, errorCode, eof)
