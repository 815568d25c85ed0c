#pragma once
// Quillmarsh::Basic::Camera::Aspect, the aspect helpers of the oldest toolkit generation:
// AdjustAspect(camera or object[, width, height]).

#include "toolkit/camera/AspectFit.h"

namespace Quillmarsh::Basic::Camera {

class Aspect : public toolkit::camera::AspectHelpers {};

}  // namespace Quillmarsh::Basic::Camera
