/*
 * Turns what is drawn and what can be tapped into plain rectangles in screen pixels with y running
 * down, so layout checks can compare them. ScreenBoxes takes the renderer's draw items and shrinks
 * labels to their printed text, while TapBoxes projects colliders through a camera and flips y to
 * match. Both name a box by its object path, built by walking up the parents. Nothing is kept
 * between calls, so a box describes the scene only at the moment it was collected.
 */
#include "tests/support/ScreenBoxes.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "shell/TouchMessage.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace testsupport {

namespace {

std::string ScreenBoxPath(const engine::GameObject* object) {
  std::string path = object->name();
  for (const engine::GameObject* up = object->parent(); up != nullptr; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// The walk starts at the object itself, so the ancestor counts as below itself and a scope that is
// a button is included.
bool ScreenBoxIsBelow(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// Starts at the parent, so an object that carries the ScrollView itself does not count as inside a
// list.
bool ScreenBoxInScrollList(const engine::GameObject& object) {
  for (const engine::GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
    if (at->GetComponent<ui::ScrollView>() != nullptr) return true;
  }
  return false;
}

// The nearest camera up the parent chain wins; otherwise the world's lookup supplies one, which
// callers must check for null.
const engine::Camera* ScreenBoxCameraOf(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
    if (const auto* camera = at->GetComponent<engine::Camera>()) return camera;
  }
  return engine::World::Current().FindObjectOfType<engine::Camera>();
}

}  // namespace

bool ScreenBox::Overlaps(const ScreenBox& other, float margin) const {
  // The shared width and height go negative when the boxes are apart. Boxes spanning 0 to 100 and
  // 99.8 to 200 share 0.2, under the default margin of 0.5, so touching edges do not count as an
  // overlap.
  const float wide = std::min(right, other.right) - std::max(left, other.left);
  const float high = std::min(bottom, other.bottom) - std::max(top, other.top);
  return wide > margin && high > margin;
}

bool ScreenBox::Inside(const ScreenBox& other, float margin) const {
  return left >= other.left - margin && right <= other.right + margin && top >= other.top - margin &&
         bottom <= other.bottom + margin;
}

std::string ScreenBoxPathOf(const engine::GameObject& object) { return ScreenBoxPath(&object); }

std::vector<ScreenBox> ScreenBoxes() {
  render::Canvas canvas(640, 1136);
  render::SceneRenderer renderer;
  std::vector<ScreenBox> boxes;
  const std::vector<render::DrawItem> items = renderer.Collect(canvas);
  for (size_t i = 0; i < items.size(); ++i) {
    const render::DrawItem& item = items[i];
    // The edges start inverted, so the first corner replaces all four.
    ScreenBox box{ScreenBoxPath(item.widget->gameObject()), 1e9f, 1e9f, -1e9f, -1e9f, i};
    for (const engine::Vector2& corner : item.corners) {
      box.left = std::min(box.left, corner.x), box.right = std::max(box.right, corner.x);
      box.top = std::min(box.top, corner.y), box.bottom = std::max(box.bottom, corner.y);
    }
    if (const auto* label = dynamic_cast<const ui::Label*>(item.widget)) {
      if (label->processedText().empty()) continue;
      // A label 200 units wide drawn 100 pixels wide gives a scale of 0.5, so text printed at 120
      // by 30 becomes 60 by 15 about the same centre. The floor of 1 avoids a division by zero.
      const float scale = (box.right - box.left) / static_cast<float>(std::max(1, label->width()));
      const engine::Vector2 printed = label->printedSize() * scale;
      const float cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
      box = {box.path, cx - printed.x / 2, cy - printed.y / 2, cx + printed.x / 2, cy + printed.y / 2, i};
    }
    boxes.push_back(box);
  }
  return boxes;
}

std::vector<ScreenBox> TapBoxes(const engine::GameObject& scope) {
  std::vector<ScreenBox> boxes;
  for (engine::Collider* collider : engine::Collider::All()) {
    const auto* box = dynamic_cast<const engine::BoxCollider*>(collider);
    const engine::GameObject* object = collider->gameObject();
    if (box == nullptr || !collider->participates() || !ScreenBoxIsBelow(object, scope)) continue;
    if (object->GetComponent<ui::Button>() == nullptr && object->GetComponent<TouchMessage>() == nullptr) continue;
    if (ScreenBoxInScrollList(*object)) continue;
    const engine::Camera* camera = ScreenBoxCameraOf(*object);
    if (camera == nullptr) continue;
    const engine::OrientedBox world = box->WorldBox();
    const engine::Vector3 low = camera->WorldToScreenPoint(world.centre - world.halfExtents);
    const engine::Vector3 high = camera->WorldToScreenPoint(world.centre + world.halfExtents);
    // World y runs up and the boxes run down: corners at y 100 and 160 on a screen 1136 high
    // become top 976 and bottom 1036.
    const float height = static_cast<float>(engine::Screen::height());
    boxes.push_back({ScreenBoxPath(object), std::min(low.x, high.x), height - std::max(low.y, high.y),
                     std::max(low.x, high.x), height - std::min(low.y, high.y), 0});
  }
  return boxes;
}

ScreenBox WholeScreen() {
  return {"screen", 0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0};
}

}  // namespace testsupport
