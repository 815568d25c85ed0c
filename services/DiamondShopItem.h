#pragma once
// One row of the real-money store or of the coin shop: its labels and icons, its pack and, in the
// coin shop, the window whose exchange its button starts.

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "playerdata/DiamondShop.h"
#include "services/purchase/BillingControllerCustom.h"
#include "shell/BuyButtonController.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CoinShop;

class DiamondShopItem : public engine::Component {
 public:
  // The row's store purchase button and its product.
  engine::Ref<Quill::Android::BillingControllerCustom> billingControllerCustom;
  engine::Ref<BuyButtonController> buyButtonController;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Sprite> saleSprite;
  engine::Ref<ui::Label> velueLabel;
  engine::Ref<ui::Label> addNumLabel;
  engine::Ref<ui::Label> descriptionLabel;
  int32_t index = 0;
  engine::Ref<CoinShop> coinShop;
  std::optional<DiamondShop::DiamondInfo> diamondInfo;

  // Bound to a coin-shop row's button: the exchange of this row's pack, when both are set.
  void BuyCoin();
  const engine::MessageTable& Messages() const override;
};
