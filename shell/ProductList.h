#pragma once
// The other store's product ids and prices: the six diamond packs of the store catalogue, with
// their prices in dollars. Nothing reads them; the catalogue comes from the server.

#include <array>
#include <string_view>

class ProductList {
 public:
  struct Product {
    std::string_view productId;
    std::string_view price;
  };

  static constexpr Product Diamond1{"diamond1", "0.99"};
  static constexpr Product Diamond2{"diamond2", "4.99"};
  static constexpr Product Diamond3{"diamond3", "9.99"};
  static constexpr Product Diamond4{"diamond4", "19.99"};
  static constexpr Product Diamond5{"diamond5", "49.99"};
  static constexpr Product Diamond6{"diamond6", "99.99"};
  static constexpr std::array<Product, 6> Products{Diamond1, Diamond2, Diamond3, Diamond4, Diamond5, Diamond6};
};
