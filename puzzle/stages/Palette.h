#pragma once
// One button of the stage editor's palette: a tap selects its mode, and its check mark shows
// while its mode is the selected one. The editor opens with mode 1 selected.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class Palette : public engine::Component {
 public:
  static inline int32_t SelectMode = 1;

  int32_t mode = 0;
  engine::Ref<ui::Sprite> check;

  void Start() override { SelectMode = 1; }
  void Update() override;
  void OnClick() { SelectMode = mode; }

  static void ResetStatics() { SelectMode = 1; }

  const engine::MessageTable& Messages() const override;
};
