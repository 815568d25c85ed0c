/*
 * Sends one text to whichever app twitterOnly selects, then waits for that app's manager to send
 * "TweetSuccses" back to this object, which passes the news on to the target.
 */
#include "services/share/NormalTweetButton.h"

#include "shell/LocalizationCustom.h"
#include "toolkit/android/share/LineManager.h"
#include "toolkit/android/share/TwitterManager.h"

void NormalTweetButton::Start() {
  if (!InputFlag) return;
  if (input) input->SetValue(text);
  if (textLabel) textLabel->SetText(text);
}

void NormalTweetButton::OnClick() {
  // With InputFlag set, what the label shows at the tap is sent, edits included; without the flag
  // or a label the unedited text goes out.
  const std::string message = InputFlag && textLabel ? textLabel->text() : text;
  if (twitterOnly) {
    if (Quill::Android::TwitterManager::IsExistApplication()) {
      Quill::Android::TwitterManager::Tweet(message, gameObject(), "TweetSuccses");
      return;
    }
  } else if (Quill::Android::LineManager::IsExistApplication()) {
    Quill::Android::LineManager::SendMessage(message, gameObject(), "TweetSuccses");
    return;
  }
  if (errorLabel) errorLabel->SetText(LocalizationCustom::Get("461", LocalizationCustom::LocalizeType::Normal));
  if (errorWindow) errorWindow->Open();
}

// Called by name: the string given to both managers and the key in Messages must keep this exact
// spelling.
void NormalTweetButton::TweetSuccses() {
  if (target && !methodName.empty()) target->SendMessage(methodName);
}

const engine::MessageTable& NormalTweetButton::Messages() const {
  static const engine::MessageTable table(
      {{"OnClick", &NormalTweetButton::OnClick}, {"TweetSuccses", &NormalTweetButton::TweetSuccses}},
      Component::Messages());
  return table;
}
