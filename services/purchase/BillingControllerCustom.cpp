/*
 * Passes the button's product to the app-wide manager and keeps no purchase state. The call from
 * code goes straight to OnClickExecute, so it works even with `onClick` off.
 */
#include "services/purchase/BillingControllerCustom.h"

#include "toolkit/Debug.h"
#include "toolkit/basic/EnumMembers.h"

namespace Quill::Android {

void BillingControllerCustom::OnClickExecute() {
  MainManager* main = MainManager::instance.get();
  if (main == nullptr) {
    Debug::LogWarning("BillingControllerCustom: no app-wide manager; the purchase does not start");
    return;
  }
  main->Purchase(toolkit::EnumToString(billingProductId), true, nullptr);
}

const engine::MessageTable& BillingControllerCustom::Messages() const {
  // Chaining to the base's table keeps "OnClick" reachable.
  static const engine::MessageTable table({{"OnClickExecuteOnCode", &BillingControllerCustom::OnClickExecuteOnCode}},
                                          BillingController::Messages());
  return table;
}

}  // namespace Quill::Android
