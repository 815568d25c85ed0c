#pragma once
// The remote settings:
//   /user/loadProductInfo  (device_id) {"productList", "othersList", "coinList"}, each a list of
//                          {"id", "productId", "name", "spriteName", "volume", "priceJp", "price",
//                           "descriptionJp", "description", "deleteFlg", "categoryId"}
// The entries live in the table product_info_entry (list "product", "others" or "coin", position
// within the list), seeded at start with the game's own tuning. Its value columns keep whatever
// kind of value is stored (a number or a text) and are sent as stored; a NULL leaves the member
// out.

#include "server/RouteTable.h"
#include "server/ServerDatabase.h"

namespace server {

class ProductInfoRoutes {
 public:
  static void Add(RouteTable& routes, ServerDatabase& db);
};

}  // namespace server
