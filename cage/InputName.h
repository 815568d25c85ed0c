#pragma once
// Beside a naming field: shows the field's text (the typed name, or its default text while
// nothing is typed) in the dialog's own label, copied every frame.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class InputName : public engine::Component {
 public:
  engine::Ref<ui::Label> textMesh;  // the label the player sees
  engine::Ref<ui::Label> uiLabel;   // the field's own label

  void Update() override;
};
