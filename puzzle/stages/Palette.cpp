/*
 * Each button compares its own mode with the shared SelectMode every frame, so a tap on one also
 * clears the mark on another.
 */
#include "puzzle/stages/Palette.h"

#include "engine/World.h"

ENGINE_STATIC_RESET(&Palette::ResetStatics);

void Palette::Update() {
  if (ui::Sprite* mark = check.get()) mark->gameObject()->SetActive(mode == SelectMode);
}

const engine::MessageTable& Palette::Messages() const {
  static const engine::MessageTable table({{"OnClick", &Palette::OnClick}}, engine::Component::Messages());
  return table;
}
