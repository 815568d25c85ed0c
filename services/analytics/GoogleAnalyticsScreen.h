#pragma once
// Sends a screen-view hit of `_title` when enabled with `_logWhenEnabled` set.

#include <string>

#include "engine/Component.h"

namespace QM::GoogleAnalytics {

class GoogleAnalyticsScreen : public engine::Component {
 public:
  std::string _title = "Title";
  bool _logWhenEnabled = true;

  void OnEnable() override;
};

}  // namespace QM::GoogleAnalytics
