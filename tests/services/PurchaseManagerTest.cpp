// The purchase manager against the local server's store catalogue and the purchase service
// stand-in: set-up, purchases, deliveries from earlier runs, and every failure the listener hears.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/PurchaseService.h"
#include "engine/Application.h"
#include "services/purchase/IPurchaseListener.h"
#include "services/purchase/ProductParameter.h"
#include "services/purchase/PurchaseManager.h"
#include "tests/services/ServerFixture.h"

namespace {

using QM::Purchase::IPurchaseListener;
using QM::Purchase::ProductDto;
using QM::Purchase::ProductJson;
using QM::Purchase::ProductParameter;
using QM::Purchase::PurchaseJson;
using QM::Purchase::PurchaseManager;
using Status = PurchaseManager::InitializeStatus;
using Lines = std::vector<std::string>;

// Positions in the server's catalogue.
constexpr int kDiamond1 = 1;
// Positions count from 1: position 3 is productList[2]. With 14 products, 0 and 15 both lie
// outside.
constexpr int kDiamond2 = 2;
constexpr int kDiamond3 = 3;

// Writes down every call; can be told to throw from one operation.
class TestListener : public IPurchaseListener {
 public:
  // The call is noted before the throw, so a test can see that the listener was reached even when
  // it failed.
  void OnInitializeSeccess(const ProductJson& json) override {
    calls.push_back("OnInitializeSeccess(" + std::to_string(json.productList.size()) + ")");
    catalogue = json;
    if (throwOn == "OnInitializeSeccess") throw std::runtime_error("grant failed");
  }
  void OnInitializeFailed(const std::string& error) override { calls.push_back("OnInitializeFailed(" + error + ")"); }
  void OnPurchaseSeccess(const PurchaseJson& purchase) override {
    calls.push_back("OnPurchaseSeccess(" + purchase.productId + ")");
    // Noted before the throw as well. A purchase whose grant failed and is tried again therefore
    // appears twice with the same id.
    transactions.push_back(purchase.transactionId);
    if (throwOn == "OnPurchaseSeccess") throw std::runtime_error("grant failed");
  }
  void OnPurchaseFailed(const std::string& error) override { calls.push_back("OnPurchaseFailed(" + error + ")"); }
  void OnRegisterPurchaseDeferred(const device::StoreProduct& product) override {
    calls.push_back("OnRegisterPurchaseDeferred(" + product.id + ")");
  }
  void OnRestoreTransactionsSuccess(bool result) override {
    calls.push_back(std::string("OnRestoreTransactionsSuccess(") + (result ? "true" : "false") + ")");
  }
  void OnRestoreTransactionsFailed(const std::string& error) override {
    calls.push_back("OnRestoreTransactionsFailed(" + error + ")");
  }

  // Hands the calls over and leaves the list empty, so each comparison covers only what was heard
  // since the last one.
  Lines Take() { return std::exchange(calls, {}); }

  Lines calls;
  std::vector<std::string> transactions;
  ProductJson catalogue;
  std::string throwOn;
};

class PurchaseManagerTest : public servicestest::ServerFixture {
 protected:
  // Initialises and waits for the listener's answer.
  Lines InitializeAndWait() {
    PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
    // Returns at the first report. A set-up that reports twice has to be awaited by the test
    // itself.
    EXPECT_TRUE(StepUntilAnswered([&] { return !listener.calls.empty(); }));
    return listener.Take();
  }
  // Void because of the ASSERT, which leaves only this helper: after a failure here the calling
  // test still goes on.
  void Ready() { ASSERT_EQ(InitializeAndWait(), Lines{"OnInitializeSeccess(14)"}); }
  // Buys as a player does: the purchase, then the confirm on the phone's purchase sheet.
  static void Buy(int position) {
    PurchaseManager::Purchase(position);
    device::PurchaseService::ConfirmPurchaseSheet();
  }
  Lines PurchaseAndWait(int position) {
    Buy(position);
    // IsLoading is false again once a purchase has ended, and also when it was refused at once, so
    // the wait suits both.
    EXPECT_TRUE(StepUntilAnswered([&] { return !PurchaseManager::IsLoading; }));
    Step();  // a second report of the same failure arrives in the same frame
    return listener.Take();
  }
  // Counts purchases started in the store. A delivery completed from the pending list does not
  // raise it.
  static int StorePurchases() { return device::PurchaseService::log().Count("InitiatePurchase"); }

