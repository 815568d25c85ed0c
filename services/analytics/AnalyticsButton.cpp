/*
 * Passes a tap to AnalyticsManager with the fields' values at that moment.
 */
#include "services/analytics/AnalyticsButton.h"

#include "services/analytics/AnalyticsManager.h"

namespace Quill::Android::Analytics {

void AnalyticsButton::OnClick() { AnalyticsManager::SendEvent(category, action, label); }

const engine::MessageTable& AnalyticsButton::Messages() const {
  // Built on first use, then shared by all instances.
  static const engine::MessageTable table({{"OnClick", &AnalyticsButton::OnClick}}, Component::Messages());
  return table;
}

}  // namespace Quill::Android::Analytics
