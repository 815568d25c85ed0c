/*
 * Runs one picker entry. Update compares the entry's catNo with that of the window's preview every
 * frame, so the selection mark follows the preview without being told. Click writes its own kind
 * into that preview and then has it redrawn.
 */
#include "cage/DressUpHamster.h"

#include "cage/DressUpWindow.h"
#include "cage/HamsterAnimation.h"
#include "engine/GameObject.h"

const engine::MessageTable& DressUpHamster::Messages() const {
  static const engine::MessageTable table({{"Click", &DressUpHamster::Click}}, engine::Component::Messages());
  return table;
}

void DressUpHamster::Init(int32_t kind) {
  catNo = kind;
  if (hamSprite) hamSprite->SetSpriteName(CatManager::GetImageName(kind, 1));
}

void DressUpHamster::Update() {
  const DressUpWindow* window = dressUpWindow.get();
  const bool selected = window != nullptr && window->hamsterAnimation && window->hamsterAnimation->catNo == catNo;
  if (selectSprite && selectSprite->gameObject()->activeSelf() != selected) {
    selectSprite->gameObject()->SetActive(selected);
  }
}

void DressUpHamster::Click() {
  DressUpWindow* window = dressUpWindow.get();
  if (window == nullptr || !window->hamsterAnimation) return;
  // Comes before the two calls below, since SetHamsterSprite picks its pictures from the preview's
  // catNo.
  window->hamsterAnimation->catNo = catNo;
  window->SetHamsterSprite();
  window->hamsterAnimation->SetDress();
}
