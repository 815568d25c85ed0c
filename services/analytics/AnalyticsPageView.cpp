/*
 * Turns each enabling into a screen-view hit, using the page set by then.
 */
#include "services/analytics/AnalyticsPageView.h"

#include "services/analytics/AnalyticsManager.h"

namespace Quill::Android::Analytics {

void AnalyticsPageView::OnEnable() { AnalyticsManager::SendScreenView(page); }

}  // namespace Quill::Android::Analytics