  TestListener listener;
};

TEST_F(PurchaseManagerTest, TheServersCatalogueSetsUpTheServiceAndAPurchaseCompletes) {
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  // The status changes within the call, before the server has answered, which is what lets a
  // second set-up be refused.
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Loading);
  ASSERT_TRUE(StepUntilAnswered([&] { return !listener.calls.empty(); }));
  EXPECT_EQ(listener.Take(), Lines{"OnInitializeSeccess(14)"});
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Complete);
  ASSERT_EQ(listener.catalogue.productList.size(), 14u);
  EXPECT_EQ(listener.catalogue.productList[2]->productId, "diamond3");
  // Exactly the catalogue's products, in its order, were registered with the service.
  const Lines registered = device::PurchaseService::log().Last("Initialize");
  ASSERT_EQ(registered.size(), 14u);
  EXPECT_EQ(registered.front(), "diamond1");
  EXPECT_EQ(registered.back(), "monthly_login_bonus");
  ASSERT_NE(PurchaseManager::StoreController, nullptr);
  EXPECT_EQ(PurchaseManager::StoreController->WithID("diamond3")->storeSpecificId, "diamond3");

  EXPECT_EQ(PurchaseAndWait(kDiamond3), Lines{"OnPurchaseSeccess(diamond3)"});
  EXPECT_EQ(PurchaseManager::ProductId, "diamond3");
  ASSERT_EQ(listener.transactions.size(), 1u);
  EXPECT_FALSE(listener.transactions[0].empty());
  // Confirmed are exactly the transactions that the listener was given, and none stays open.
  EXPECT_EQ(device::PurchaseService::confirmedTransactions(), listener.transactions);
  EXPECT_TRUE(device::PurchaseService::unconfirmedTransactions().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Joined();
  // The device id is sent with the request but must not appear in the log.
  EXPECT_FALSE(log.Contains("QM-DESKTOP-0001"));
}

// Deliveries left over from an earlier run go into the pending list and are granted only when the
// player buys that product again. The store counter tells such a completion from a new payment.
TEST_F(PurchaseManagerTest, ADeliveryFromAnEarlierRunWaitsUntilTheSameProductIsBoughtAgain) {
  // The same product twice, to show that each waiting delivery completes a purchase of its own.
  device::Device::Edit().purchase.unconfirmed = {"diamond2", "diamond2"};
  Ready();
  // Frames in which an early grant would have reached the listener.
  Step(3);
  EXPECT_TRUE(listener.calls.empty()) << "nothing is granted at start-up";
  ASSERT_NE(PurchaseManager::GetPurchasedProduct(*PurchaseManager::StoreController->WithID("diamond2")), nullptr);
  EXPECT_EQ(device::PurchaseService::unconfirmedTransactions().size(), 2u);

  // Buying another product goes to the store as usual.
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseSeccess(diamond1)"});
  EXPECT_EQ(StorePurchases(), 1);

  // Buying the waiting product completes the oldest delivery without a store purchase, twice.
  const std::vector<std::string> waiting = device::PurchaseService::unconfirmedTransactions();
  EXPECT_EQ(PurchaseAndWait(kDiamond2), Lines{"OnPurchaseSeccess(diamond2)"});
  EXPECT_EQ(PurchaseAndWait(kDiamond2), Lines{"OnPurchaseSeccess(diamond2)"});
  // Still 1, from diamond1: both diamond2 purchases were served from the list.
  EXPECT_EQ(StorePurchases(), 1);
  // The first transaction belongs to diamond1 and is skipped. The others must match the waiting
  // ones in order, so the oldest was completed first.
  EXPECT_EQ(std::vector<std::string>(listener.transactions.begin() + 1, listener.transactions.end()), waiting);
  EXPECT_TRUE(device::PurchaseService::unconfirmedTransactions().empty());

  // The list is empty now: the next one is a store purchase again.
  EXPECT_EQ(PurchaseAndWait(kDiamond2), Lines{"OnPurchaseSeccess(diamond2)"});
  EXPECT_EQ(StorePurchases(), 2);
}

