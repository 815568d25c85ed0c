#pragma once
// Quillmarsh::Camera::Aspect: keeps its camera fitted to a design ratio (9 × 16 unless the scene
// says otherwise) from the moment it wakes and again every frame, so rotations and window
// resizes are followed at once. Without a camera it logs so every frame.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "toolkit/camera/AspectFit.h"

namespace Quillmarsh::Camera {

class Aspect : public engine::Component {
 public:
  static constexpr float Width = toolkit::camera::AspectHelpers::Width;
  static constexpr float Height = toolkit::camera::AspectHelpers::Height;

  engine::Ref<engine::Camera> target;
  float width = Width;
  float height = Height;

  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() { toolkit::camera::AspectHelpers::AdjustAspect(target.get(), width, height); }
};

}  // namespace Quillmarsh::Camera
