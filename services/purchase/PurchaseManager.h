#pragma once
// Sells the game's real-money products. Initialize fetches the store catalogue from the game
// server ("/Purchase/GetProductList", a GET through the self-starting request), sets up the
// purchase service with exactly those products and reports the catalogue to the one listener;
// Purchase(position) buys the catalogue entry at that 1-based position. Purchases the service
// delivers while no purchase of this run is under way (left open by an earlier run) wait in a
// pending list and are completed when the player next buys the same product, without a second
// store purchase. Every outcome goes to the listener; the module stores nothing itself.
//
// All state is static. The component exists only as the purchase service's listener object,
// made on first use on an object "PurchaseManager" kept through scene loads.
//
// The status is Loading from the moment Initialize sends the catalogue request until the
// service reports itself set up (Complete) or a failure puts back the status it had before.
// A listener that throws is caught here and logged; the module's own state is still settled. A
// purchase is confirmed to the service only once a listener has taken it without throwing;
// otherwise it stays open and waits in the pending list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/PurchaseService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "services/purchase/IPurchaseListener.h"
#include "services/purchase/ProductJson.h"

namespace QM::Purchase {

class PurchaseManager : public engine::Component, public device::StoreListener {
 public:
  enum class InitializeStatus { Idle = 0, Loading = 1, Complete = 2 };

  // The service's controller; set when the service reports itself set up.
  static inline device::StoreController* StoreController = nullptr;
  // The service's extensions (the Apple restore and deferred purchases); set with the controller.
  static inline device::ExtensionProvider* ExtensionProvider = nullptr;
  static inline InitializeStatus IsInitialized = InitializeStatus::Idle;
  // A purchase of this run is under way.
  static inline bool IsLoading = false;
  // The store id of the product being bought.
  static inline std::string ProductId;
  // The purchase being completed.
  static inline std::optional<device::StoreProduct> CurrenrtProduct;
  // The catalogue entry of the purchase started by Purchase; empty after Initialize.
  static inline std::optional<ProductDto> CurrenrtProductDto;

  // Fetches the catalogue and sets up the service. Refused through the listener of an earlier
  // call (none on the first) when offline, while initialising or while a purchase runs.
  static void Initialize(IPurchaseListener* purchaseListener, const std::string& generateId);
  // Starts or completes the purchase of the catalogue entry at that 1-based position.
  static void Purchase(int32_t productId);
  // Apple platforms only; fails everywhere else.
  static void RestoreNonConsumableIOS();

  // The persistent listener component, made on first use.
  static PurchaseManager* Instance();
  static bool HasNetworkConnection();

  // The pending list: delivered purchases that wait for the player to buy the same product.
  // Add skips a product whose transaction id is already listed; Remove takes out the last entry
  // with an equal transaction id; Get finds the first entry with an equal store-specific id.
  static void AddPurchasedProduct(const device::StoreProduct& product);
  static void RemovePurchasedProduct(const device::StoreProduct& product);
  static const device::StoreProduct* GetPurchasedProduct(const device::StoreProduct& product);

  // Back to the state at start (the world's reset calls it).
  static void Reset();

  // The purchase service's callbacks.
  void OnInitialized(device::StoreController& controller, device::ExtensionProvider& extensions) override;
  void OnInitializeFailed(device::InitializationFailureReason reason) override;
  // Only logs: the one-argument form reports the failure.
  void OnInitializeFailed(device::InitializationFailureReason reason, const std::string& message) override;
  device::PurchaseProcessingResult ProcessPurchase(device::StoreProduct& product) override;
  void OnPurchaseFailed(device::StoreProduct* product, device::PurchaseFailureReason reason) override;

 private:
  static IPurchaseListener* Listener();
  static void CatalogueArrived(const ProductJson& json);
  static void InitializeFailed(const std::string& error);
  static void CompleteProduct(const device::StoreProduct* product);
  // Logs the failure and tells the listener; clears IsLoading when this purchase had set it.
  static void PurchaseFailed(const std::string& error, bool clearLoading);
  static void OnRestoreTransactionsSuccess(bool result);
  // Apple platforms: a purchase waits for approval; logged and passed to the listener.
  static void OnRegisterPurchaseDeferred(const device::StoreProduct& product);
  static void OnRestoreTransactionsFailed(const std::string& error);

  static inline IPurchaseListener* _purchaseListener = nullptr;
  static inline engine::Ref<engine::Object> _listenerLife;  // set when the listener is an engine object
  static inline bool _listenerIsObject = false;
  static inline std::optional<ProductJson> _productJson;
  static inline std::vector<device::StoreProduct> _purchasedProductList;
  static inline std::string _generateId;
  static inline engine::Ref<PurchaseManager> _purchaseManager;
  static inline InitializeStatus _statusBeforeLoading = InitializeStatus::Idle;
};

}  // namespace QM::Purchase
