#pragma once
// The base of the store's purchase buttons: the product a button sells and whether a tap on it
// starts the purchase. The replies of a purchase made by the button reach Success, Failure and
// Finally; each kind of button says what they do.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Messages.h"
#include "shell/MainManager.h"

namespace Quill {
class JsonOperation;
}

namespace Quill::Android {

class BillingController : public engine::Component {
 public:
  using BillingProductId = MainManager::BillingProductId;

  BillingProductId billingProductId = BillingProductId::diamond1;
  bool onClick = false;  // taps start the purchase (set in the scene)

  virtual void Success(Quill::JsonOperation& jo) = 0;
  virtual void Failure(Quill::JsonOperation& jo) = 0;
  virtual void Finally(Quill::JsonOperation& jo) = 0;
  virtual void Purchase() {}
  virtual void Purchase(int32_t num1, int32_t num2 = 0, int32_t num3 = 0, int32_t num4 = 0, int32_t num5 = 0,
                        const std::string& text1 = "", const std::string& text2 = "", const std::string& text3 = "",
                        const std::string& text4 = "", const std::string& text5 = "");
  virtual void OnClickExecute() { Purchase(); }

  // A tap from the UI camera: starts the purchase while the button takes taps.
  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Quill::Android
