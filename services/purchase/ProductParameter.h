#pragma once
// What one catalogue product is registered with in the purchase service: its name, its kind and
// the store-specific id under the store of the running platform (Google Play on Android, the
// Apple store on the iPhone player, the simulated store in the editor, none elsewhere).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/PurchaseService.h"
#include "services/purchase/ProductJson.h"

namespace QM::Purchase {

class ProductParameter {
 public:
  ProductParameter(std::string name, device::ProductType productType, const std::string& googlePlayProductKey,
                   const std::string& appleAppStoreProductKey, const std::string& editorProductKey);

  // One parameter per catalogue entry, in order: name and store keys the entry's productId, the
  // editor key "dummy". An empty entry stays empty, and so does an entry whose kind is not one
  // the service knows (with a warning): such a product is not registered.
  static std::vector<std::optional<ProductParameter>> ToProductParameter(
      const std::vector<std::optional<ProductDto>>& products);

  std::string Name;
  device::ProductType ProductType;
  std::map<std::string, std::string> IDs;  // store name -> store-specific id
};

}  // namespace QM::Purchase
