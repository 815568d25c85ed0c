/*
 * Plays the store's side of in-app purchasing from the device profile, with its state in one
 * resettable record. Initialize stores the listener, builds a controller from the configuration
 * and queues the answer. InitiatePurchase only queues a sheet; ConfirmPurchaseSheet takes the
 * front one off and lets its controller pay, which ends in a delivered purchase, a failure, a held
 * payment or silence. Delivered purchases wait in the unconfirmed list until confirmed, and
 * Initialize and RestoreTransactions deliver from that list again.
 */
#include "device/PurchaseService.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/StaticState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace device {
namespace {

// Indexed by the enum's value, so the order must match PurchaseFailureReason: "UserCancelled" at
// index 4 is the enumerator with value 4. Both ToString and Parse rely on this.
constexpr const char* kFailureNames[] = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
// Same rule as above, for InitializationFailureReason.
constexpr const char* kInitFailureNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};

// The listener and, when it is an engine object, a handle that tells whether it still lives.
struct Listener {
  StoreListener* listener = nullptr;
  engine::Ref<engine::Object> life;
  bool isObject = false;
  // Only an engine object can be checked for life. A plain listener is returned as it is, so it
  // must outlive the calls made to it.
  StoreListener* get() const { return isObject && !life ? nullptr : listener; }
};

struct PurchaseServiceState {
  Listener listener;
  // Earlier controllers are kept because sheets and queued callbacks hold raw pointers to them.
  // The unique_ptr keeps each address fixed while the vector grows.
  std::vector<std::unique_ptr<StoreController>> controllers;  // every one made, the latest last
  std::vector<StoreProduct> unconfirmed;                      // delivered, not yet confirmed
  std::vector<std::string> confirmed;
  std::vector<std::string> heldPayments;  // product ids
  // The purchase sheets asked for and not yet answered, the one on screen first: store, product.
  std::deque<std::pair<StoreController*, std::string>> sheets;
  // Has no fields of its own to clear; the deferred listener it registers lives in this record, so
  // Reset leaves it out.
  ExtensionProvider extensions;
  std::function<void(const StoreProduct&)> deferredListener;
  bool earlierPurchasesSeeded = false;
  int nextTransaction = 1;
  CallLog log;
  void Reset() {
    listener = {};
    controllers.clear();
    unconfirmed.clear();
    confirmed.clear();
    heldPayments.clear();
    sheets.clear();
    deferredListener = nullptr;
    earlierPurchasesSeeded = false;
    nextTransaction = 1;
    log.Clear();
  }
};

PurchaseServiceState& purchaseServiceState() { return StaticState<PurchaseServiceState>(); }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Turns a reason from the profile into its enum value by its position in the name table. Text that
// matches no name gives a warning and the fallback.
template <class Names, class Enum>
Enum Parse(const Names& names, const std::string& text, Enum fallback) {
  for (size_t i = 0; i < std::size(names); ++i) {
    if (text == names[i]) return static_cast<Enum>(i);
  }
  engine::Log::Warning("PurchaseService: unknown reason \"" + text + "\" in the profile");
  return fallback;
}

void DeliverToListener(std::function<void(StoreListener&)> fn) {
  // The listener is looked up when the callback runs, not when it is queued. One destroyed in
  // between is skipped, and one replaced in between hands the call to its successor.
  MainThread::Deliver(Device::profile().purchase.delivery, [fn = std::move(fn)] {
    if (StoreListener* l = purchaseServiceState().listener.get()) fn(*l);
  });
}