// Entries are kept apart by transaction but looked up by product. Adding T-1, T-1 and T-2 leaves
// T-1 and T-2; the lookup gives T-1, after its removal T-2, and after the second removal null.
TEST_F(PurchaseManagerTest, ThePendingListKeepsOneEntryPerTransaction) {
  device::StoreProduct first{"diamond1", "diamond1", device::ProductType::Consumable, true, "T-1", "receipt-1", ""};
  device::StoreProduct second = first;
  second.transactionID = "T-2";
  PurchaseManager::AddPurchasedProduct(first);
  PurchaseManager::AddPurchasedProduct(first);
  PurchaseManager::AddPurchasedProduct(second);
  EXPECT_EQ(PurchaseManager::GetPurchasedProduct(second)->transactionID, "T-1") << "the first of that product";
  PurchaseManager::RemovePurchasedProduct(first);
  EXPECT_EQ(PurchaseManager::GetPurchasedProduct(first)->transactionID, "T-2") << "T-1 was listed once";
  PurchaseManager::RemovePurchasedProduct(second);
  EXPECT_EQ(PurchaseManager::GetPurchasedProduct(first), nullptr);
}

// Each case spoils one thing, expects the listener's exact reports, and then buys diamond2 to show
// that the failure did not leave the manager busy.
TEST_F(PurchaseManagerTest, APurchaseFailsThroughTheListenerWithTheReasonAndTheNextOneIsAccepted) {
  struct Case {
    const char* name;
    // Changes a fresh profile, so a case names only what differs from a working service.
    std::function<void(device::PurchaseProfile&)> arrange;
    int position;
    Lines heard;
  } cases[] = {
      {"unknown to the service",
       [](device::PurchaseProfile& p) { p.unknownProducts = {"diamond1"}; },
       kDiamond1,
       {"OnPurchaseFailed(商品が存在しません)"}},
      {"not available",
       [](device::PurchaseProfile& p) { p.unavailableProducts = {"diamond1"}; },
       kDiamond1,
       {"OnPurchaseFailed(商品が課金できる状態ではありません)"}},
      {"cancelled in the store",
       [](device::PurchaseProfile& p) {
         // The outcome is tied to diamond1, so the diamond2 purchase at the end of the case still
         // succeeds. A cancelled payment is reported twice, first in general terms and then with
         // the service's reason.
         p.outcomes = {{"diamond1", "fail"}};
       },
       kDiamond1,
       {"OnPurchaseFailed(課金処理が失敗しました)",
        "OnPurchaseFailed(Product:null, PurchaseFailureReason:UserCancelled)"}},
      {"position past the catalogue", [](device::PurchaseProfile&) {}, 15, {"OnPurchaseFailed(商品が存在しません)"}},
      {"position 0", [](device::PurchaseProfile&) {}, 0, {"OnPurchaseFailed(商品が存在しません)"}},
      {"no receipt",
       [](device::PurchaseProfile& p) {
         // The payment goes through but arrives without a receipt, and the manager rejects it as
         // not valid.
         p.outcomes = {{"diamond1", "emptyReceipt"}};
       },
       kDiamond1,
       {"OnPurchaseFailed(有効な商品ではありません)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device::PurchaseProfile& profile = device::Device::Edit().purchase;
    // Assigned through the reference, so the live profile is reset and nothing from the previous
    // case stays in force.
    profile = device::PurchaseProfile{};
    c.arrange(profile);
    // Set up again after the profile was changed, because the service gets its products during
    // set-up.
    Ready();
    log.Clear();
    EXPECT_EQ(PurchaseAndWait(c.position), c.heard);
    EXPECT_FALSE(PurchaseManager::IsLoading);
    // One line even for the cancelled purchase, although the listener hears two reports there.
    EXPECT_EQ(log.Count(engine::LogType::Error, "PurchaseManager.OnPurchaseFailed(error:"), 1);
    EXPECT_EQ(PurchaseAndWait(kDiamond2), Lines{"OnPurchaseSeccess(diamond2)"});
  }
}

// A delivery that can never be granted must leave the pending list after its failure; otherwise
// each later purchase of the product would meet it again and never reach the store.
TEST_F(PurchaseManagerTest, ADeliveryWithoutReceiptDoesNotBlockTheProduct) {
  device::Device::Edit().purchase.outcomes = {{"diamond1", "emptyReceipt"}};
  Ready();
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseFailed(有効な商品ではありません)"});
  // The service delivers the open purchase again at the next set-up; it waits in the pending
  // list, fails once more when the product is bought, and is dropped from the list.
  device::Device::Edit().purchase.outcomes.clear();
  Ready();
  Step(2);
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseFailed(有効な商品ではありません)"});
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseSeccess(diamond1)"});
  // The first and the third purchase went to the store; the second was answered from the pending
  // list.
  EXPECT_EQ(StorePurchases(), 2);
}

// A refused call must change nothing: the work in progress keeps its status and still delivers its
// own result.
TEST_F(PurchaseManagerTest, RefusalsLeaveTheRunningWorkAlone) {
  // Before the catalogue is known.
  PurchaseManager::Purchase(kDiamond1);
  EXPECT_TRUE(listener.calls.empty()) << "no listener is registered yet";
  Ready();

  // While a payment is held in the store, neither a new set-up nor a second purchase starts.
  device::Device::Edit().purchase.outcome = "pending";
  Buy(kDiamond1);
  ASSERT_TRUE(PurchaseManager::IsLoading);
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  // Not followed by a confirm, since the refusal comes before any purchase sheet is shown.
  PurchaseManager::Purchase(kDiamond2);
  // No frame has run since the two calls, so refusals are reported within the call itself.
  EXPECT_EQ(listener.Take(),
            (Lines{"OnInitializeFailed(他の課金処理が実行中です)", "OnPurchaseFailed(他の課金処理が実行中です)"}));
  // The refused set-up did not set the status back to Loading.
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Complete);
  ASSERT_TRUE(device::PurchaseService::CompletePendingPayment("diamond1"));
  ASSERT_TRUE(StepUntilAnswered([&] { return !PurchaseManager::IsLoading; }));
  EXPECT_EQ(listener.Take(), Lines{"OnPurchaseSeccess(diamond1)"});

  // A second set-up while one runs.
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  // Only this second call is refused. The first goes on, and its success is the single report at
  // the end of the wait below.
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  EXPECT_EQ(listener.Take(), Lines{"OnInitializeFailed(初期化処理が実行中です)"});
  // The catalogue is known from the earlier set-up, yet a purchase is still refused while a new
  // one runs.
  PurchaseManager::Purchase(kDiamond1);
  EXPECT_EQ(listener.Take(), Lines{"OnPurchaseFailed(初期化処理が終わっていません)"});
  ASSERT_TRUE(StepUntilAnswered([&] { return !listener.calls.empty(); }));
  EXPECT_EQ(listener.Take(), Lines{"OnInitializeSeccess(14)"});

  // Restoring is for Apple platforms only.
  PurchaseManager::RestoreNonConsumableIOS();
  EXPECT_EQ(listener.Take(), Lines{"OnRestoreTransactionsFailed(iOS環境ではありません)"});
}

TEST_F(PurchaseManagerTest, OnMacAndIPhoneARestoreAsksTheStoreAndReportsItsAnswer) {
  // Set before the set-up, because the platform decides under which store the products are
  // registered.
  engine::Application::SetPlatform(engine::RuntimePlatform::OSXPlayer);
  Ready();
  for (auto platform : {engine::RuntimePlatform::OSXPlayer, engine::RuntimePlatform::IPhonePlayer}) {
    // The platform changes without a new set-up, so the restore has to look at the current one
    // when it is called.
    engine::Application::SetPlatform(platform);
    PurchaseManager::RestoreNonConsumableIOS();
    ASSERT_TRUE(StepUntilAnswered([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.Take(), Lines{"OnRestoreTransactionsSuccess(true)"});
  }
  EXPECT_EQ(device::PurchaseService::log().Count("RestoreTransactions"), 2);
  ASSERT_NE(PurchaseManager::ExtensionProvider, nullptr);

  // A payment held for approval is deferred: the listener hears of it, and the purchase arrives
  // when the payment goes through.
  device::Device::Edit().purchase.outcome = "pending";
  Buy(kDiamond1);
  ASSERT_TRUE(StepUntilAnswered([&] { return !listener.calls.empty(); }));
  // On this platform a held payment is reported as deferred. In the refusal test, which keeps the
  // default platform, the same "pending" outcome brings no such report.
  EXPECT_EQ(listener.Take(), Lines{"OnRegisterPurchaseDeferred(diamond1)"});
  EXPECT_TRUE(log.Contains("OnRegisterPurchaseDeferred(Product product : diamond1)"));
  ASSERT_TRUE(device::PurchaseService::CompletePendingPayment("diamond1"));
  ASSERT_TRUE(StepUntilAnswered([&] { return !PurchaseManager::IsLoading; }));
  EXPECT_EQ(listener.Take(), Lines{"OnPurchaseSeccess(diamond1)"});
}

// The very first set-up fails silently when offline. After one has succeeded, the same situation
// is reported for both calls.
TEST_F(PurchaseManagerTest, OfflineTheFirstSetUpReportsNothingAndALaterOneRetries) {
  device::Device::Edit().network = device::Reachability::NotReachable;
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  // Silence cannot be awaited, so a fixed number of frames has to pass before the checks.
  StepAnswered(30);
  EXPECT_TRUE(listener.calls.empty());
  // The status must not stay at Loading, or the later set-up would be refused as already running.
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
  EXPECT_EQ(device::PurchaseService::log().Count("Initialize"), 0);

  device::Device::Edit().network = device::Reachability::ViaLocalAreaNetwork;
  Ready();
  device::Device::Edit().network = device::Reachability::NotReachable;
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  PurchaseManager::Purchase(kDiamond1);
  EXPECT_EQ(listener.Take(), (Lines{"OnInitializeFailed(通信ができません)", "OnPurchaseFailed(通信ができません)"}));
}

TEST_F(PurchaseManagerTest, ASetUpFailureIsReportedAndLeavesTheStatusAsItWas) {
  // The catalogue request is answered with an error.
  server.server().database().Exec("DROP TABLE purchase_product");
  // The text says that the product list could not be fetched. The service is not touched in this
  // case, as its call count below shows.
  EXPECT_EQ(InitializeAndWait(), Lines{"OnInitializeFailed(商品リストの取得に失敗しまいした)"});
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
  EXPECT_EQ(device::PurchaseService::log().Count("Initialize"), 0);

  // The catalogue comes, the service fails: two reports, the second with the reason's name.
  server.server().database().Exec(
      "CREATE TABLE purchase_product (id INTEGER PRIMARY KEY, product_id TEXT, product_type INTEGER);"
      "INSERT INTO purchase_product VALUES (1, 'diamond1', 0)");
  // The rebuilt table makes the catalogue request work again, so the failure now comes from the
  // service alone.
  device::Device::Edit().purchase.initialize = "fail";
  PurchaseManager::Initialize(&listener, "QM-DESKTOP-0001");
  // Waits for both reports; InitializeAndWait would return after the first.
  ASSERT_TRUE(StepUntilAnswered([&] { return listener.calls.size() == 2; }));
  EXPECT_EQ(listener.Take(),
            (Lines{"OnInitializeFailed(初期化処理に失敗しました)", "OnInitializeFailed(PurchasingUnavailable)"}));
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);

  // A later set-up that works.
  device::Device::Edit().purchase.initialize = "ok";
  // The rebuilt table holds a single product, hence 1 instead of 14.
  EXPECT_EQ(InitializeAndWait(), Lines{"OnInitializeSeccess(1)"});
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Complete);
}

// The listener is foreign code that runs inside the manager's own steps. If it throws, the error
// is logged, the step does not count as done, and the manager can be used again.
TEST_F(PurchaseManagerTest, AListenerThatThrowsIsLoggedAndTheModuleStaysUsable) {
  listener.throwOn = "OnInitializeSeccess";
  EXPECT_EQ(InitializeAndWait(), Lines{"OnInitializeSeccess(14)"});
  // The success was announced, but as the listener threw, the status does not become Complete.
  EXPECT_EQ(PurchaseManager::IsInitialized, Status::Idle);
  EXPECT_EQ(log.Count(engine::LogType::Error, "grant failed"), 1);

  listener.throwOn = "OnPurchaseSeccess";
  Ready();
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseSeccess(diamond1)"});
  // The busy flag has to fall even though the grant threw, or every later purchase would be
  // refused.
  EXPECT_FALSE(PurchaseManager::IsLoading);
  // The grant did not go through, so the purchase stays open and the next try completes it.
  EXPECT_TRUE(device::PurchaseService::confirmedTransactions().empty());
  listener.throwOn.clear();
  EXPECT_EQ(PurchaseAndWait(kDiamond1), Lines{"OnPurchaseSeccess(diamond1)"});
  // The listener was called twice for one payment: the retry completed the open delivery.
  EXPECT_EQ(StorePurchases(), 1);
  // Both calls carried the same transaction, which is confirmed once, after the grant that worked.
  EXPECT_EQ(device::PurchaseService::confirmedTransactions(), Lines{listener.transactions[0]});

  // Without a listener nobody grants a delivery, so it is not confirmed either.
  PurchaseManager::Initialize(nullptr, "QM-DESKTOP-0001");
  // Not PurchaseAndWait, since no listener is there to hear a result; only the busy flag tells
  // when the purchase has ended.
  Buy(kDiamond3);
  ASSERT_TRUE(StepUntilAnswered([&] { return !PurchaseManager::IsLoading; }));
  // The one confirmed transaction is still that of diamond1.
  EXPECT_EQ(device::PurchaseService::confirmedTransactions().size(), 1u);
  // Registers the listener again and lets the service deliver the open purchase anew.
  Ready();
  Step(2);
  EXPECT_EQ(PurchaseAndWait(kDiamond3), Lines{"OnPurchaseSeccess(diamond3)"});
  // One store purchase each for diamond1 and diamond3; the completions of open deliveries are not
  // counted.
  EXPECT_EQ(StorePurchases(), 2);
  EXPECT_EQ(device::PurchaseService::confirmedTransactions().size(), 2u);
}

// The conversion needs no server, only the engine's platform setting and the log.
class ProductParameterTest : public testsupport::EngineTest {};

TEST_F(ProductParameterTest, EachEntryIsRegisteredUnderTheStoreOfTheRunningPlatform) {
  // One ordinary entry, one empty, one of another known kind and one whose kind is unknown.
  const std::vector<std::optional<ProductDto>> catalogue{ProductDto{1, "diamond1", 0}, std::nullopt,
                                                         ProductDto{3, "starterpack", 1}, ProductDto{4, "odd", 7}};
  struct Case {
    engine::RuntimePlatform platform;
    // Maps the store's name to the product's id there. The editor store gets a dummy id, and a
    // platform without a store gets an empty map while the entry itself remains.
    std::map<std::string, std::string> ids;
  } cases[] = {
      {engine::RuntimePlatform::Android, {{device::kGooglePlay, "diamond1"}}},
      {engine::RuntimePlatform::IPhonePlayer, {{device::kAppleAppStore, "diamond1"}}},
      {engine::RuntimePlatform::Editor, {{device::kEditorStore, "dummy"}}},
      {engine::RuntimePlatform::LinuxPlayer, {}},
  };
  for (const Case& c : cases) {
    engine::Application::SetPlatform(c.platform);
    const auto parameters = ProductParameter::ToProductParameter(catalogue);
    // The result keeps the catalogue's length, with empty places for entries that cannot be
    // registered, so that each position still means the same product.
    ASSERT_EQ(parameters.size(), 4u);
    ASSERT_TRUE(parameters[0]);
    EXPECT_EQ(parameters[0]->Name, "diamond1");
    EXPECT_EQ(parameters[0]->IDs, c.ids);
    EXPECT_FALSE(parameters[1]) << "an empty entry stays empty";
    EXPECT_EQ(parameters[2]->ProductType, device::ProductType::NonConsumable);
    EXPECT_FALSE(parameters[3]) << "an unknown kind is not registered";
  }
  // The log is not cleared between the cases: one warning for each of the four platforms.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "\"odd\" has the unknown kind 7"), 4);
  EXPECT_TRUE(ProductParameter::ToProductParameter({}).empty());
}

}  // namespace
