/*
 * Looks up an unset camera before fitting; a target still null only logs.
 */
#include "toolkit/camera/AdjustAspect.h"

#include "engine/GameObject.h"

namespace Quill {

void AdjustAspect::Fit() {
  if (!target) target = GetComponent<engine::Camera>();
  Adjust(target.get(), width, height);
}

}  // namespace Quill
