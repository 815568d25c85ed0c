#pragma once
// The recycling of a scrolling list's row widgets that both the event windows and the
// leaderboards use: at most a screenful of widgets shows any number of rows. When the list's
// panel has moved since the last frame, a widget that left the view past `limitTop` moves below
// the lowest one (or, scrolling back, one past `limitBottom` above the highest), the index of the
// row in the top widget follows, and every widget is filled again from the top, in order.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

struct RowRecycling {
  engine::GameObject* panel = nullptr;
  engine::GameObject* limitTop = nullptr;
  engine::GameObject* limitBottom = nullptr;
  engine::Vector3 offset;  // from one widget to the next one below

  // Runs one frame's step; `fill` gets the widget and the row it now shows. Nothing happens while
  // a widget is hidden or the panel has not moved.
  void Step(const std::vector<engine::GameObject*>& widgets, int32_t rows, engine::Vector3& oldPanelPosition,
            int32_t& topIndex, const std::function<void(engine::GameObject&, int32_t)>& fill) const;
};
