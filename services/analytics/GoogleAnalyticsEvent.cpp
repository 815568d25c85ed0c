/*
 * Sends the same hit from two triggers, enabling and tapping, with `_eventName` as the event
 * category and `_description` as its action.
 */
#include "services/analytics/GoogleAnalyticsEvent.h"

#include "services/analytics/GoogleAnalyticsManager.h"

namespace QM::GoogleAnalytics {

void GoogleAnalyticsEvent::OnEnable() {
  if (_logWhenEnabled) GoogleAnalyticsManager::LogEvent(_eventName, _description);
}

void GoogleAnalyticsEvent::OnClick() { GoogleAnalyticsManager::LogEvent(_eventName, _description); }

const engine::MessageTable& GoogleAnalyticsEvent::Messages() const {
  // One table for all instances, made on first use.
  static const engine::MessageTable table({{"OnClick", &GoogleAnalyticsEvent::OnClick}}, Component::Messages());
  return table;
}

}  // namespace QM::GoogleAnalytics
