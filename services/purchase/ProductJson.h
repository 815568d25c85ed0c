#pragma once
// The store catalogue as the server sends it ("/Purchase/GetProductList") and as the purchase
// manager hands it to its listener once the purchase service is set up. A purchase position is
// the 1-based index into productList; an entry the server sent as null stays empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "toolkit/json/qm/JsonBase.h"

namespace QM::Purchase {

// One catalogue entry.
struct ProductDto {
  int32_t id = 0;           // the server's row id
  std::string productId;    // the store product id, a BillingProductId name ("diamond1" ...)
  int32_t productType = 0;  // 0 consumable, 1 non-consumable, 2 subscription
};
HAMSTER_RECORD(ProductDto, id, productId, productType)

struct ProductJson : QM::Json::JsonBase {
  std::vector<std::optional<ProductDto>> productList;
};
HAMSTER_RECORD_EXTENDS(ProductJson, QM::Json::JsonBase, productList)

}  // namespace QM::Purchase
