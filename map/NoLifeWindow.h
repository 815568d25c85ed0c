#pragma once
// The out-of-lives window of the map and cage scenes. NoLifeFlag, kept in the stored settings,
// says the window was shown in this run (the app-wide manager clears it at start); while it is
// false the window may offer its advertised chance once more.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"

class NoLifeWindow : public engine::Component {
 public:
  static constexpr const char* NoLifeFlagKey = "NoLifeFlagKey";

  // True when the stored integer is 1 (default 0); setting stores 1 or 0.
  static bool NoLifeFlag();
  static void SetNoLifeFlag(bool value);

  // One entry of the server's ad status: its percentage is the chance that the window opens.
  struct Ad {
    int32_t id = 0;
    int32_t percentage = 0;
  };
  static constexpr int32_t kAdId = 22;
  // Finds an entry of the last ad-status reply by id. The app-wide manager keeps that reply; until
  // it hands its lookup over here there is no entry and the window never opens.
  static inline std::function<std::optional<Ad>(int32_t)> adLookup;

  // Scene settings.
  engine::Ref<MessageWindow> noLifeWindow;
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<ui::Label> titleLabel;
  engine::Ref<ui::Label> facebookButtonLabel;
  engine::Ref<ui::Label> tweetButtonLabel;
  engine::Ref<engine::GameObject> moreObject;
  engine::Ref<engine::GameObject> appButton;
  engine::Ref<engine::GameObject> adIcon;
  std::optional<Ad> adFlag;

  // The window is shown in the scene.
  bool Shown() const { return noLifeWindow && noLifeWindow->GetWindowActiveInHierarchy(); }

  void Start() override;
  void Life();
  void InitAdIcon();
  void FinishAdIcon();

  const engine::MessageTable& Messages() const override;
};
