#pragma once
// A store button's product: the product id a purchase button stands for. Purchases go through the
// app-wide manager; this component only carries the id for the scene.

#include <string>

#include "engine/Component.h"

class BuyButtonController : public engine::Component {
 public:
  std::string productIdentifier;
};
