/*
 * Checks the store flow from initialisation to confirmed purchase, as a listener component sees
 * it. Start() hands the listener and product list to PurchaseService and steps a frame so that the
 * answer arrives; the controller received then starts purchases. A purchase opens a sheet, the
 * test confirms or cancels it, and the outcome reaches the listener in a later step. Take()
 * empties what the listener heard, so each check covers the events since the previous one.
 * Device::Edit().purchase scripts the outcomes and has to be set before the calls it affects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/PurchaseService.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace device;
using Lines = std::vector<std::string>;

// A listener that writes down what the store told it; it answers Pending like the game does.
class StoreLog : public engine::Component, public StoreListener {
 public:
  Lines heard;
  // Null until the store reports success; a later initialisation replaces it. The pointer is
  // borrowed, not owned.
  StoreController* controller = nullptr;
  // Pending leaves the transaction open until ConfirmPendingPurchase; Complete confirms it as the
  // callback returns.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  void OnInitialized(StoreController& c, ExtensionProvider&) override {
    controller = &c;
    heard.push_back("initialized");
  }
  void OnInitializeFailed(InitializationFailureReason r) override { heard.push_back("init failed " + ToString(r)); }
  PurchaseProcessingResult ProcessPurchase(StoreProduct& p) override {
    heard.push_back("bought " + p.id + (p.hasReceipt() ? " with receipt" : " without receipt"));
    // Keeps a copy, so the transaction can be read and confirmed after this callback has ended.
    last = p;
    return answer;
  }
  // The product is null when the store does not know the requested id; that case is written as
  // "none".
  void OnPurchaseFailed(StoreProduct* p, PurchaseFailureReason r) override {
    heard.push_back("failed " + (p ? p->id : std::string("none")) + " " + ToString(r));
  }
  StoreProduct last;
};

class PurchaseServiceTest : public testsupport::EngineTest {
 protected:
  PurchaseServiceTest() {
    // The engine owns the component through its GameObject; the fixture holds a plain pointer,
    // which dangles once a test destroys the object.
    listener = engine::GameObject::Create("PurchaseManager")->AddComponent<StoreLog>();
    config.AddProduct("diamond1", ProductType::Consumable, {{kGooglePlay, "diamond1"}})
        .AddProduct("diamond2", ProductType::Consumable, {{kGooglePlay, "diamond2"}})
        .AddProduct("starterpack", ProductType::NonConsumable);
  }
  // Can be called repeatedly in a test: the same configuration is initialised anew, as on another
  // run of the game.
  void Start() {
    PurchaseService::Initialize(listener, config);
    Step();
  }
  // Swapping hands over the lines and leaves the listener's list empty in one move.
  Lines Take() {
    Lines out;
    out.swap(listener->heard);
    return out;
  }
  StoreLog* listener;
  PurchaseConfiguration config;
};

TEST_F(PurchaseServiceTest, APurchaseIsDeliveredInALaterFrameAndStaysOpenUntilConfirmed) {
  Start();
  EXPECT_EQ(Take(), (Lines{"initialized"}));
  ASSERT_NE(listener->controller, nullptr);
  EXPECT_EQ(listener->controller->all().size(), 3u);
  // The purchase sheet waits for the player: a cancel fails the purchase, a confirm pays.
  listener->controller->InitiatePurchase("diamond1");
  EXPECT_EQ(PurchaseService::purchaseSheet(), "diamond1");
  // An open sheet has no time limit: frames pass and the listener hears nothing until the player
  // decides.
  Step(3);
  EXPECT_TRUE(Take().empty());
  ASSERT_TRUE(PurchaseService::CancelPurchaseSheet());
  Step();
  EXPECT_EQ(Take(), (Lines{"failed diamond1 UserCancelled"}));
  EXPECT_FALSE(PurchaseService::ConfirmPurchaseSheet());  // no sheet shows
  listener->controller->InitiatePurchase("diamond1");
  ASSERT_TRUE(PurchaseService::ConfirmPurchaseSheet());
  // Confirming closes the sheet at once, but the purchase itself is delivered by the next step.
  EXPECT_TRUE(PurchaseService::purchaseSheet().empty());
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(Take(), (Lines{"bought diamond1 with receipt"}));
  const std::string tx = listener->last.transactionID;
  // The listener answered Pending, so the transaction stays on the unconfirmed list; confirming
  // moves it to the confirmed one.
  EXPECT_EQ(PurchaseService::unconfirmedTransactions(), (Lines{tx}));
  listener->controller->ConfirmPendingPurchase(listener->last);
  EXPECT_TRUE(PurchaseService::unconfirmedTransactions().empty());
  EXPECT_EQ(PurchaseService::confirmedTransactions(), (Lines{tx}));
}

TEST_F(PurchaseServiceTest, OutcomesFollowTheProfilePerProduct) {
  PurchaseProfile& p = Device::Edit().purchase;
  p.outcomes = {{"diamond1", "fail"}, {"diamond2", "emptyReceipt"}, {"starterpack", "pending"}};
  p.failure = "UserCancelled";
  p.unknownProducts = {"diamond9"};
  Start();
  // Drops the "initialized" line so that the check below sees purchase results alone.
  Take();
  StoreController& c = *listener->controller;
  c.InitiatePurchase("diamond1");
  c.InitiatePurchase("diamond2");
  c.InitiatePurchase("starterpack");
  c.InitiatePurchase("diamond9");
  // Confirms one sheet per turn until none shows. Confirming does not mean success: diamond1 still
  // fails with the scripted reason, and starterpack stays silent as a pending payment.
  while (PurchaseService::ConfirmPurchaseSheet()) {
  }
  Step();
  // The unknown product fails at once; the others answer as their sheets are confirmed.
  EXPECT_EQ(Take(), (Lines{"failed none ProductUnavailable", "failed diamond1 UserCancelled",
                           "bought diamond2 without receipt"}));
  EXPECT_TRUE(PurchaseService::CompletePendingPayment("starterpack"));
  // The payment was completed by the call above, so there is nothing left to complete.
  EXPECT_FALSE(PurchaseService::CompletePendingPayment("starterpack"));
  Step();
  EXPECT_EQ(Take(), (Lines{"bought starterpack with receipt"}));
}

TEST_F(PurchaseServiceTest, InitialisationFailsOrNeverAnswersAndUnknownProductsAreLeftOut) {
  Device::Edit().purchase.initialize = "fail";
  Start();
  EXPECT_EQ(Take(), (Lines{"init failed PurchasingUnavailable"}));
  Device::Edit().purchase.initialize = "never";
  Start();
  Step(5);
  EXPECT_TRUE(Take().empty());
  // Resets the whole purchase profile, which also removes the "never" that would keep the next
  // Start() from answering.
  Device::Edit().purchase = {};
  Device::Edit().purchase.unknownProducts = {"diamond2"};
  Device::Edit().purchase.unavailableProducts = {"diamond1"};
  Start();
  Take();
  // An unknown product is missing from the controller, while an unavailable one is listed but
  // cannot be bought. Its failure therefore carries the id diamond1 rather than "none".
  EXPECT_EQ(listener->controller->WithID("diamond2"), nullptr);
  EXPECT_FALSE(listener->controller->WithID("diamond1")->availableToPurchase);
  listener->controller->InitiatePurchase("diamond1");
  Step();
  EXPECT_EQ(Take(), (Lines{"failed diamond1 ProductUnavailable"}));
}

TEST_F(PurchaseServiceTest, UnconfirmedPurchasesComeBackAtTheNextInitialisation) {
  Device::Edit().purchase.unconfirmed = {"diamond2"};  // bought in an earlier run
  Start();
  EXPECT_EQ(Take(), (Lines{"initialized", "bought diamond2 with receipt"}));
  Start();  // still not confirmed: delivered again with the same transaction
  const std::string tx = listener->last.transactionID;
  EXPECT_EQ(Take(), (Lines{"initialized", "bought diamond2 with receipt"}));
  EXPECT_EQ(listener->last.transactionID, tx);
  // The third Start() delivers the purchase once more and this answer closes it, so the fourth
  // brings "initialized" alone.
  listener->answer = PurchaseProcessingResult::Complete;  // confirmed by answering Complete
  Start();
  Take();
  Start();
  EXPECT_EQ(Take(), (Lines{"initialized"}));
}

// The listener goes away between Initialize and the step that would answer it. Initialisation
// still finishes and yields a controller, but the callback must be skipped.
TEST_F(PurchaseServiceTest, ADestroyedListenerHearsNothing) {
  PurchaseService::Initialize(listener, config);
  engine::GameObject::DestroyImmediate(listener->gameObject());
  Step(2);  // no use of the destroyed listener (the sanitizer would tell)
  EXPECT_NE(PurchaseService::controller(), nullptr);
}

}  // namespace
