#pragma once
// An offer-wall button of the offer network. Its tap does nothing on this platform; it only
// names the place of the offer it would show.

#include "engine/Component.h"
#include "playerdata/DiamondShop.h"

class TapjoyShowOfferButton : public engine::Component {
 public:
  DiamondShop::TapjoyPlace tapjoyPlace = DiamondShop::TapjoyPlace::DiamondShop;
};
