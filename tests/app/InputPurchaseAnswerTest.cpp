// An input file's answer on the phone's purchase sheet: "purchase cancel" and "purchase confirm"
// answer the sheet that shows on their frame, and an answer with no sheet showing is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputQueue.h"
#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

// A store listener that writes down how each purchase ended.
class PurchaseAnswerLog : public engine::Component, public device::StoreListener {
 public:
  std::vector<std::string> heard;
  device::StoreController* controller = nullptr;
  void OnInitialized(device::StoreController& c, device::ExtensionProvider&) override { controller = &c; }
  void OnInitializeFailed(device::InitializationFailureReason) override {}
  device::PurchaseProcessingResult ProcessPurchase(device::StoreProduct& p) override {
    heard.push_back("bought " + p.id);
    return device::PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(device::StoreProduct* p, device::PurchaseFailureReason r) override {
    heard.push_back("failed " + (p ? p->id : std::string("none")) + " " + device::ToString(r));
  }
};

class InputPurchaseAnswer : public testsupport::EngineTest {};

TEST_F(InputPurchaseAnswer, AnswersTheSheetOfItsFrameAndReportsOneWithNoSheet) {
  auto* store = engine::GameObject::Create("PurchaseManager")->AddComponent<PurchaseAnswerLog>();
  device::PurchaseConfiguration config;
  config.AddProduct("diamond1", device::ProductType::Consumable, {{device::kGooglePlay, "diamond1"}});
  device::PurchaseService::Initialize(store, config);
  Step();
  ASSERT_NE(store->controller, nullptr);

  app::InputQueue queue;
  std::string error;
  ASSERT_TRUE(queue.Parse("10 purchase cancel\n20 purchase confirm\n30 purchase confirm\n", error)) << error;
  store->controller->InitiatePurchase("diamond1");
  queue.Apply(10);
  Step();
  EXPECT_TRUE(device::PurchaseService::purchaseSheet().empty());
  store->controller->InitiatePurchase("diamond1");
  queue.Apply(20);
  Step();
  EXPECT_EQ(store->heard, (std::vector<std::string>{"failed diamond1 UserCancelled", "bought diamond1"}));
  queue.Apply(30);
  EXPECT_TRUE(log.Contains("input: no purchase sheet shows on frame 30"));
}

}  // namespace
