#pragma once
// What the purchase manager reports, to its one listener (the app-wide manager). Every outcome
// of an initialisation, a purchase and a restore arrives here; the texts of the failures are
// the manager's (see PurchaseManager.h). The two Apple-only operations are part of the contract
// but are never called on the platforms this game runs on.

#include <string>

#include "device/PurchaseService.h"
#include "services/purchase/ProductJson.h"
#include "services/purchase/PurchaseJson.h"

namespace QM::Purchase {

class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;
  // The purchase service is set up with this catalogue.
  virtual void OnInitializeSeccess(const ProductJson& json) = 0;
  virtual void OnInitializeFailed(const std::string& error) = 0;
  virtual void OnPurchaseSeccess(const PurchaseJson& purchaseJson) = 0;
  virtual void OnPurchaseFailed(const std::string& error) = 0;
  // Apple platforms: a purchase was deferred.
  virtual void OnRegisterPurchaseDeferred(const device::StoreProduct& product) = 0;
  // Apple platforms: a restore finished.
  virtual void OnRestoreTransactionsSuccess(bool result) = 0;
  virtual void OnRestoreTransactionsFailed(const std::string& error) = 0;
};

}  // namespace QM::Purchase
