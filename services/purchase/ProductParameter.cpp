/*
 * Turns catalogue entries into the parameters the purchase service is configured with.
 * ToProductParameter walks the list and builds one parameter per usable entry through the
 * constructor, which keeps only the store key of the running platform. Results line up with the
 * input by index, so an entry that cannot be used leaves an empty slot instead of shifting its
 * successors.
 */
#include "services/purchase/ProductParameter.h"

#include <utility>

#include "engine/Application.h"
#include "toolkit/Debug.h"

namespace QM::Purchase {

ProductParameter::ProductParameter(std::string name, device::ProductType productType,
                                   const std::string& googlePlayProductKey, const std::string& appleAppStoreProductKey,
                                   const std::string& editorProductKey)
    : Name(std::move(name)), ProductType(productType) {
  // IDs ends up with at most one entry. An empty key adds none, so the map never holds a blank
  // store id.
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      if (!googlePlayProductKey.empty()) IDs[device::kGooglePlay] = googlePlayProductKey;
      break;
    case engine::RuntimePlatform::IPhonePlayer:
    case engine::RuntimePlatform::OSXPlayer:
      if (!appleAppStoreProductKey.empty()) IDs[device::kAppleAppStore] = appleAppStoreProductKey;
      break;
    case engine::RuntimePlatform::Editor:
      if (!editorProductKey.empty()) IDs[device::kEditorStore] = editorProductKey;
      break;
    case engine::RuntimePlatform::LinuxPlayer: break;
  }
}

std::vector<std::optional<ProductParameter>> ProductParameter::ToProductParameter(
    const std::vector<std::optional<ProductDto>>& products) {
  std::vector<std::optional<ProductParameter>> parameters;
  parameters.reserve(products.size());
  for (const std::optional<ProductDto>& product : products) {
    if (!product) {
      parameters.emplace_back();
      continue;
    }
    // The range is checked before the cast, since the number comes from the server. With
    // Subscription at 2, kinds 0 to 2 pass, while -1 or 3 leaves an empty slot.
    if (product->productType < 0 || product->productType > static_cast<int32_t>(device::ProductType::Subscription)) {
      Debug::LogWarning("ProductParameter: product \"" + product->productId + "\" has the unknown kind " +
                        std::to_string(product->productType) + " and is not registered");
      parameters.emplace_back();
      continue;
    }
    parameters.emplace_back(ProductParameter(product->productId, static_cast<device::ProductType>(product->productType),
                                             product->productId, product->productId, "dummy"));
  }
  return parameters;
}

}  // namespace QM::Purchase
