#pragma once
// The caption of the social-login button, in the button language of the text table.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class SocialLoginButton : public engine::Component {
 public:
  static constexpr const char* CaptionKey = "343";

  engine::Ref<engine::GameObject> facebookActive;  // kept for the scenes; nothing reads it
  engine::Ref<ui::Label> facebookLabel;

  void Update() override;
};
