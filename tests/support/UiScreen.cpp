/*
 * Sets up a screen whose world units match its pixels and plays finger movements on it. Each touch
 * event is queued and followed at once by one world step of a sixtieth of a second, so a gesture
 * takes as many frames as it has events.
 */
#include "tests/support/UiScreen.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "ui/events/UICamera.h"

namespace testsupport {
namespace {

void Finger(engine::Vector2 at, engine::Vector2 delta, engine::TouchPhase phase) {
  engine::Touch t;
  t.position = at;
  t.deltaPosition = delta;
  t.phase = phase;
  engine::Input::QueueTouches({t});
  engine::World::Current().Step(1.0f / 60.0f);
}

}  // namespace

UiScreen::UiScreen(int width, int height) : width_(width), height_(height) {
  engine::Screen::SetSize(width, height);
  root_ = engine::GameObject::Create("UI Root");
  auto* camera = root_->AddComponent<engine::Camera>();
  // Half the view's height: a screen of 800 pixels gives 400, so the view spans 800 world units.
  camera->orthographicSize = static_cast<float>(height) / 2;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  root_->AddComponent<ui::UICamera>();
}

engine::Vector3 UiScreen::World(float x, float y) const {
  return {x - static_cast<float>(width_) / 2, y - static_cast<float>(height_) / 2, 0};
}

void UiScreen::Tap(engine::Vector2 screen) {
  Finger(screen, {}, engine::TouchPhase::Began);
  Finger(screen, {}, engine::TouchPhase::Ended);
}

void UiScreen::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
  Finger(from, {}, engine::TouchPhase::Began);
  engine::Vector2 at = from;
  // At least one move is made, which also keeps the division below from dividing by zero.
  const int steps = frames < 1 ? 1 : frames;
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start and not added up, so rounding does not build up: from 0 to 30 in
    // three steps gives 10, 20 and 30.
    const engine::Vector2 next = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
    Finger(next, next - at, engine::TouchPhase::Moved);
    at = next;
  }
  Finger(at, {}, engine::TouchPhase::Ended);
}

}  // namespace testsupport
