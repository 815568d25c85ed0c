/*
 * Checks for LINE at the moment of the tap: when it is installed the base class does the sending,
 * otherwise the error window opens with a text in the player's language.
 */
#include "services/share/LineSendMessageButtonCustom.h"

#include "shell/LocalizationCustom.h"
#include "toolkit/android/share/LineManager.h"

namespace {

bool Japanese() { return LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal); }

}  // namespace

// Visibility is decided once, here, while Update sets the label afresh each time and so follows a
// language change.
void LineSendMessageButtonCustom::Start() {
  if (!Japanese()) gameObject()->SetActive(false);
}

void LineSendMessageButtonCustom::Update() {
  if (buttonLabel) buttonLabel->SetText(Japanese() ? "トーク" : "Talk");
}

void LineSendMessageButtonCustom::OnClick() {
  if (Quill::Android::LineManager::IsExistApplication()) {
    LineSendMessageButton::OnClick();
    return;
  }
  if (errorLabel) errorLabel->SetText(Japanese() ? "インストールしてないよ！" : "Not installed!");
  if (errorWindow) errorWindow->Open();
}

const engine::MessageTable& LineSendMessageButtonCustom::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &LineSendMessageButtonCustom::OnClick}, {"LineResult", &LineSendMessageButtonCustom::LineResult}},
      LineSendMessageButton::Messages());
  return table;
}
