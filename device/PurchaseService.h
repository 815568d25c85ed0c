#pragma once
// The in-app purchase service. A configuration lists the products (name, kind, ids per store);
// Initialize answers the listener in a later frame with OnInitialized(controller) or
// OnInitializeFailed(reason), as the profile says. Through the controller a purchase starts: the
// store shows its purchase sheet and, once the player confirms it, answers with
// ProcessPurchase(product) (success: a transaction id and a receipt; an empty receipt when the
// profile says so), OnPurchaseFailed(product, reason), a payment left pending until the test
// completes it, or nothing; a cancelled sheet fails as UserCancelled. A delivered purchase stays unconfirmed until
// the listener answers Complete or calls ConfirmPendingPurchase; unconfirmed purchases are
// delivered again after every later initialisation, like those the profile lists as bought
// earlier. A listener that is an engine object is not called once it is destroyed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "device/CallLog.h"

namespace device {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessingResult { Complete, Pending };
std::string ToString(PurchaseFailureReason reason);
std::string ToString(InitializationFailureReason reason);

// Store names for the ids of a product.
inline constexpr const char* kGooglePlay = "GooglePlay";
inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kEditorStore = "EditorStore";

struct ProductConfig {
  std::string name;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string> ids;  // store name -> store-specific id
};

class PurchaseConfiguration {
 public:
  PurchaseConfiguration& AddProduct(std::string name, ProductType type, std::map<std::string, std::string> ids = {});
  const std::vector<ProductConfig>& products() const { return products_; }

 private:
  std::vector<ProductConfig> products_;
};

struct StoreProduct {
  std::string id;               // the configured name
  std::string storeSpecificId;  // the Google Play id, else the name
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  std::string transactionID;
  std::string receipt;
  std::string priceText;
  bool hasReceipt() const { return !receipt.empty(); }
};

class StoreController {
 public:
  explicit StoreController(std::vector<StoreProduct> products) : products_(std::move(products)) {}
  StoreProduct* WithID(const std::string& id);
  const std::vector<StoreProduct>& all() const { return products_; }
  // Shows the purchase sheet of the product; the store answers once the player confirms it
  // (PurchaseService::ConfirmPurchaseSheet) or cancels it. Sheets asked for while one shows come
  // after it, in order.
  void InitiatePurchase(const std::string& id);
  void ConfirmPendingPurchase(const StoreProduct& product);

 private:
  friend class PurchaseService;
  // The sheet was confirmed: the payment goes as the profile says.
  void Pay(StoreProduct* product);

  std::vector<StoreProduct> products_;  // fixed once made, so handed-out pointers stay valid
};

// The Apple store's extensions: the restore of earlier transactions and the listener of deferred
// purchases (a payment held for approval is deferred: the listener hears of it in a later frame,
// and the purchase itself arrives when the payment goes through).
class AppleExtensions {
 public:
  void RestoreTransactions(std::function<void(bool)> done);
  void RegisterPurchaseDeferredListener(std::function<void(const StoreProduct&)> listener);
};

// The store-specific extensions handed over with the controller.
class ExtensionProvider {
 public:
  AppleExtensions& GetAppleExtensions() { return apple_; }

 private:
  AppleExtensions apple_;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // The newer form of a failed initialisation, with the store's message; this store reports
  // failures through the form above only.
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    (void)reason;
    (void)message;
  }
  virtual PurchaseProcessingResult ProcessPurchase(StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(StoreProduct* product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
 public:
  static void Initialize(StoreListener* listener, const PurchaseConfiguration& configuration);
  static StoreController* controller();  // the latest initialised one; null before
  static ExtensionProvider& extensions();
  // The store restores earlier transactions: every purchase not yet confirmed is delivered again
  // and `done` answers true in a later frame; false before an initialisation.
  static void RestoreTransactions(std::function<void(bool)> done);

  // The purchase sheet on screen: the product it offers (empty when none shows). The player's
  // confirm pays as the profile says; the cancel fails the purchase as UserCancelled. Each answers
  // the sheet on screen and is false when none shows.
  static std::string purchaseSheet();
  static bool ConfirmPurchaseSheet();
  static bool CancelPurchaseSheet();

  // Test controls and records.
  static bool CompletePendingPayment(const std::string& productId);  // a held payment goes through
  static std::vector<std::string> unconfirmedTransactions();
  static std::vector<std::string> confirmedTransactions();
  static const CallLog& log();  // "Initialize", "InitiatePurchase", "ConfirmPendingPurchase"
};

}  // namespace device
