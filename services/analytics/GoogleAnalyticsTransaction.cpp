/*
 * With the flag set, each enabling sends the hit again, since nothing here remembers that the
 * transaction was already reported.
 */
#include "services/analytics/GoogleAnalyticsTransaction.h"

#include "services/analytics/GoogleAnalyticsManager.h"

namespace QM::GoogleAnalytics {

void GoogleAnalyticsTransaction::OnEnable() {
  if (_logWhenEnabled) {
    GoogleAnalyticsManager::LogTransaction(_transactionId, _affiliation, _revenue, _tax, _shipping, _currency);
  }
}

}  // namespace QM::GoogleAnalytics
