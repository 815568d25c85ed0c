#pragma once
// Keeps a box collider the size of a label's printed text, placed by the label's pivot: once per
// frame when the text or pivot changed since the last fit, and whenever its settings are edited.
// The box keeps its depth; its centre's depth takes that depth.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "ui/Label.h"

namespace Quill {

class WimbletLabelCollider : public engine::Component {
 public:
  engine::Ref<ui::Label> targetLabel;
  engine::Ref<engine::BoxCollider> targetCollider;
  std::string oldText;   // the text of the last fit
  ui::Pivot oldPivot{};  // the pivot of the last fit

  // Fits the box (needs the label and the box).
  void Set();

  void Update() override;
  void OnValidate() { Set(); }
};

}  // namespace Quill