// Works on a copy, so the controller's entry stays unchanged until the purchase is delivered.
StoreProduct MakeTransaction(const StoreProduct& product, bool withReceipt) {
  PurchaseServiceState& s = purchaseServiceState();
  StoreProduct bought = product;
  // A store's order ids never repeat on a device, also after the app started again (which
  // starts this count afresh): the time of the order makes them unique.
  bought.transactionID = "GPA.3300-" + std::to_string(engine::Clocks::UtcNow().ticks / 10'000) + "-" +
                         std::to_string(s.nextTransaction++);
  // Payload is a JSON text inside a JSON string, hence the escaped quotes. For the store id coins
  // it reads "Payload":"{\"productId\":\"coins\"}".
  bought.receipt = withReceipt ? R"({"Store":"GooglePlay","TransactionID":")" + bought.transactionID +
                                     R"(","Payload":"{\"productId\":\")" + bought.storeSpecificId + R"(\"}"})"
                               : "";
  return bought;
}

void Confirm(const std::string& transactionId) {
  PurchaseServiceState& s = purchaseServiceState();
  std::erase_if(s.unconfirmed, [&](const StoreProduct& p) { return p.transactionID == transactionId; });
  s.confirmed.push_back(transactionId);
}

// Hands a bought product to the listener through the controller's entry of that product.
void DeliverPurchase(StoreController* controller, const StoreProduct& bought) {
  // Recorded before the delivery is queued, so a purchase that finds no living listener stays in
  // the list for a later initialisation or restore.
  purchaseServiceState().unconfirmed.push_back(bought);
  DeliverToListener([controller, bought](StoreListener& l) {
    StoreProduct* entry = controller->WithID(bought.id);
    if (entry == nullptr) return;
    // The entry is shared by all purchases of the product and shows the one delivered last. The
    // confirmation below uses the captured copy, so it settles exactly this transaction.
    entry->transactionID = bought.transactionID;
    entry->receipt = bought.receipt;
    if (l.ProcessPurchase(*entry) == PurchaseProcessingResult::Complete) Confirm(bought.transactionID);
  });
}

}  // namespace

std::string ToString(PurchaseFailureReason reason) { return kFailureNames[static_cast<int>(reason)]; }
std::string ToString(InitializationFailureReason reason) { return kInitFailureNames[static_cast<int>(reason)]; }

PurchaseConfiguration& PurchaseConfiguration::AddProduct(std::string name, ProductType type,
                                                         std::map<std::string, std::string> ids) {
  products_.push_back({std::move(name), type, std::move(ids)});
  return *this;
}

// Accepts the configured name or the store's own id; the first product that matches wins, and null
// means no match.
StoreProduct* StoreController::WithID(const std::string& id) {
  for (StoreProduct& p : products_) {
    if (p.id == id || p.storeSpecificId == id) return &p;
  }
  return nullptr;
}

void StoreController::InitiatePurchase(const std::string& id) {
  PurchaseServiceState& s = purchaseServiceState();
  s.log.Add("InitiatePurchase", {id});
  StoreProduct* product = WithID(id);
  if (product == nullptr || !product->availableToPurchase) {
    const std::string known = product ? product->id : std::string();
    // The callback captures the id and looks the product up again when it runs, so the listener
    // gets the controller's own entry.
    DeliverToListener([this, known](StoreListener& l) {
      l.OnPurchaseFailed(WithID(known), PurchaseFailureReason::ProductUnavailable);
    });
    return;
  }
  // The phone's purchase sheet: nothing is bought until the player confirms it.
  s.sheets.emplace_back(this, product->id);
  s.log.Add("ShowPurchaseSheet", {product->id});
}

