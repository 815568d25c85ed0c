// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// DeleteAccountController: window, applyChekWindow, smallDialog. DeviceChangeCode:
// uiInputChangeCode, uiInputInvitationCode, changeWindow, codeWindow, errorWindow,
// changeCodeLabel, invitationCodeLabel, expirationDateLabel, errorLabel, changeDesLabelList,
// invitaionDesLabelList, exampleChangeLabel, exampleInvitationLabel, expirationDateDesLabel.

#include "playerdata/AccountWindows.h"

#include <string>

#include "playerdata/DeleteAccountController.h"
#include "playerdata/DeviceChangeCode.h"
#include "shell/MessageWindow.h"
#include "shell/ScenePrefab.h"
#include "ui/Button.h"
#include "ui/Input.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

using engine::GameObject;

constexpr int kWindowDepth = 40;
// The windows that open over the transfer window: the code, an error, the deletion's steps.
constexpr int kOverWindowDepth = 50;
// The windows' texts: dark on their light panels.
constexpr engine::Color kWindowText{0.36f, 0.24f, 0.18f, 1};

void OnClick(GameObject* button, GameObject* target, const char* method) {
  button->GetComponent<ui::Button>()->onClick.Add(target, method);
}

// The depth a window's parts are drawn above: the window's own.
int PartDepth(GameObject* window) {
  const auto* sprite = window->GetComponent<ui::Sprite>();
  return sprite != nullptr ? sprite->depth() : kWindowDepth;
}

GameObject* Button(GameObject* parent, const char* name, engine::Vector3 at, const char* key, int width = 220) {
  GameObject* button = shell::MakeCaptionButton(name, parent, at, {static_cast<float>(width), 80}, key);
  button->GetComponent<ui::Sprite>()->SetSpriteName("button_base");
  shell::SetButtonDepth(button, PartDepth(parent) + 1);
  return button;
}

// A text on a window, above its panel, wrapping within `width`.
ui::Label* Label(GameObject* parent, const char* name, const char* key, engine::Vector3 at, int width = 520) {
  auto* label = shell::MakeTextLabel(name, parent, at, key)->GetComponent<ui::Label>();
  label->SetOverflow(ui::Overflow::ResizeHeight);
  label->SetDimensions(width, 24);
  label->SetColor(kWindowText);
  label->SetDepth(PartDepth(parent) + 2);
  return label;
}

// An inactive popup with a body text, a title and a close button.
MessageWindow* Window(GameObject* root, const char* name, engine::Vector2 size, int depth = kOverWindowDepth) {
  GameObject* object = shell::MakeCaptionButton(name, root, {0, 0, 0}, size);
  object->GetComponent<ui::Sprite>()->SetSpriteName("window_message");
  object->GetComponent<ui::Sprite>()->SetDepth(depth);
  auto* window = object->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->titleLabel = Label(object, "Title", "", {0, size.y / 2 - 50, 0});
  window->titleLabel->SetFontSize(28);
  window->textMesh = Label(object, "Text", "", {0, size.y / 2 - 140, 0});
  OnClick(Button(object, "Close", {size.x / 2 - 100, -size.y / 2 + 55, 0}, "Title_Close", 160), object, "Close");
  object->SetActive(false);
  return window;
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

AccountWindows::Built AccountWindows::Add(GameObject* root, GameObject* takeoverButton) {
  Built built;
  GameObject* holder = GameObject::Create("DeviceChangeCode", root);
  auto* transfer = holder->AddComponent<DeviceChangeCode>();
  built.transfer = transfer;

  // The transfer window, top to bottom: the heading, the transfer code's explanation, example and
  // field, the invitation code's, then the transfer and issue buttons, deletion and close.
  MessageWindow* change = Window(root, "ChangeWindow", {600, 1000}, kWindowDepth);
  GameObject* changeObject = change->gameObject();
  change->titleLabel->SetText("");
  Label(changeObject, "Heading", "Title_Takeover", {0, 440, 0})->SetFontSize(30);
  transfer->changeDesLabelList.emplace_back(Label(changeObject, "ChangeExplanation", "", {0, 360, 0}));
  transfer->exampleChangeLabel = Label(changeObject, "ChangeExample", "", {0, 290, 0});
  transfer->uiInputChangeCode = Input(changeObject, "ChangeCodeInput", {0, 235, 0});
  transfer->invitaionDesLabelList.emplace_back(Label(changeObject, "InvitationExplanation", "", {0, 135, 0}));
  transfer->exampleInvitationLabel = Label(changeObject, "InvitationExample", "", {0, 55, 0});
  transfer->uiInputInvitationCode = Input(changeObject, "InvitationCodeInput", {0, 0, 0});
  OnClick(Button(changeObject, "Execute", {0, -110, 0}, "Account_Execute", 300), holder, "DeviceExecuteDeviceChange");
  OnClick(Button(changeObject, "Issue", {0, -210, 0}, "Account_Issue", 300), holder, "DeviceLoadChangeCode");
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
  OnClick(Button(changeObject, "DeleteAccount", {-120, -440, 0}, "Account_Delete"), deletionHolder,
          "AskReallyDeleteAccount");
  built.deletion = deletion;

  if (takeoverButton != nullptr) OnClick(takeoverButton, holder, "OpenChangeWindow");
  return built;
}
