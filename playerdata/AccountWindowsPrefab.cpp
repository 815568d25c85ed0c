// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// DeleteAccountController: window, applyChekWindow, smallDialog. DeviceChangeCode:
// uiInputChangeCode, uiInputInvitationCode, changeWindow, codeWindow, errorWindow,
// changeCodeLabel, invitationCodeLabel, expirationDateLabel, errorLabel, changeDesLabelList,
// invitaionDesLabelList, exampleChangeLabel, exampleInvitationLabel, expirationDateDesLabel.

#include "playerdata/AccountWindowsPrefab.h"

#include <string>

#include "playerdata/DeleteAccountController.h"
#include "playerdata/DeviceChangeCode.h"
#include "shell/MessageWindow.h"
#include "shell/ScenePrefab.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace playerdata {
namespace {

using engine::GameObject;

constexpr int kWindowDepth = 40;
// The windows that open over the transfer window: the code, an error, the deletion's steps.
constexpr int kOverWindowDepth = 50;
// The windows' buttons: captioned, 80 high, drawn just above their window.
constexpr engine::Vector2 kButtonSize{220, 80};
constexpr engine::Vector2 kWideButtonSize{300, 80};

// The depth a window's parts are drawn above: the window's own.
int PartDepth(GameObject* window) {
  const auto* sprite = window->GetComponent<ui::Sprite>();
  return sprite != nullptr ? sprite->depth() : kWindowDepth;
}

shell::ButtonStyle ButtonStyleOn(GameObject* window) { return {"button_base", PartDepth(window) + 1}; }

void OnClick(GameObject* button, GameObject* target, const char* method) {
  button->GetComponent<ui::Button>()->onClick.Add(target, method);
}

// A text on a window, above its panel, wrapping within `width`.
ui::Label* Label(GameObject* parent, const char* name, const char* key, engine::Vector3 at, int width = 520) {
  return shell::MakeWrappingLabel(name, parent, at, key, width, PartDepth(parent) + 2);
}

// A field above its window, so that a tap on it selects it for typing.
ui::Input* Input(GameObject* parent, const char* name, engine::Vector3 at) {
  GameObject* field = shell::MakeCaptionButton(name, parent, at, {400, 64});
  field->GetComponent<ui::Sprite>()->SetSpriteName("input_frame");
  field->GetComponent<ui::Sprite>()->SetDepth(PartDepth(parent) + 1);
  auto* input = field->AddComponent<ui::Input>();
  input->label = Label(field, "Value", "", {0, 0, 0}, 380);
  input->characterLimit = 9;
  return input;
}

}  // namespace

