#pragma once
// The component of the scene "Start": the first frame lets the run's persistent components wake
// and run their first-frame steps; on the second frame it changes to "Title".

#include <cstdint>

#include "engine/Component.h"

class StartManager : public engine::Component {
 public:
  int32_t frame = 0;

  void Update() override;

  static constexpr const char* kNextScene = "Title";
};
