/*
 * Reports the screen again on every enabling, not just the first, while the flag is set.
 */
#include "services/analytics/GoogleAnalyticsScreen.h"

#include "services/analytics/GoogleAnalyticsManager.h"

namespace QM::GoogleAnalytics {

void GoogleAnalyticsScreen::OnEnable() {
  if (_logWhenEnabled) GoogleAnalyticsManager::LogScreen(_title);
}

}  // namespace QM::GoogleAnalytics
