#pragma once
// The store catalogue under "/Purchase/":
//   /Purchase/GetProductList  (no fields) {"eof", "error", "serverDateTime",
//                             "productList": [{"id", "productId", "productType"}, ...]}
// The products (store ids named as the game's billing product ids; productType 0 consumable,
// 1 non-consumable, 2 subscription) live in the table purchase_product, seeded at start.
//   /Purchase/GetMstProduct   ("deviceId", "categoryId", "addedCategoryId" a comma list)
//                             {"mstProduct": [{"id", "productId", "productType", "weekday", "dayStart",
//                             "dayEnd", "start", "end", "needVer", "name", "spriteName", "volume",
//                             "priceJp", "price", "descriptionJp", "description", "deleteFlg"}, ...],
//                             "nowTime"}
// The store window's rows of the asked categories (1 diamond packs, 4 the monthly pass, 5 the
// daily diamond sale), from the table mst_product; no price or amount is below zero.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class PurchaseRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
