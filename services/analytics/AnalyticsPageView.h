#pragma once
// Sends a screen view of `page` each time it is enabled.

#include <string>

#include "engine/Component.h"

namespace Quill::Android::Analytics {

class AnalyticsPageView : public engine::Component {
 public:
  std::string page = "Title";

  void OnEnable() override;
};

}  // namespace Quill::Android::Analytics
