#pragma once
// What grids and tables share: which children they lay out, and in which order.

#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace ui {

enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

using ChildOrder = std::function<bool(const engine::GameObject& a, const engine::GameObject& b)>;

// The direct children of `parent` (only the active ones with hideInactive), in the order asked:
// as they stand, by name, left to right by local x, top to bottom by local y, or by `custom`.
// Equal children keep their place.
std::vector<engine::GameObject*> LayoutChildren(const engine::GameObject& parent, bool hideInactive, Sorting sorting,
                                                const ChildOrder& custom);

}  // namespace ui
