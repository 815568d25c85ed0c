#pragma once
// A store purchase button: its product starts the real-money purchase through the app-wide
// manager, as a tap on the button would. The caller grants nothing itself: the purchase listener
// grants what the product gives.

#include "engine/Component.h"
#include "engine/Messages.h"
#include "shell/MainManager.h"

namespace Quill::Android {

class BillingControllerCustom : public engine::Component {
 public:
  using BillingProductId = MainManager::BillingProductId;

  BillingProductId billingProductId = BillingProductId::diamond1;

  void OnClickExecuteOnCode();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Quill::Android
