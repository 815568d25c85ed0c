/*
 * Passes the row's pack to the coin shop window, and lists BuyCoin by name so that a button
 * message can start it.
 */
#include "services/DiamondShopItem.h"

#include "shops/CoinShop.h"

void DiamondShopItem::BuyCoin() {
  if (CoinShop* shop = coinShop.get(); shop != nullptr && diamondInfo) shop->BuyCoin(*diamondInfo);
}

const engine::MessageTable& DiamondShopItem::Messages() const {
  static const engine::MessageTable table({{"BuyCoin", &DiamondShopItem::BuyCoin}}, Component::Messages());
  return table;
}