AccountWindows BuildAccountWindows(GameObject* root, GameObject* takeoverButton) {
  AccountWindows built;
  GameObject* holder = GameObject::Create("DeviceChangeCode", root);
  auto* transfer = holder->AddComponent<DeviceChangeCode>();
  built.transfer = transfer;

  // The transfer window, top to bottom: the heading, the transfer code's explanation, example and
  // field, the invitation code's, then the transfer and issue buttons, deletion and close.
  MessageWindow* change = shell::MakeDialogPopup("ChangeWindow", root, {}, "window_message", {600, 1000}, kWindowDepth);
  GameObject* changeObject = change->gameObject();
  change->titleLabel->SetText("");
  Label(changeObject, "Heading", "Title_Takeover", {0, 440, 0})->SetFontSize(30);
  transfer->changeDesLabelList.emplace_back(Label(changeObject, "ChangeExplanation", "", {0, 360, 0}));
  transfer->exampleChangeLabel = Label(changeObject, "ChangeExample", "", {0, 290, 0});
  transfer->uiInputChangeCode = Input(changeObject, "ChangeCodeInput", {0, 235, 0});
  transfer->invitaionDesLabelList.emplace_back(Label(changeObject, "InvitationExplanation", "", {0, 135, 0}));
  transfer->exampleInvitationLabel = Label(changeObject, "InvitationExample", "", {0, 55, 0});
  transfer->uiInputInvitationCode = Input(changeObject, "InvitationCodeInput", {0, 0, 0});
  OnClick(shell::MakeCaptionButton("Execute", changeObject, {0, -110, 0}, kWideButtonSize, "Account_Execute",
                                   ButtonStyleOn(changeObject)),
          holder, "DeviceExecuteDeviceChange");
  OnClick(shell::MakeCaptionButton("Issue", changeObject, {0, -210, 0}, kWideButtonSize, "Account_Issue",
                                   ButtonStyleOn(changeObject)),
          holder, "DeviceLoadChangeCode");
  transfer->changeWindow = change;

  MessageWindow* code = shell::MakeDialogPopup("CodeWindow", root, {}, "window_message", {600, 700}, kOverWindowDepth);
  GameObject* codeObject = code->gameObject();
  Label(codeObject, "ChangeCodeHeading", "Account_ChangeCode", {0, 220, 0});
  transfer->changeCodeLabel = Label(codeObject, "ChangeCode", "", {0, 160, 0});
  Label(codeObject, "InvitationCodeHeading", "Account_InvitationCode", {0, 80, 0});
  transfer->invitationCodeLabel = Label(codeObject, "InvitationCode", "", {0, 20, 0});
  transfer->expirationDateDesLabel = Label(codeObject, "ExpiryExplanation", "", {0, -60, 0});
  transfer->expirationDateLabel = Label(codeObject, "Expiry", "", {0, -120, 0});
  transfer->codeWindow = code;

  MessageWindow* error =
      shell::MakeDialogPopup("ErrorWindow", root, {}, "window_message", {560, 400}, kOverWindowDepth);
  transfer->errorLabel = error->textMesh;
  transfer->errorWindow = error;

  // Deletion: the state window the title opens, the confirmation and the result dialog. The
  // controller sits on an object of its own that stays active, so that the windows' buttons and
  // the title reach it while every window is closed.
  GameObject* deletionHolder = GameObject::Create("DeleteAccountController", root);
  auto* deletion = deletionHolder->AddComponent<DeleteAccountController>();
  MessageWindow* state =
      shell::MakeDialogPopup("DeleteAccountWindow", root, {}, "window_message", {600, 600}, kOverWindowDepth);
  OnClick(shell::MakeCaptionButton("Quit", state->gameObject(), {-130, -240, 0}, kButtonSize, "Title_Quit",
                                   ButtonStyleOn(state->gameObject())),
          deletionHolder, "ApplicationQuit");
  deletion->window = state;
  MessageWindow* ask =
      shell::MakeDialogPopup("DeleteAccountCheckWindow", root, {}, "window_message", {600, 600}, kOverWindowDepth);
  OnClick(shell::MakeCaptionButton("Yes", ask->gameObject(), {-130, -240, 0}, kButtonSize, "Account_Delete",
                                   ButtonStyleOn(ask->gameObject())),
          deletionHolder, "ApplyDeleteAccount");
  deletion->applyChekWindow = ask;
  MessageWindow* dialog =
      shell::MakeDialogPopup("DeleteAccountDialog", root, {}, "window_message", {520, 360}, kOverWindowDepth);
  OnClick(shell::MakeCaptionButton("OK", dialog->gameObject(), {-130, -120, 0}, kButtonSize, "Title_Yes",
                                   ButtonStyleOn(dialog->gameObject())),
          deletionHolder, "SmallDialogOK");
  deletion->smallDialog = dialog;
  OnClick(shell::MakeCaptionButton("DeleteAccount", changeObject, {-120, -440, 0}, kButtonSize, "Account_Delete",
                                   ButtonStyleOn(changeObject)),
          deletionHolder, "AskReallyDeleteAccount");
  built.deletion = deletion;

  if (takeoverButton != nullptr) OnClick(takeoverButton, holder, "OpenChangeWindow");
  return built;
}

}  // namespace playerdata
