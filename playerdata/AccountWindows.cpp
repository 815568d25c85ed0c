#include "playerdata/AccountWindows.h"

#include <string>

#include "playerdata/DeleteAccountController.h"
#include "playerdata/DeviceChangeCode.h"
#include "shell/MessageWindow.h"
#include "shell/SceneUi.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

constexpr int kWindowDepth = 40;

void OnClick(GameObject* button, GameObject* target, const char* method) {
  button->GetComponent<ui::Button>()->onClick.Add(target, method);
}

GameObject* Button(GameObject* parent, const char* name, engine::Vector3 at, const char* key) {
  GameObject* button = SceneUi::CreateButton(parent, name, at, {220, 80}, key);
  button->GetComponent<ui::Sprite>()->SetDepth(kWindowDepth + 1);
  return button;
}

ui::Label* Label(GameObject* parent, const char* name, const char* key, engine::Vector3 at) {
  return SceneUi::CreateLabel(parent, name, key, at)->GetComponent<ui::Label>();
}

// An inactive popup with a body text, a title and a close button.
MessageWindow* Window(GameObject* root, const char* name, engine::Vector2 size) {
  GameObject* object = SceneUi::CreateButton(root, name, {0, 0, 0}, size);
  object->GetComponent<ui::Sprite>()->SetDepth(kWindowDepth);
  auto* window = object->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->titleLabel = Label(object, "Title", "", {0, size.y / 2 - 60, 0});
  window->textMesh = Label(object, "Text", "", {0, size.y / 2 - 160, 0});
  OnClick(Button(object, "Close", {size.x / 2 - 130, -size.y / 2 + 60, 0}, "Title_Close"), object, "Close");
  object->SetActive(false);
  return window;
}

// A field above its window, so that a tap on it selects it for typing.
ui::Input* Input(GameObject* parent, const char* name, engine::Vector3 at) {
  GameObject* field = SceneUi::CreateButton(parent, name, at, {400, 70});
  field->GetComponent<ui::Sprite>()->SetDepth(kWindowDepth + 1);
  auto* input = field->AddComponent<ui::Input>();
  input->label = Label(field, "Value", "", {0, 0, 0});
  input->characterLimit = 9;
  return input;
}

}  // namespace

AccountWindows::Built AccountWindows::Add(GameObject* root, GameObject* takeoverButton) {
  Built built;
  GameObject* holder = GameObject::Create("DeviceChangeCode", root);
  auto* transfer = holder->AddComponent<DeviceChangeCode>();
  built.transfer = transfer;

  MessageWindow* change = Window(root, "ChangeWindow", {600, 900});
  GameObject* changeObject = change->gameObject();
  change->titleLabel->SetText("");
  Label(changeObject, "Heading", "Title_Takeover", {0, 390, 0});
  transfer->changeDesLabelList.emplace_back(Label(changeObject, "ChangeExplanation", "", {0, 290, 0}));
  transfer->exampleChangeLabel = Label(changeObject, "ChangeExample", "", {0, 220, 0});
  transfer->uiInputChangeCode = Input(changeObject, "ChangeCodeInput", {0, 150, 0});
  transfer->invitaionDesLabelList.emplace_back(Label(changeObject, "InvitationExplanation", "", {0, 60, 0}));
  transfer->exampleInvitationLabel = Label(changeObject, "InvitationExample", "", {0, -10, 0});
  transfer->uiInputInvitationCode = Input(changeObject, "InvitationCodeInput", {0, -80, 0});
  OnClick(Button(changeObject, "Execute", {0, -180, 0}, "Account_Execute"), holder, "DeviceExecuteDeviceChange");
  OnClick(Button(changeObject, "Issue", {0, -280, 0}, "Account_Issue"), holder, "DeviceLoadChangeCode");
  transfer->changeWindow = change;

  MessageWindow* code = Window(root, "CodeWindow", {600, 700});
  GameObject* codeObject = code->gameObject();
  Label(codeObject, "ChangeCodeHeading", "Account_ChangeCode", {0, 220, 0});
  transfer->changeCodeLabel = Label(codeObject, "ChangeCode", "", {0, 160, 0});
  Label(codeObject, "InvitationCodeHeading", "Account_InvitationCode", {0, 80, 0});
  transfer->invitationCodeLabel = Label(codeObject, "InvitationCode", "", {0, 20, 0});
  transfer->expirationDateDesLabel = Label(codeObject, "ExpiryExplanation", "", {0, -60, 0});
  transfer->expirationDateLabel = Label(codeObject, "Expiry", "", {0, -120, 0});
  transfer->codeWindow = code;

  MessageWindow* error = Window(root, "ErrorWindow", {560, 400});
  transfer->errorLabel = error->textMesh;
  transfer->errorWindow = error;

  // Deletion: the state window the title opens, the confirmation and the result dialog. The
  // controller sits on an object of its own that stays active, so that the windows' buttons and
  // the title reach it while every window is closed.
  GameObject* deletionHolder = GameObject::Create("DeleteAccountController", root);
  auto* deletion = deletionHolder->AddComponent<DeleteAccountController>();
  MessageWindow* state = Window(root, "DeleteAccountWindow", {600, 600});
  OnClick(Button(state->gameObject(), "Quit", {-130, -240, 0}, "Title_Quit"), deletionHolder, "ApplicationQuit");
  deletion->window = state;
  MessageWindow* ask = Window(root, "DeleteAccountCheckWindow", {600, 600});
  OnClick(Button(ask->gameObject(), "Yes", {-130, -240, 0}, "Account_Delete"), deletionHolder, "ApplyDeleteAccount");
  deletion->applyChekWindow = ask;
  MessageWindow* dialog = Window(root, "DeleteAccountDialog", {520, 360});
  OnClick(Button(dialog->gameObject(), "OK", {-130, -120, 0}, "Title_Yes"), deletionHolder, "SmallDialogOK");
  deletion->smallDialog = dialog;
  OnClick(Button(changeObject, "DeleteAccount", {0, -380, 0}, "Account_Delete"), deletionHolder,
          "AskReallyDeleteAccount");
  built.deletion = deletion;

  if (takeoverButton != nullptr) OnClick(takeoverButton, holder, "OpenChangeWindow");
  return built;
}