void StoreController::Pay(StoreProduct* product) {
  PurchaseServiceState& s = purchaseServiceState();
  const PurchaseProfile& p = Device::profile().purchase;
  // An outcome set for this product goes before the profile's general one.
  auto it = p.outcomes.find(product->id);
  const std::string outcome = it != p.outcomes.end() ? it->second : p.outcome;
  if (outcome == "success" || outcome == "emptyReceipt") {
    // "emptyReceipt" is a normal delivery with a transaction id, only without the receipt text.
    DeliverPurchase(this, MakeTransaction(*product, outcome == "success"));
  } else if (outcome == "fail") {
    const PurchaseFailureReason reason = Parse(kFailureNames, p.failure, PurchaseFailureReason::Unknown);
    const std::string productId = product->id;
    DeliverToListener([this, productId, reason](StoreListener& l) { l.OnPurchaseFailed(WithID(productId), reason); });
  } else if (outcome == "pending") {
    // Held by product id until CompletePendingPayment turns it into a purchase; nothing enters the
    // unconfirmed list yet.
    s.heldPayments.push_back(product->id);
    if (s.deferredListener) {
      MainThread::Deliver(p.delivery, [deferred = *product] {
        // Checked again because the listener may have been cleared or replaced since the call was
        // queued. The product is captured as a copy.
        if (purchaseServiceState().deferredListener) purchaseServiceState().deferredListener(deferred);
      });
    }
  } else if (outcome != "never") {
    // "never" is the silent way to get no answer; an unknown word also gets none, but leaves this
    // warning.
    engine::Log::Warning("PurchaseService: unknown outcome \"" + outcome + "\"; the store does not answer");
  }
}

void StoreController::ConfirmPendingPurchase(const StoreProduct& product) {
  purchaseServiceState().log.Add("ConfirmPendingPurchase", {product.id, product.transactionID});
  Confirm(product.transactionID);
}

void PurchaseService::Initialize(StoreListener* listener, const PurchaseConfiguration& configuration) {
  PurchaseServiceState& s = purchaseServiceState();
  std::vector<std::string> names;
  for (const ProductConfig& c : configuration.products()) names.push_back(c.name);
  s.log.Add("Initialize", names);
  // Stored before the profile is read, because the failure answer below needs the listener too.
  s.listener.listener = listener;
  // StoreListener is not derived from Object, so this cast asks whether the listener's actual
  // class also is one; it gives null if not.
  auto* object = dynamic_cast<engine::Object*>(listener);
  s.listener.isObject = object != nullptr;
  s.listener.life = object;

  const PurchaseProfile& p = Device::profile().purchase;
  // Neither this return nor the failure below makes a controller, so controller() keeps its former
  // value.
  if (p.initialize == "never") return;
  if (p.initialize != "ok") {
    const InitializationFailureReason reason =
        Parse(kInitFailureNames, p.initializeFailure, InitializationFailureReason::PurchasingUnavailable);
    DeliverToListener([reason](StoreListener& l) { l.OnInitializeFailed(reason); });
    return;
  }
  std::vector<StoreProduct> products;
  for (const ProductConfig& c : configuration.products()) {
    // An unknown product is left out altogether and WithID will not find it, while an unavailable
    // one below is listed but cannot be bought.
    if (Contains(p.unknownProducts, c.name)) continue;
    auto google = c.ids.find(kGooglePlay);
    // A missing or empty Google Play id falls back to the name: coins with the id shop.coins keeps
    // both, coins without one uses coins twice.
    products.push_back({c.name, google != c.ids.end() && !google->second.empty() ? google->second : c.name, c.type,
                        !Contains(p.unavailableProducts, c.name)});
  }
  s.controllers.push_back(std::make_unique<StoreController>(std::move(products)));
  StoreController* controller = s.controllers.back().get();
  // Done once until the next reset; otherwise each initialisation would make new transactions for
  // the same earlier purchases.
  if (!s.earlierPurchasesSeeded) {
    s.earlierPurchasesSeeded = true;
    for (const std::string& id : p.unconfirmed) {
      if (const StoreProduct* product = controller->WithID(id))
        s.unconfirmed.push_back(MakeTransaction(*product, true));
    }
  }
  // Queued ahead of the purchases below. controller() already returns the new controller by now,
  // before the listener has heard of it.
  DeliverToListener([controller](StoreListener& l) { l.OnInitialized(*controller, purchaseServiceState().extensions); });
  std::vector<StoreProduct> again;
  // DeliverPurchase appends to s.unconfirmed, so the loop must walk a list taken out of it;
  // looping over the member itself would use invalid iterators once it grew.
  again.swap(s.unconfirmed);
  for (const StoreProduct& bought : again) {
    if (controller->WithID(bought.id) != nullptr) DeliverPurchase(controller, bought);
  }
}

