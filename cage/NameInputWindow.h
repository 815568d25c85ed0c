#pragma once
// The name input window of the hub scenes. This part carries what the header bar and the settings
// window use of it: whether the player has entered a name, and opening the window with the
// record's name in its field.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "ui/Input.h"

class NameInputWindow : public engine::Component {
 public:
  static constexpr const char* AlreadyNameInputFlagKey = "AlreadyNameInputFlag";

  // Scene settings.
  engine::Ref<MessageWindow> window;
  engine::Ref<ui::Input> nameInput;

  // With a save record holding a name and the stored integer "AlreadyNameInputFlag" still 0, first
  // stores 1; answers whether that stored integer (default 0) is 1.
  static bool AlreadyNameInputFlag();

  // Puts the record's name into the field and opens the window.
  void Open();

  const engine::MessageTable& Messages() const override;
};
