/*
 * Works out alpha and visibility by recursing through the panels above, up to the topmost one.
 * Nothing is cached, so a change to a panel above shows at the next call.
 */
#include "ui/Panel.h"

#include <cmath>

namespace ui {

float Panel::finalAlpha() const {
  const Panel* parent = parentPanel();
  return alpha_ * (parent != nullptr ? parent->finalAlpha() : 1.0f);
}

ClipRegion Panel::finalClipRegion() const { return {baseClipRegion.center + clipOffset, baseClipRegion.size}; }

bool Panel::IsVisible(const engine::Vector3& worldPoint) const {
  if (hasClipping() && gameObject() != nullptr) {
    const engine::Vector3 local = transform().InverseTransformPoint(worldPoint);
    const ClipRegion r = finalClipRegion();
    // The edges count as inside: a region centred on 0 with width 300 accepts x from -150 to 150.
    if (std::fabs(local.x - r.center.x) > r.size.x * 0.5f || std::fabs(local.y - r.center.y) > r.size.y * 0.5f) {
      return false;
    }
  }
  const Panel* parent = parentPanel();
  return parent == nullptr || parent->IsVisible(worldPoint);
}

Panel* Panel::parentPanel() const {
  if (gameObject() == nullptr || gameObject()->parent() == nullptr) return nullptr;
  // The search starts at the parent object, because from its own object the panel would find
  // itself and the recursion would not end.
  return gameObject()->parent()->GetComponentInParent<Panel>();
}

Panel* Panel::Find(const engine::GameObject* go) { return go != nullptr ? go->GetComponentInParent<Panel>() : nullptr; }

}  // namespace ui
