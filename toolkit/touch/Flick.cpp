/*
 * Drags an object by way of a pivot that trails the pointer. Grab puts the object under the pivot,
 * later frames move finishPosition, Ease closes the gap and ReleaseWhenArrived undoes the
 * parenting. Whether `offset` is set is the state that tells a drag in progress from none. Update
 * drives touch 0 only; the mouse variant runs when it is called.
 */
#include "toolkit/touch/Flick.h"

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "toolkit/Debug.h"

namespace Quillmarsh::Finger {

void Flick::Update() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  TouchFlick(0);
}

// Leaves `world` untouched on failure, so callers use it only after true. The warning is given
// once per component, not each frame.
bool Flick::WorldPoint(engine::Vector2 screen, engine::Vector3& world) {
  if (!mainCamera) {
    if (!warnedNoCamera_) Debug::LogWarning("Flick: there is no camera to place the finger with");
    warnedNoCamera_ = true;
    return false;
  }
  world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return true;
}

void Flick::Grab(engine::Vector2 screen) {
  engine::Vector3 point;
  if (!WorldPoint(screen, point)) return;
  engine::GameObject* self = gameObject();
  if (!offset) {
    engine::GameObject* pivot = engine::GameObject::Create("Offset", self->parent());
    pivot->transform().SetLocalPosition(engine::Vector3::zero());
    pivot->transform().SetLocalScale(engine::Vector3::one());
    offset = pivot;
  }
  // A new grab can come while the pivot still eases from the last one, with the object as its
  // child. Taking the object out first keeps it in place while the pivot jumps to the new point.
  self->SetParent(offset->parent(), true);
  offset->transform().SetPosition(point);
  self->SetParent(offset.get(), true);
  finishPosition = point;
}

void Flick::Ease() {
  engine::Transform& pivot = offset->transform();
  // The share of the remaining gap covered this frame: speed 10 and a 0.02 s frame give t = 0.2, a
  // fifth of the way. The clamp keeps a long frame from overshooting.
  const float t = engine::math::Clamp01(engine::Time::deltaTime() * speed);
  const engine::Vector3 position = pivot.position();
  pivot.SetPosition(position + (finishPosition - position) * t);
}

void Flick::ReleaseWhenArrived() {
  if (engine::Vector3::Distance(offset->transform().position(), finishPosition) > ReleaseDistance) return;
  // The object has to leave before the pivot is destroyed, because it is still the pivot's child.
  gameObject()->SetParent(offset->parent(), true);
  engine::GameObject::Destroy(offset.get());
  offset = nullptr;
}

void Flick::TouchFlick(int index) {
  const int count = engine::Input::touchCount();
  const bool present = index >= 0 && index < count;
  const engine::Touch touch = present ? engine::Input::GetTouch(index) : engine::Touch{};
  if (offset) {
    // Easing comes before the end point is updated, so the pivot heads for the point known from
    // the previous frame; MouseFlick updates first and then eases.
    Ease();
    // A finger that still holds the object keeps the drag going.
    const bool held = present && touch.phase != engine::TouchPhase::Ended &&
                      touch.phase != engine::TouchPhase::Canceled;
    if (!held) ReleaseWhenArrived();
  }
  if (!present) return;
  if (touch.phase == engine::TouchPhase::Began) {
    Grab(touch.position);
  } else if (offset) {
    // An ended or cancelled touch gets here too, so its last position becomes the end point if the
    // pivot is still there.
    engine::Vector3 point;
    if (WorldPoint(touch.position, point)) finishPosition = point;
  }
}

void Flick::MouseFlick() {
  const engine::Vector2 mouse = engine::Input::mousePosition().xy();
  if (engine::Input::GetMouseButtonDown(0)) Grab(mouse);
  if (!offset) return;
  const bool held = engine::Input::GetMouseButton(0);
  if (held) {
    engine::Vector3 point;
    if (WorldPoint(mouse, point)) finishPosition = point;
  }
  Ease();
  if (held) return;
  ReleaseWhenArrived();
}

}  // namespace Quillmarsh::Finger
