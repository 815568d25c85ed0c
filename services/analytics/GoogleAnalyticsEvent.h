#pragma once
// Sends an event hit on every tap, and when enabled with `_logWhenEnabled` set.

#include <string>

#include "engine/Component.h"
#include "engine/Messages.h"

namespace QM::GoogleAnalytics {

class GoogleAnalyticsEvent : public engine::Component {
 public:
  std::string _eventName = "Click";
  std::string _description;
  bool _logWhenEnabled = false;

  void OnEnable() override;
  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace QM::GoogleAnalytics
