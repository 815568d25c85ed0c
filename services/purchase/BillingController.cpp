/*
 * Gates taps with `onClick` and passes them to the virtual OnClickExecute. By default that ends in
 * an empty Purchase, so a button starts nothing until a subclass overrides one of them.
 */
#include "services/purchase/BillingController.h"

namespace Quill::Android {

void BillingController::Purchase(int32_t, int32_t, int32_t, int32_t, int32_t, const std::string&, const std::string&,
                                 const std::string&, const std::string&, const std::string&) {}

void BillingController::OnClick() {
  if (onClick) OnClickExecute();
}

const engine::MessageTable& BillingController::Messages() const {
  static const engine::MessageTable table({{"OnClick", &BillingController::OnClick}}, Component::Messages());
  return table;
}

}  // namespace Quill::Android
