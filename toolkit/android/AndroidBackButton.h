#pragma once
// Base of components that act on the hardware back key (Escape), on Android only: the key going
// down runs Execute in the late frame step, at most once per second; returning to the app lets
// the next press act at once.

#include "engine/Component.h"

namespace Quill::Android {

class AndroidBackButton : public engine::Component {
 public:
  static constexpr float Span = 1.0f;

  virtual void Execute() = 0;
  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;

  float span = 0;
};

}  // namespace Quill::Android
