#pragma once
// Base of components that act on a hardware key (scene-set `keyCode`), on Android only: in the
// late frame step the key going down, or a pending ForceExecute, runs Execute, at most once per
// second. Returning to the app lets the next press act at once.

#include "engine/Component.h"
#include "engine/Input.h"

namespace Quill::Android {

class AndroidButton : public engine::Component {
 public:
  static constexpr float Span = 1.0f;

  virtual void Execute() = 0;
  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;

  // The next late frame runs Execute as if the key had gone down (still debounced, Android only).
  void ForceExecute() { execute = true; }

  engine::KeyCode KeyCode() const { return keyCode; }
  void KeyCode(engine::KeyCode key) { keyCode = key; }

  engine::KeyCode keyCode = engine::KeyCode::None;
  float span = 0;
  bool execute = false;
};

}  // namespace Quill::Android
