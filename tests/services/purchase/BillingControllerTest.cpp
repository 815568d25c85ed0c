// A store purchase button starts its purchase on a tap only while it takes taps, and always when
// asked from code. With no app-wide manager the start shows as its warning.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "services/purchase/BillingControllerCustom.h"
#include "tests/support/EngineTest.h"

namespace {

class BillingControllerTest : public testsupport::EngineTest {};

TEST_F(BillingControllerTest, ATapStartsThePurchaseOnlyWhileTheButtonTakesTapsCodeAlways) {
  struct Case {
    bool onClick;
    const char* message;
    bool starts;
  };
  for (const Case& c :
       {Case{false, "OnClick", false}, Case{true, "OnClick", true}, Case{false, "OnClickExecuteOnCode", true}}) {
    SCOPED_TRACE(std::string(c.message) + (c.onClick ? " taking taps" : " not taking taps"));
    engine::GameObject* object = engine::GameObject::Create("StoreButton");
    auto* button = object->AddComponent<Quill::Android::BillingControllerCustom>();
    button->onClick = c.onClick;
    log.Clear();
    object->SendMessage(c.message);
    EXPECT_EQ(log.Contains("the purchase does not start"), c.starts);
    engine::GameObject::Destroy(object);
  }
}

}  // namespace
