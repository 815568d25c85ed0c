#pragma once
// Names the screen a scene reports; it has no behaviour of its own.

#include <string>

#include "engine/Component.h"

class GoogleAnalyticsUse : public engine::Component {
 public:
  std::string screenName;
};
