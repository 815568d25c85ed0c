/*
 * Gathers the direct children that are alive and not being destroyed, then sorts that list; the
 * parent's own child order is left as it is.
 */
#include "ui/LayoutChildren.h"

#include <algorithm>

namespace ui {

std::vector<engine::GameObject*> LayoutChildren(const engine::GameObject& parent, bool hideInactive, Sorting sorting,
                                                const ChildOrder& custom) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* child : parent.children()) {
    if (child->IsAlive() && !child->IsDestroying() && (!hideInactive || child->activeSelf())) out.push_back(child);
  }
  using G = engine::GameObject*;
  switch (sorting) {
    case Sorting::None: break;
    case Sorting::Alphabetic:
      std::stable_sort(out.begin(), out.end(), [](G a, G b) { return a->name() < b->name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(out.begin(), out.end(),
                       [](G a, G b) { return a->transform().localPosition().x < b->transform().localPosition().x; });
      break;
    case Sorting::Vertical:
      // Greater-than puts the larger y first: children at 0, -40 and -80 come out in that order.
      std::stable_sort(out.begin(), out.end(),
                       [](G a, G b) { return a->transform().localPosition().y > b->transform().localPosition().y; });
      break;
    case Sorting::Custom:
      // Calling an empty std::function throws, so without a custom order the children stay as they
      // stand. The function must be a strict ordering, false for equal children.
      if (custom) std::stable_sort(out.begin(), out.end(), [&](G a, G b) { return custom(*a, *b); });
      break;
  }
  return out;
}

}  // namespace ui