void AppleExtensions::RestoreTransactions(std::function<void(bool)> done) {
  PurchaseService::RestoreTransactions(std::move(done));
}

void AppleExtensions::RegisterPurchaseDeferredListener(std::function<void(const StoreProduct&)> listener) {
  purchaseServiceState().deferredListener = std::move(listener);
}

ExtensionProvider& PurchaseService::extensions() { return purchaseServiceState().extensions; }

StoreController* PurchaseService::controller() {
  PurchaseServiceState& s = purchaseServiceState();
  return s.controllers.empty() ? nullptr : s.controllers.back().get();
}

void PurchaseService::RestoreTransactions(std::function<void(bool)> done) {
  PurchaseServiceState& s = purchaseServiceState();
  s.log.Add("RestoreTransactions", {});
  StoreController* c = controller();
  if (c != nullptr) {
    // Taken out first for the same reason as in Initialize. The transactions keep their ids, as
    // nothing is bought anew.
    std::vector<StoreProduct> again;
    again.swap(s.unconfirmed);
    for (const StoreProduct& bought : again) {
      if (c->WithID(bought.id) != nullptr) DeliverPurchase(c, bought);
    }
  }
  // Queued after the purchases; the result is fixed now, at the time of the call.
  MainThread::Deliver(Device::profile().purchase.delivery, [done = std::move(done), restored = c != nullptr] {
    if (done) done(restored);
  });
}

std::string PurchaseService::purchaseSheet() {
  const PurchaseServiceState& s = purchaseServiceState();
  return s.sheets.empty() ? std::string() : s.sheets.front().second;
}

bool PurchaseService::ConfirmPurchaseSheet() {
  PurchaseServiceState& s = purchaseServiceState();
  if (s.sheets.empty()) return false;
  // A copy, not a reference, since the next line destroys the front element.
  const auto [controller, productId] = s.sheets.front();
  s.sheets.pop_front();
  s.log.Add("ConfirmPurchaseSheet", {productId});
  // The controller that opened the sheet pays, even if a later Initialize has made a newer one.
  if (StoreProduct* product = controller->WithID(productId)) controller->Pay(product);
  return true;
}

bool PurchaseService::CancelPurchaseSheet() {
  PurchaseServiceState& s = purchaseServiceState();
  if (s.sheets.empty()) return false;
  StoreController* controller = s.sheets.front().first;
  const std::string productId = s.sheets.front().second;
  s.sheets.pop_front();
  s.log.Add("CancelPurchaseSheet", {productId});
  DeliverToListener([controller, productId](StoreListener& l) {
    l.OnPurchaseFailed(controller->WithID(productId), PurchaseFailureReason::UserCancelled);
  });
  return true;
}

bool PurchaseService::CompletePendingPayment(const std::string& productId) {
  PurchaseServiceState& s = purchaseServiceState();
  auto it = std::find(s.heldPayments.begin(), s.heldPayments.end(), productId);
  StoreController* c = controller();
  // All checks come before the erase, so a refused call leaves the held payment in place.
  if (it == s.heldPayments.end() || c == nullptr || c->WithID(productId) == nullptr) return false;
  // Removes one entry only: a product held twice needs two calls.
  s.heldPayments.erase(it);
  DeliverPurchase(c, MakeTransaction(*c->WithID(productId), true));
  return true;
}

std::vector<std::string> PurchaseService::unconfirmedTransactions() {
  std::vector<std::string> out;
  for (const StoreProduct& p : purchaseServiceState().unconfirmed) out.push_back(p.transactionID);
  return out;
}

std::vector<std::string> PurchaseService::confirmedTransactions() { return purchaseServiceState().confirmed; }
const CallLog& PurchaseService::log() { return purchaseServiceState().log; }

}  // namespace device
