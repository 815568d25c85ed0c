#pragma once
// A text the player may edit, sent through Twitter (twitterOnly) or else through LINE; once the
// other app has it, the scene-set method is sent to the scene-set target. Without the app the
// player is told it is not installed.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Input.h"
#include "ui/Label.h"

class NormalTweetButton : public engine::Component {
 public:
  engine::Ref<ui::Label> textLabel;
  engine::Ref<ui::Input> input;
  std::string text;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<ui::Label> errorLabel;
  bool InputFlag = true;
  engine::Ref<engine::GameObject> target;
  std::string methodName;
  bool twitterOnly = false;

  void OnClick();
  void TweetSuccses();

  void Start() override;
  const engine::MessageTable& Messages() const override;
};
