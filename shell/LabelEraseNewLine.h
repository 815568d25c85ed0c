#pragma once
// Keeps its label on one line: every line break in the label's text is removed each frame.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class LabelEraseNewLine : public engine::Component {
 public:
  engine::Ref<ui::Label> label;  // the label on the same object, taken on the first frame
  std::string text;              // kept for the scenes; nothing reads it

  void Start() override;
  void Update() override;
};
