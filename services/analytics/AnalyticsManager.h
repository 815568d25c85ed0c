#pragma once
// The older front most game code calls for analytics; it forwards to the hit builder
// (QM::GoogleAnalytics::GoogleAnalyticsManager). The three sending operations are static and
// need no instance; the single-instance component only names the plug-in class and carries `id`.

#include <cstdint>
#include <string>

#include "toolkit/android/AndroidBase.h"

namespace Quill::Android::Analytics {

class AnalyticsManager : public Quill::Android::AndroidBase<AnalyticsManager> {
 public:
  std::string ClassName() const override { return "com.quillmarsh.analytics.AnalyticsManager"; }

  // The instance's `id`; "" without an instance.
  static std::string Id();

  // An event hit with the category and the action; the label is not sent.
  static void SendEvent(const std::string& category, const std::string& action, const std::string& label);
  // Logs "P = " and the page, then a screen-view hit.
  static void SendScreenView(const std::string& page);
  // A transaction hit in yen without tax or shipping; the transaction id is not sent.
  static void MeasureTransaction(const std::string& productId, const std::string& productName, int32_t price,
                                 const std::string& transactionId);

  std::string id;
};

}  // namespace Quill::Android::Analytics
