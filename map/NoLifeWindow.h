#pragma once
// The out-of-lives window of the map and cage scenes. NoLifeFlag, kept in the stored settings,
// says the window was shown in this run (the app-wide manager clears it at start); while it is
// false the window may offer its advertised chance once more.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MainManager.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"

class NoLifeWindow : public engine::Component {
 public:
  static constexpr const char* NoLifeFlagKey = "NoLifeFlagKey";

  // True when the stored integer is 1 (default 0); setting stores 1 or 0.
  static bool NoLifeFlag();
  static void SetNoLifeFlag(bool value);

  // The entry of the server's ad status (kept by the app-wide manager) whose percentage is the
  // chance that the window opens; none before the reply or when the server sent none.
  static constexpr int32_t kAdId = 22;

  // Scene settings.
  engine::Ref<MessageWindow> noLifeWindow;
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<ui::Label> titleLabel;
  engine::Ref<ui::Label> facebookButtonLabel;
  engine::Ref<ui::Label> tweetButtonLabel;
  engine::Ref<engine::GameObject> moreObject;
  engine::Ref<engine::GameObject> appButton;
  engine::Ref<engine::GameObject> adIcon;
  std::optional<MainManager::AdList::Ad> adFlag;

  // The window is shown in the scene.
  bool Shown() const { return noLifeWindow && noLifeWindow->GetWindowActiveInHierarchy(); }

  void Start() override;
  void Life();
  void InitAdIcon();
  void FinishAdIcon();

  const engine::MessageTable& Messages() const override;
};
