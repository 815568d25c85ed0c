#pragma once
// The Twitter button: posts its text (the English text to players of other languages) through
// the Twitter app, or tells the player that Twitter is not installed.

#include <string>

#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "toolkit/android/share/TweetButton.h"
#include "ui/Label.h"

class TweetButtonCustom : public Quill::Android::TweetButton {
 public:
  static constexpr const char* ShortLink = "https://qmsh.link/tuftmoor";

  std::string textEn = std::string("Enjoy Tuftmoor!!") + "\n" + ShortLink + "\n\n#tuftmoor_game";
  engine::Ref<ui::Label> buttonLabel;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<ui::Label> errorLabel;

  void OnClick() override;
  void TweetResult(std::string /*result*/) {}

  void Update() override;
  const engine::MessageTable& Messages() const override;
};
