#pragma once
// A store purchase button: its product starts the real-money purchase through the app-wide
// manager, on a tap or from code. The button grants nothing itself: the purchase listener grants
// what the product gives, so the replies change nothing here.

#include "engine/Messages.h"
#include "services/purchase/BillingController.h"

namespace Quill::Android {

class BillingControllerCustom : public BillingController {
 public:
  void Success(Quill::JsonOperation&) override {}
  void Failure(Quill::JsonOperation&) override {}
  void Finally(Quill::JsonOperation&) override {}
  void OnClickExecute() override;
  // Starts the purchase of the button's product, as a tap does.
  void OnClickExecuteOnCode() { OnClickExecute(); }
  const engine::MessageTable& Messages() const override;
};

}  // namespace Quill::Android
