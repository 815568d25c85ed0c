/*
 * Finds stage objects afresh on each call, so tests can poll while scenes change.
 */
#include "tests/support/StageLookup.h"

#include "engine/GameObject.h"
#include "playerdata/DiamondShop.h"
#include "puzzle/stages/StageModeManager.h"
#include "services/DiamondShopItem.h"
#include "shell/MessageWindow.h"
#include "tween/Tween.h"

namespace testsupport {

StageModeManager* Stage() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  StageModeManager* stage = object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
  // The controller exists before its moves are set, so null also means "not ready yet" and callers
  // can simply keep waiting.
  return stage != nullptr && stage->restTouchInit ? stage : nullptr;
}

bool WindowStands(const MessageWindow* window) {
  return window != nullptr && window->GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window->window.get());
}

DiamondShopItem* TopPackRow(DiamondShop& store) {
  DiamondShopItem* top = nullptr;
  for (engine::GameObject* child :
       store.diamondShopItemBase->gameObject()->transform().parent()->gameObject().children()) {
    auto* row = child->GetComponent<DiamondShopItem>();
    // The template's siblings are searched, leaving out hidden rows and the vip row.
    if (row == nullptr || !child->activeSelf() || row == store.vip.get()) continue;
    // Local y grows upward, so the largest value is the top row; on a tie the earlier child stays.
    if (top == nullptr || child->transform().localPosition().y > top->gameObject()->transform().localPosition().y)
      top = row;
  }
  return top;
}

}  // namespace testsupport
