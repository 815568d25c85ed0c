/*
 * Runs real-money purchases as a chain of static steps and service callbacks. Initialize requests
 * the catalogue, CatalogueArrived passes its products to the service, and OnInitialized stores the
 * controller that Purchase needs. Purchase either completes an earlier delivery from the pending
 * list or asks the store, which answers through ProcessPurchase or OnPurchaseFailed.
 * CompleteProduct lets the listener grant the product before the service is told to confirm it.
 * IsInitialized and IsLoading gate the entry points, so a path that ends a purchase has to clear
 * IsLoading or later purchases are refused.
 */
#include "services/purchase/PurchaseManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/purchase/ProductParameter.h"
#include "toolkit/Debug.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/qm/JsonController.h"

namespace QM::Purchase {
namespace {

constexpr const char* kOffline = "通信ができません";
constexpr const char* kInitializing = "初期化処理が実行中です";
constexpr const char* kPurchaseRunning = "他の課金処理が実行中です";
constexpr const char* kCatalogueFailed = "商品リストの取得に失敗しまいした";
constexpr const char* kNotInitialized = "初期化処理が終わっていません";
constexpr const char* kNoSuchProduct = "商品が存在しません";
constexpr const char* kNotPurchasable = "商品が課金できる状態ではありません";
constexpr const char* kInvalidProduct = "有効な商品ではありません";
constexpr const char* kStoreFailed = "課金処理が失敗しました";
constexpr const char* kServiceFailed = "初期化処理に失敗しました";

ENGINE_STATIC_RESET([] { PurchaseManager::Reset(); });

// Runs a listener call; one that throws is logged and counts as returned. False when it threw.
template <class Call>
bool TellStore(const char* operation, Call&& call) {
  // Exceptions stop here so that the caller's remaining steps, such as clearing IsLoading, still
  // run. The result matters where a throw changes the outcome, as in CompleteProduct and
  // OnInitialized.
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("PurchaseManager: the listener's ") + operation + " failed: " + e.what());
  } catch (...) {
    Debug::LogError(std::string("PurchaseManager: the listener's ") + operation + " failed");
  }
  return false;
}

bool IsApplePlatform() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXPlayer;
}

}  // namespace

// A listener that is an engine object is handed out only while its Ref still holds. The separate
// flag is needed because the Ref is also empty for a listener that is no engine object, and that
// one must still be returned.
IPurchaseListener* PurchaseManager::Listener() {
  if (_listenerIsObject && !_listenerLife) return nullptr;
  return _purchaseListener;
}

bool PurchaseManager::HasNetworkConnection() {
  return device::Device::internetReachability() != device::Reachability::NotReachable;
}

PurchaseManager* PurchaseManager::Instance() {
  if (!_purchaseManager) {
    engine::GameObject* object = engine::GameObject::Create("PurchaseManager");
    engine::GameObject::DontDestroyOnLoad(object);
    _purchaseManager = object->AddComponent<PurchaseManager>();
  }
  return _purchaseManager.get();
}

void PurchaseManager::Initialize(IPurchaseListener* purchaseListener, const std::string& generateId) {
  // The conditions are tested in order and the first match gives the text: offline while Loading
  // reports kOffline. The test comes before the new listener is stored, so a refused call leaves
  // the running setup and its listener untouched.
  const char* refusal = !HasNetworkConnection()                      ? kOffline
                        : IsInitialized == InitializeStatus::Loading ? kInitializing
                        : IsLoading                                  ? kPurchaseRunning
                                                                     : nullptr;
  if (refusal != nullptr) {
    InitializeFailed(refusal);
    return;
  }
  _generateId = generateId;
  _purchaseListener = purchaseListener;
  auto* object = dynamic_cast<engine::Object*>(purchaseListener);
  _listenerIsObject = object != nullptr;
  _listenerLife = object;
  CurrenrtProduct.reset();
  CurrenrtProductDto.reset();
  // A null listener ends here with the old listener and current purchase cleared, but no request
  // is sent and the status stays as it was.
  if (purchaseListener == nullptr) return;

  _productJson.reset();
  // Saved before Loading overwrites it, so that a failed refresh of a Complete manager returns to
  // Complete and not to Idle.
  _statusBeforeLoading = IsInitialized;
  IsInitialized = InitializeStatus::Loading;
  QM::Json::JsonController<ProductJson>(Quillmarsh::Json::URL::Purchase("GetProductList"), CatalogueArrived, [] {
    IsInitialized = _statusBeforeLoading;
    InitializeFailed(kCatalogueFailed);
  });
}

