#pragma once
// The settings window's privacy-options button: offered when the consent step found consent to
// be required (or given); a tap reopens the privacy-options form and, once it closes without
// error, reloads the ads so that a changed choice takes effect. A development button beside it
// makes the SDK forget the consent; it is always hidden.

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class GDPRButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::GameObject> debugButton;

  void TapGdpr();
  void DebugResetGdpr();

  void Start() override;
  const engine::MessageTable& Messages() const override;

  // The shared reload action: a rewarded video is asked for unless one was, and the banner
  // follows the server's setting.
  static const std::function<void()>& ReloadAdsAction();
};
