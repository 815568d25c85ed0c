#pragma once
// Sends an analytics event with its three fields when tapped. The header bar and the map change
// `label` before it fires; the label does not reach the service.

#include <string>

#include "engine/Component.h"
#include "engine/Messages.h"

namespace Quill::Android::Analytics {

class AnalyticsButton : public engine::Component {
 public:
  std::string category = "Title";
  std::string action = "Click";
  std::string label = "Title_Play";

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Quill::Android::Analytics
