#include "tests/support/ScreenBoxes.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "ui/Label.h"

namespace testsupport {

namespace {

std::string ScreenBoxPath(const engine::GameObject* object) {
  std::string path = object->name();
  for (const engine::GameObject* up = object->parent(); up != nullptr; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

}  // namespace

bool ScreenBox::Overlaps(const ScreenBox& other, float margin) const {
  const float wide = std::min(right, other.right) - std::max(left, other.left);
  const float high = std::min(bottom, other.bottom) - std::max(top, other.top);
  return wide > margin && high > margin;
}

bool ScreenBox::Inside(const ScreenBox& other, float margin) const {
  return left >= other.left - margin && right <= other.right + margin && top >= other.top - margin &&
         bottom <= other.bottom + margin;
}

std::vector<ScreenBox> ScreenBoxes() {
  render::Canvas canvas(640, 1136);
  render::SceneRenderer renderer;
  std::vector<ScreenBox> boxes;
  const std::vector<render::DrawItem> items = renderer.Collect(canvas);
  for (size_t i = 0; i < items.size(); ++i) {
    const render::DrawItem& item = items[i];
    ScreenBox box{ScreenBoxPath(item.widget->gameObject()), 1e9f, 1e9f, -1e9f, -1e9f, i};
    for (const engine::Vector2& corner : item.corners) {
      box.left = std::min(box.left, corner.x), box.right = std::max(box.right, corner.x);
      box.top = std::min(box.top, corner.y), box.bottom = std::max(box.bottom, corner.y);
    }
    if (const auto* label = dynamic_cast<const ui::Label*>(item.widget)) {
      if (label->processedText().empty()) continue;
      const float scale = (box.right - box.left) / static_cast<float>(std::max(1, label->width()));
      const engine::Vector2 printed = label->printedSize() * scale;
      const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
      box = {box.path, cx - printed.x / 2, cy - printed.y / 2, cx + printed.x / 2, cy + printed.y / 2, i};
    }
    boxes.push_back(box);
  }
  return boxes;
}

}  // namespace testsupport
