#pragma once
// Sends a transaction hit of its six fields when enabled with `_logWhenEnabled` set.

#include <string>

#include "engine/Component.h"

namespace QM::GoogleAnalytics {

class GoogleAnalyticsTransaction : public engine::Component {
 public:
  std::string _transactionId;
  std::string _affiliation;
  double _revenue = 0;
  double _tax = 0;
  double _shipping = 0;
  std::string _currency = "JPY";
  bool _logWhenEnabled = false;

  void OnEnable() override;
};

}  // namespace QM::GoogleAnalytics
