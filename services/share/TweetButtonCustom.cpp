/*
 * Picks the language of the tweet at the tap and leaves the sending to the base class, or opens
 * the error window when Twitter is missing.
 */
#include "services/share/TweetButtonCustom.h"

#include "shell/LocalizationCustom.h"
#include "toolkit/android/share/TwitterManager.h"

void TweetButtonCustom::Update() {
  if (buttonLabel) buttonLabel->SetText(LocalizationCustom::Get("460", LocalizationCustom::LocalizeType::Normal));
}

void TweetButtonCustom::OnClick() {
  if (Quill::Android::TwitterManager::IsExistApplication()) {
    // The base handler takes no argument, so the English text has to be in the field before it is
    // called.
    if (!LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal)) text = textEn;
    TweetButton::OnClick();
    return;
  }
  if (errorLabel) errorLabel->SetText(LocalizationCustom::Get("461", LocalizationCustom::LocalizeType::Normal));
  if (errorWindow) errorWindow->Open();
}

const engine::MessageTable& TweetButtonCustom::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &TweetButtonCustom::OnClick}, {"TweetResult", &TweetButtonCustom::TweetResult}},
      TweetButton::Messages());
  return table;
}