void PurchaseManager::CatalogueArrived(const ProductJson& json) {
  // Kept whole, including entries that are skipped below, because Purchase takes positions in this
  // list. Dropping an entry would shift the positions after it.
  _productJson = json;
  device::PurchaseConfiguration configuration;
  for (const std::optional<ProductParameter>& parameter : ProductParameter::ToProductParameter(json.productList)) {
    if (parameter) configuration.AddProduct(parameter->Name, parameter->ProductType, parameter->IDs);
  }
  device::PurchaseService::Initialize(Instance(), configuration);
}

void PurchaseManager::InitializeFailed(const std::string& error) {
  if (IPurchaseListener* listener = Listener())
    TellStore("OnInitializeFailed", [&] { listener->OnInitializeFailed(error); });
}

void PurchaseManager::OnInitialized(device::StoreController& controller, device::ExtensionProvider& extensions) {
  // The connection can be lost between the request and this callback. The failure path then puts
  // the earlier status back, and the new controller is not stored.
  if (!HasNetworkConnection()) {
    OnInitializeFailed(device::InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  StoreController = &controller;
  ExtensionProvider = &extensions;
  if (IsApplePlatform()) {
    extensions.GetAppleExtensions().RegisterPurchaseDeferredListener(
        [](const device::StoreProduct& product) { OnRegisterPurchaseDeferred(product); });
  }
  // Set before the listener is told, so that it can already call Purchase from inside
  // OnInitializeSeccess.
  IsInitialized = InitializeStatus::Complete;
  IPurchaseListener* listener = Listener();
  if (listener == nullptr) return;
  // A copy, because the listener may call Initialize again from its callback, which resets
  // _productJson while the listener still holds the reference.
  const ProductJson catalogue = _productJson.value_or(ProductJson{});
  if (!TellStore("OnInitializeSeccess", [&] { listener->OnInitializeSeccess(catalogue); })) {
    IsInitialized = InitializeStatus::Idle;
  }
}

void PurchaseManager::OnInitializeFailed(device::InitializationFailureReason reason) {
  // Only a setup in progress is rolled back; a failure reported in another state leaves the status
  // alone.
  if (IsInitialized == InitializeStatus::Loading) IsInitialized = _statusBeforeLoading;
  // The listener gets two calls for one failure: first the general text, then the reason as text.
  InitializeFailed(kServiceFailed);
  InitializeFailed(device::ToString(reason));
}

void PurchaseManager::OnInitializeFailed(device::InitializationFailureReason reason, const std::string& message) {
  (void)reason;
  (void)message;
  Debug::Log("課金初期化失敗");
}

void PurchaseManager::Purchase(int32_t productId) {
  const char* refusal = !HasNetworkConnection()                       ? kOffline
                        : IsInitialized != InitializeStatus::Complete ? kNotInitialized
                        : IsLoading                                   ? kPurchaseRunning
                                                                      : nullptr;
  if (refusal != nullptr) {
    // The flag is left alone because this call has not set it. Clearing it here would let a second
    // tap release the lock of the purchase that is still running.
    PurchaseFailed(refusal, false);
    return;
  }
  IsLoading = true;
  CurrenrtProduct.reset();
  const std::vector<std::optional<ProductDto>>* list = _productJson ? &_productJson->productList : nullptr;
  // The order of the tests matters: the lower bound comes before the cast to size_t and both
  // bounds before the indexing. With three entries, positions 1 to 3 read indices 0 to 2, while 0,
  // -1 and 4 are refused, as is a position whose entry is empty.
  if (list == nullptr || productId < 1 || static_cast<size_t>(productId) > list->size() || !(*list)[productId - 1]) {
    Debug::LogWarning("PurchaseManager: there is no catalogue entry at position " + std::to_string(productId));
    PurchaseFailed(kNoSuchProduct, true);
    return;
  }
  CurrenrtProductDto = (*list)[productId - 1];
  ProductId = CurrenrtProductDto->productId;
  device::StoreProduct* product = StoreController != nullptr ? StoreController->WithID(ProductId) : nullptr;
  if (product == nullptr) {
    PurchaseFailed(kNoSuchProduct, true);
    return;
  }
  // Looked up before availableToPurchase is tested, so a product that was already delivered can be
  // completed even when it is not on sale now.
  if (const device::StoreProduct* pending = GetPurchasedProduct(*product)) {
    // GetPurchasedProduct points into the pending list, and CompleteProduct erases that element
    // before it confirms the purchase. The copy keeps the product readable until the end.
    const device::StoreProduct delivered = *pending;
    CompleteProduct(&delivered);
    return;
  }
  if (!product->availableToPurchase) {
    PurchaseFailed(kNotPurchasable, true);
    return;
  }
  // IsLoading stays set on return; ProcessPurchase or OnPurchaseFailed ends the purchase later.
  StoreController->InitiatePurchase(ProductId);
}

device::PurchaseProcessingResult PurchaseManager::ProcessPurchase(device::StoreProduct& product) {
  const device::StoreProduct delivered = product;
  // The entry is empty until Purchase has picked one, so what the service delivers right after
  // setup is listed and not granted unasked.
  if (CurrenrtProductDto) {
    CompleteProduct(&delivered);
  } else {
    AddPurchasedProduct(delivered);
  }
  // Returned in both cases, since confirmation is given separately by CompleteProduct once the
  // listener has taken the product.
  return device::PurchaseProcessingResult::Pending;
}

void PurchaseManager::CompleteProduct(const device::StoreProduct* product) {
  if (product == nullptr || !product->hasReceipt()) {
    // A delivery without receipt can never complete; it must not keep the product from sale.
    if (product != nullptr) RemovePurchasedProduct(*product);
    PurchaseFailed(kInvalidProduct, true);
    return;
  }
  CurrenrtProduct = *product;
  PurchaseJson purchase;
  purchase.productId = product->storeSpecificId;
  purchase.transactionId = product->transactionID;
  IPurchaseListener* listener = Listener();
  // A missing listener and one that throws count the same: not granted, hence not confirmed.
  const bool granted = listener != nullptr &&
                       TellStore("OnPurchaseSeccess", [&] { listener->OnPurchaseSeccess(purchase); });
  // Cleared only after the listener returns, so a Purchase call made inside OnPurchaseSeccess is
  // refused as already running.
  IsLoading = false;
  if (!granted) {
    // Nobody granted it: the purchase stays open in the service and waits in the pending list,
    // so buying the same product again completes it.
    AddPurchasedProduct(*product);
    return;
  }
  // Does nothing for a fresh delivery that was never listed; for one taken from the pending list
  // it prevents a second grant.
  RemovePurchasedProduct(*product);
  if (StoreController != nullptr) StoreController->ConfirmPendingPurchase(*product);
}

void PurchaseManager::PurchaseFailed(const std::string& error, bool clearLoading) {
  Debug::LogError("PurchaseManager.OnPurchaseFailed(error:" + (error.empty() ? std::string("null") : error) + ")");
  if (IPurchaseListener* listener = Listener())
    TellStore("OnPurchaseFailed", [&] { listener->OnPurchaseFailed(error); });
  // As in CompleteProduct, the listener is told first, so a retry from inside its callback still
  // finds the flag set.
  if (clearLoading) IsLoading = false;
}

void PurchaseManager::OnPurchaseFailed(device::StoreProduct* product, device::PurchaseFailureReason reason) {
  // Sends the general text first; PurchaseFailed below follows with the receipt and reason, and
  // then releases the flag.
  if (IPurchaseListener* listener = Listener())
    TellStore("OnPurchaseFailed", [&] { listener->OnPurchaseFailed(kStoreFailed); });
  const std::string receipt = product != nullptr && product->hasReceipt() ? product->receipt : "null";
  PurchaseFailed("Product:" + receipt + ", PurchaseFailureReason:" + device::ToString(reason), true);
}

void PurchaseManager::RestoreNonConsumableIOS() {
  // The platform is tested first, so an offline Android player gets the platform message and not
  // the offline one.
  if (!IsApplePlatform()) {
    OnRestoreTransactionsFailed("iOS環境ではありません");
  } else if (IsInitialized != InitializeStatus::Complete) {
    OnRestoreTransactionsFailed("初期化が終わっていません");
  } else if (!HasNetworkConnection()) {
    OnRestoreTransactionsFailed(kOffline);
  } else {
    device::ExtensionProvider* extensions = ExtensionProvider;
    if (extensions == nullptr) {
      OnRestoreTransactionsFailed("初期化が終わっていません");
      return;
    }
    extensions->GetAppleExtensions().RestoreTransactions([](bool result) { OnRestoreTransactionsSuccess(result); });
  }
}

void PurchaseManager::OnRestoreTransactionsSuccess(bool result) {
  Debug::Log(std::string("OnRestoreTransactionsSuccess(bool ") + (result ? "True" : "False") + ")");
  if (IPurchaseListener* listener = Listener()) {
    TellStore("OnRestoreTransactionsSuccess", [&] { listener->OnRestoreTransactionsSuccess(result); });
  }
}

void PurchaseManager::OnRegisterPurchaseDeferred(const device::StoreProduct& product) {
  Debug::Log("OnRegisterPurchaseDeferred(Product product : " + product.id + ")");
  if (IPurchaseListener* listener = Listener()) {
    TellStore("OnRegisterPurchaseDeferred", [&] { listener->OnRegisterPurchaseDeferred(product); });
  }
}

void PurchaseManager::OnRestoreTransactionsFailed(const std::string& error) {
  Debug::LogError("OnRestoreTransactionsFailed(string error : " + error + ")");
  if (IPurchaseListener* listener = Listener()) {
    TellStore("OnRestoreTransactionsFailed", [&] { listener->OnRestoreTransactionsFailed(error); });
  }
  IsLoading = false;
}

void PurchaseManager::AddPurchasedProduct(const device::StoreProduct& product) {
  // The transaction id is the key, not the product: two purchases of one consumable are both kept,
  // while the same transaction delivered twice is listed once. It also lets CompleteProduct put
  // back an entry that never left the list.
  const bool listed =
      std::any_of(_purchasedProductList.begin(), _purchasedProductList.end(),
                  [&](const device::StoreProduct& p) { return p.transactionID == product.transactionID; });
  if (!listed) _purchasedProductList.push_back(product);
}

void PurchaseManager::RemovePurchasedProduct(const device::StoreProduct& product) {
  for (auto it = _purchasedProductList.rbegin(); it != _purchasedProductList.rend(); ++it) {
    if (it->transactionID == product.transactionID) {
      // A reverse iterator's base() is one element further on, so it is advanced first. With three
      // entries and a match at index 1, it.base() is index 2 and std::next(it).base() is index 1,
      // the one to erase.
      _purchasedProductList.erase(std::next(it).base());
      return;
    }
  }
}

const device::StoreProduct* PurchaseManager::GetPurchasedProduct(const device::StoreProduct& product) {
  for (const device::StoreProduct& p : _purchasedProductList) {
    // Compares the store-specific id, because the caller wants any open purchase of this product
    // and does not know its transaction. The pointer is valid only until the list changes.
    if (p.storeSpecificId == product.storeSpecificId) return &p;
  }
  return nullptr;
}

void PurchaseManager::Reset() {
  StoreController = nullptr;
  ExtensionProvider = nullptr;
  IsInitialized = InitializeStatus::Idle;
  IsLoading = false;
  ProductId.clear();
  CurrenrtProduct.reset();
  CurrenrtProductDto.reset();
  _purchaseListener = nullptr;
  _listenerLife = nullptr;
  _listenerIsObject = false;
  _productJson.reset();
  _purchasedProductList.clear();
  _generateId.clear();
  // Only the reference is dropped; the next Instance call makes a new component.
  _purchaseManager = nullptr;
  _statusBeforeLoading = InitializeStatus::Idle;
}

}  // namespace QM::Purchase
