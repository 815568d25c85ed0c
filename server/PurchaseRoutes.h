#pragma once
// The store catalogue under "/Purchase/":
//   /Purchase/GetProductList  (no fields) {"eof", "error", "serverDateTime",
//                             "productList": [{"id", "productId", "productType"}, ...]}
// The products (store ids named as the game's billing product ids; productType 0 consumable,
// 1 non-consumable, 2 subscription) live in the table purchase_product, seeded at start.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class PurchaseRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
