#pragma once
// Quill::CameraCustom::Aspect, the aspect helpers of the middle toolkit generation:
// AdjustAspect(camera or object[, width, height]), and the design size in local units.

#include "toolkit/camera/AspectFit.h"

namespace Quill::CameraCustom {

class Aspect : public toolkit::camera::AspectHelpers {
 public:
  static constexpr float LoacalWidth() { return 450.0f; }
  static constexpr float LoacalHeight() { return 800.0f; }
};

}  // namespace Quill::CameraCustom
