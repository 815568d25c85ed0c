/*
 * Keeps a small set of row widgets covering a long list by moving those that leave the view to the
 * other end. Each call measures the panel's vertical movement since the last one, shifts widgets
 * and `topIndex` together, then refills the widgets from top to bottom. The caller owns
 * `oldPanelPosition` and `topIndex` and must pass the same pair each frame.
 */
#include "online/RowRecycling.h"

#include <algorithm>

namespace {

float LocalY(const engine::GameObject* widget) { return widget->transform().localPosition().y; }
float WorldY(const engine::GameObject* object) { return object->transform().position().y; }

}  // namespace

void RowRecycling::Step(const std::vector<engine::GameObject*>& widgets, int32_t rows,
                        engine::Vector3& oldPanelPosition, int32_t& topIndex,
                        const std::function<void(engine::GameObject&, int32_t)>& fill) const {
  if (panel == nullptr || limitTop == nullptr || limitBottom == nullptr || widgets.empty() || rows <= 0) return;
  const engine::Vector3 now = panel->transform().localPosition();
  const float d = now.y - oldPanelPosition.y;
  // Stored before the hidden check, so movement made while a widget is hidden is used up and not
  // replayed later.
  oldPanelPosition = now;
  if (d == 0) return;
  for (const engine::GameObject* widget : widgets) {
    if (!widget->activeInHierarchy()) return;
  }
  const int32_t count = static_cast<int32_t>(widgets.size());
  auto lower = [](const engine::GameObject* a, const engine::GameObject* b) { return LocalY(a) < LocalY(b); };
  // Each round moves at most one widget, so one call shifts the list by at most `count` rows.
  for (int32_t round = 0; round < count; ++round) {
    const auto [lowest, highest] = std::minmax_element(widgets.begin(), widgets.end(), lower);
    // With 5 widgets and 12 rows, `topIndex` stops at 7, where the lowest widget shows row 11, the
    // last.
    if (d > 0 && count + topIndex < rows && WorldY(*highest) > WorldY(limitTop)) {
      (*highest)->transform().SetLocalPosition((*lowest)->transform().localPosition() + offset);
      ++topIndex;
    } else if (d < 0 && topIndex > 0 && WorldY(*lowest) < WorldY(limitBottom)) {
      (*lowest)->transform().SetLocalPosition((*highest)->transform().localPosition() - offset);
      --topIndex;
    }
  }
  std::vector<engine::GameObject*> ordered = widgets;
  // Highest first, so ordered[0] takes row `topIndex`.
  std::stable_sort(ordered.begin(), ordered.end(), [&](auto* a, auto* b) { return lower(b, a); });
  for (int32_t j = 0; j < count && topIndex + j < rows; ++j) fill(*ordered[static_cast<size_t>(j)], topIndex + j);
}
