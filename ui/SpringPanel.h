#pragma once
// Glides a panel's object to a target local position, closing a share of the gap every frame
// (the larger the strength, the faster), and keeps the clip region in place on screen while it
// moves. Removing or disabling the component stops the glide.

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ui {

class SpringPanel : public engine::Component {
 public:
  engine::Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  // Starts (or retargets) the glide of the object's panel.
  static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& localPosition, float strength);

  void Update() override;
};

}  // namespace ui
