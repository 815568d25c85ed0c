#pragma once
// The attribution SDK: revenue events, tracked at once and only written to the log as
// "TrackRevenue" (event token, revenue, currency, transaction id).

#include <string>

#include "device/CallLog.h"

namespace device {

class Attribution {
 public:
  static void TrackRevenue(const std::string& eventToken, double revenue, const std::string& currency,
                           const std::string& transactionId);
  static const CallLog& log();
};

}  // namespace device
