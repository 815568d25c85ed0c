#include "puzzle/stages/Palette.h"

#include "engine/World.h"

namespace {
[[maybe_unused]] const bool kStaticsRegistered = (engine::World::AddStaticReset(&Palette::ResetStatics), true);
}  // namespace

void Palette::Update() {
  if (ui::Sprite* mark = check.get()) mark->gameObject()->SetActive(mode == SelectMode);
}

const engine::MessageTable& Palette::Messages() const {
  static const engine::MessageTable table({{"OnClick", &Palette::OnClick}}, engine::Component::Messages());
  return table;
}
