/*
 * Reduces the game's analytics calls to the arguments GoogleAnalyticsManager takes, keeping no
 * state of its own.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/GoogleAnalyticsManager.h"
#include "toolkit/Debug.h"

namespace Quill::Android::Analytics {

using QM::GoogleAnalytics::GoogleAnalyticsManager;

std::string AnalyticsManager::Id() { return instance ? instance->id : std::string(); }

void AnalyticsManager::SendEvent(const std::string& category, const std::string& action, const std::string& /*label*/) {
  // The category becomes the hit's event name and the action its description.
  GoogleAnalyticsManager::LogEvent(category, action);
}

void AnalyticsManager::SendScreenView(const std::string& page) {
  Debug::Log("P = " + page);
  GoogleAnalyticsManager::LogScreen(page);
}

void AnalyticsManager::MeasureTransaction(const std::string& productId, const std::string& productName, int32_t price,
                                          const std::string& /*transactionId*/) {
  // The product id fills the transaction id's place and the product name the affiliation's; the
  // price is the revenue.
  GoogleAnalyticsManager::LogTransaction(productId, productName, price, 0, 0, "JPY");
}

}  // namespace Quill::Android::Analytics
