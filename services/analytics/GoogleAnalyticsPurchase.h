#pragma once
// A purchase-measuring component that scenes carry; on this platform its measurement does nothing
// (purchases are reported by the app-wide manager's transaction hit).

#include <cstdint>
#include <string>

#include "engine/Component.h"

class GoogleAnalyticsPurchase : public engine::Component {
 public:
  void MeasureTransaction(const std::string& /*productName*/, int32_t /*price*/, const std::string& /*transactionId*/) {
  }
};
