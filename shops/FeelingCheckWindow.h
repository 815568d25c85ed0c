#pragma once
// The notice a hamster's unmet wish shows before the furniture shop opens at the wished tab.

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"

class ShopWindow;

class FeelingCheckWindow : public engine::Component {
 public:
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<ShopWindow> furnitureShopWindow;

  FeelingCheckWindow();
  FeelingCheckWindow(const FeelingCheckWindow& other);
  ~FeelingCheckWindow() override;

  void Update() override;
  const engine::MessageTable& Messages() const override;

  void OpenWindow();
  void CloseWindow();
  // Its OK button: opens the furniture shop at the remembered tab.
  void SetTabOpen();
};
