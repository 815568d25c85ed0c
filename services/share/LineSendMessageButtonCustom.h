#pragma once
// The LINE button: offered only to Japanese players; sends its text through LINE, or tells the
// player that LINE is not installed.

#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "toolkit/android/share/LineSendMessageButton.h"
#include "ui/Label.h"

class LineSendMessageButtonCustom : public Quill::Android::LineSendMessageButton {
 public:
  engine::Ref<ui::Label> buttonLabel;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<ui::Label> errorLabel;

  void OnClick() override;
  void LineResult(std::string /*result*/) {}

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;
};
