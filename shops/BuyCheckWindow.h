#pragma once
// The not-enough-currency dialog of the purchase window: prepared for coins or diamonds, its main
// button leads to the coin shop or the real-money store; in the cage a second button leads to the
// map, whose ready window opens on arrival.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class LimitedDiamondSaleDialog;

class BuyCheckWindow : public engine::Component {
 public:
  shops::CurrencyType currencyType = shops::CurrencyType::Diamond;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> diamondShopWindow;  // the real-money store window
  engine::Ref<MessageWindow> coinShopWindow;
  engine::Ref<ui::Sprite> sprite;
  engine::Ref<ui::Label> label;
  engine::Ref<engine::GameObject> yesButton;
  engine::Ref<engine::GameObject> labelObj;
  engine::Ref<engine::GameObject> buttonText;
  engine::Ref<engine::GameObject> stageSelectButton;
  engine::Ref<LimitedDiamondSaleDialog> limitedDiamondSaleDialog;
  engine::Ref<engine::GameObject> exchangeCheeseImageObj;
  engine::Ref<engine::GameObject> collectCoinObj;
  engine::Ref<engine::GameObject> collectCoinText;
  engine::Ref<engine::GameObject> collectButton;

  BuyCheckWindow();
  BuyCheckWindow(const BuyCheckWindow& other);
  ~BuyCheckWindow() override;

  void SetCurrencyType(shops::CurrencyType type);
  void ClickCheckWindow();
  void TapStageSelect();
  const engine::MessageTable& Messages() const override;
};
