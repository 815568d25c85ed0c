#pragma once
// Quill::AdjustAspect: fits its camera (the camera of its own object when none is set, which it
// then keeps) to a design ratio when it is enabled and when its settings are edited; nothing per
// frame. Its static Adjust helpers are those of the other generations.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "toolkit/camera/AspectFit.h"

namespace Quill {

class AdjustAspect : public engine::Component {
 public:
  static constexpr float Width = toolkit::camera::AspectHelpers::Width;
  static constexpr float Height = toolkit::camera::AspectHelpers::Height;

  engine::Ref<engine::Camera> target;
  float width = Width;
  float height = Height;

  static void Adjust(engine::Camera* camera, float w, float h) {
    toolkit::camera::AspectHelpers::AdjustAspect(camera, w, h);
  }
  static void Adjust(engine::Camera* camera) { toolkit::camera::AspectHelpers::AdjustAspect(camera); }
  static void Adjust(engine::GameObject* go, float w, float h) {
    toolkit::camera::AspectHelpers::AdjustAspect(go, w, h);
  }
  static void Adjust(engine::GameObject* go) { toolkit::camera::AspectHelpers::AdjustAspect(go); }

  void OnEnable() override { Fit(); }
  // What the authoring tool calls after the settings were edited.
  void OnValidate() { Fit(); }

 private:
  void Fit();
};

}  // namespace Quill
