#pragma once
// The shown stage score: counts up towards the real score, halving the distance every frame.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"

class Score : public engine::Component {
 public:
  engine::Ref<ui::Label> numberLabel;
  int32_t currentValue = 0;  // the real score; the stage flow adds to it
  float workValue = 0;       // the shown score

  void Update() override;
};
