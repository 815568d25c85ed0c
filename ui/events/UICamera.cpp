/*
 * Turns touches and mouse input into messages on the objects under the pointer. In each frame's
 * BeforeUpdate phase ProcessFrame takes the highest camera's settings, updates the control scheme
 * and feeds fingers and mouse through Press, Move and Release. These find their object with
 * Raycast and send events through Notify, which also tells the generic handler. Pointer state
 * lives in events() between frames, while the public statics describe the event being sent;
 * handlers must read currentTouch during the event, as it is cleared right after.
 */
#include "ui/events/UICamera.h"

#include <algorithm>
#include <set>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/Panel.h"

namespace ui {

const PointerState* UICamera::currentTouch = nullptr;
int UICamera::currentTouchID = 0;
UICamera* UICamera::current = nullptr;
engine::Vector2 UICamera::currentDelta;
ControlScheme UICamera::currentScheme = ControlScheme::Touch;
std::function<void()> UICamera::onSchemeChange;
engine::Ref<engine::GameObject> UICamera::hoveredObject;
engine::Ref<engine::GameObject> UICamera::selectedObject;
engine::Ref<engine::GameObject> UICamera::genericEventHandler;
engine::RaycastHit UICamera::lastHit;
engine::Vector2 UICamera::lastTouchPosition;
bool UICamera::isDragging = false;

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// What must outlast a frame: the pointers by finger or mouse id, the last click for pairing double
// clicks, and whether the frame hook is in place. A static reset replaces it as a whole.
struct EventState {
  std::map<int, PointerState> pointers;
  std::function<std::optional<int>(const GameObject&)> depthOf;
  Ref<GameObject> lastClicked;
  float lastClickTime = 0;
  bool stepping = false;
};

// Drops callbacks and object references as well as values, so nothing from the old world is called
// or pointed to after a reset.
void ClearStatics() {
  UICamera::currentTouch = nullptr;
  UICamera::currentTouchID = 0;
  UICamera::current = nullptr;
  UICamera::currentDelta = {};
  UICamera::currentScheme = ControlScheme::Touch;
  UICamera::onSchemeChange = nullptr;
  UICamera::hoveredObject = nullptr;
  UICamera::selectedObject = nullptr;
  UICamera::genericEventHandler = nullptr;
  UICamera::lastHit = {};
  UICamera::lastTouchPosition = {};
  UICamera::isDragging = false;
}

// The first call registers the reset, so it exists as soon as there is state to clear. The reset
// assigns into the same static object, which keeps references to it valid.
EventState& events() {
  static EventState state;
  static const bool registered = [] {
    engine::World::AddStaticReset([] {
      events() = EventState{};
      ClearStatics();
    });
    return true;
  }();
  (void)registered;
  return state;
}

// Edges count as inside; a rectangle without area holds no point, not even its own corner.
bool Inside(const engine::Rect& r, Vector2 p) {
  return r.width > 0 && r.height > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

const GameObject* UiTreeTopOf(const GameObject* go) {
  while (go != nullptr && go->parent() != nullptr) go = go->parent();
  return go;
}

// The trees of several UI cameras lie in the same space at different scales, and a camera draws
// only its own tree (the objects below its root object): its touches do not reach the objects of a
// tree another UI camera holds. And a widget that its panel clips away at the touched point is
// not shown there and takes no touch.
bool TouchReachesHit(const engine::RaycastHit& hit, const GameObject* cameraTop,
                     const std::vector<UICamera*>& cameras) {
  const GameObject* top = UiTreeTopOf(hit.gameObject());
  // A tree that none of the listed UI cameras belongs to, such as plain scene objects, stays
  // touchable through this camera.
  if (top != cameraTop) {
    for (const UICamera* other : cameras) {
      if (UiTreeTopOf(other->gameObject()) == top) return false;
    }
  }
  const Panel* panel = Panel::Find(hit.gameObject());
  return panel == nullptr || panel->IsVisible(hit.point);
}

engine::MessageValue ObjectValue(GameObject* go) { return Ref<engine::Object>(static_cast<engine::Object*>(go)); }

struct Thresholds {
  float drag, click;
};

// The settings of the highest UI camera, copied so that a handler destroying it changes nothing.
struct Settings {
  bool useTouch, useMouse, useController;
  Thresholds touch, mouse;
  float doubleClickTime;
};

// The pointer whose events are being sent, for the handlers to read.
class SendingFor {
 public:
  // Fills the statics for as long as the object lives and clears them on every way out of the
  // scope. It keeps a pointer to p, so p must outlive it. isDragging is a copy: changing
  // p.dragStarted inside the scope does not alter what handlers read.
  explicit SendingFor(const PointerState& p) {
    UICamera::currentTouch = &p;
    UICamera::currentTouchID = p.id;
    UICamera::isDragging = p.dragStarted;
  }
  ~SendingFor() {
    UICamera::currentTouch = nullptr;
    UICamera::isDragging = false;
  }
  SendingFor(const SendingFor&) = delete;
  SendingFor& operator=(const SendingFor&) = delete;
};

// The new selection is stored before the notices go out, so the handler losing it already sees its
// successor. Selecting the same object again sends nothing.
void SetSelected(GameObject* go) {
  GameObject* old = UICamera::selectedObject.get();
  if (old == go) return;
  UICamera::selectedObject = go;
  if (old != nullptr) UICamera::Notify(old, "OnSelect", false);
  if (go != nullptr) UICamera::Notify(go, "OnSelect", true);
}

// Starts a press at p.position; the caller must have set pressPosition too, since Move measures
// the drag distance from it.
void Press(PointerState& p) {
  GameObject* hit = UICamera::Raycast(p.position);
  p.down = true;
  p.pressed = hit;
  p.current = hit;
  p.delta = p.totalDelta = {};
  p.dragStarted = false;
  p.clickAllowed = true;
  UICamera::lastTouchPosition = p.position;
  // A finger has no hover of its own, so what it presses counts as hovered; the mouse keeps this
  // up to date in ProcessMouse.
  if (p.id != UICamera::kMouseId) UICamera::hoveredObject = hit;
  SendingFor sending(p);
  if (hit != nullptr) UICamera::Notify(hit, "OnPress", true);
  // Read from the pointer again instead of using hit, because the OnPress handler may have
  // destroyed the object. Pressing empty space clears the selection.
  SetSelected(p.pressed.get());
}

// Updates position and deltas for a pointer, held or not, and sends drag events when it is held
// over a pressed object. The order for one move is OnDragStart, OnDragOut, OnDragOver, OnDrag.
void Move(PointerState& p, Vector2 position, Thresholds t) {
  p.delta = position - p.position;
  p.position = position;
  p.totalDelta = position - p.pressPosition;
  UICamera::lastTouchPosition = position;
  GameObject* hit = UICamera::Raycast(position);
  // Held as a reference, since the drag handlers below may destroy the object before it is used.
  const Ref<GameObject> under(hit);
  if (!p.down) {
    p.current = under;
    return;
  }
  const float moved = p.totalDelta.magnitude();
  // Never set back to true within a press: once the pointer has strayed too far, returning to the
  // start does not make it a click.
  if (moved > t.click) p.clickAllowed = false;
  bool justStarted = false;
  if (!p.dragStarted && p.pressed && moved > t.drag) {
    p.dragStarted = justStarted = true;
    SendingFor sending(p);
    UICamera::Notify(p.pressed.get(), "OnDragStart");
  }
  if (p.dragStarted) {
    SendingFor sending(p);
    // p.current still holds the object from the move before, and is replaced at the end for this
    // comparison. When either side is empty space, just the generic handler hears of it.
    if (under.get() != p.current.get()) {
      UICamera::Notify(p.current.get(), "OnDragOut", ObjectValue(p.pressed.get()));
      UICamera::Notify(under.get(), "OnDragOver", ObjectValue(p.pressed.get()));
    }
    // The first OnDrag makes up for the distance covered below the threshold: with a threshold of
    // 40, steps of 30 and 20 send nothing and then 50, so the content catches up with the finger.
    const Vector2 d = justStarted ? p.totalDelta : p.delta;
    if (d != Vector2{}) {
      UICamera::currentDelta = d;
      UICamera::Notify(p.pressed.get(), "OnDrag");
      UICamera::currentDelta = {};
    }
  }
  p.current = under;
}

// Ends a press, sending OnDrop, OnPress false, OnDragEnd, OnClick and OnDoubleClick in that order
// where they apply. A cancelled release still sends OnPress false and OnDragEnd, so handlers can
// leave their pressed state, but no drop or click.
void Release(PointerState& p, bool cancelled, float doubleClickTime) {
  p.down = false;
  const Ref<GameObject> pressed = p.pressed;
  // Cleared before any notice, so the pointer no longer holds the object while handlers run; the
  // local reference carries it through the rest.
  p.pressed = nullptr;
  if (!pressed) {
    p.dragStarted = false;
    return;
  }
  SendingFor sending(p);
  const bool dragged = p.dragStarted;
  if (dragged && !cancelled && p.current && p.current.get() != pressed.get()) {
    UICamera::Notify(p.current.get(), "OnDrop", ObjectValue(pressed.get()));
  }
  UICamera::Notify(pressed.get(), "OnPress", false);
  if (dragged) UICamera::Notify(pressed.get(), "OnDragEnd");
  p.dragStarted = false;
  // A click needs the pointer still over the pressed object. The last test catches an object
  // destroyed by one of the handlers above.
  if (cancelled || !p.clickAllowed || p.current.get() != pressed.get() || !pressed) return;
  EventState& state = events();
  const float now = engine::Time::unscaledTime();
  UICamera::Notify(pressed.get(), "OnClick");
  // With a doubleClickTime of 0.3, clicks at 1.0 and 1.2 s make a pair. The second click sends
  // OnClick as well, before OnDoubleClick.
  if (state.lastClicked.get() == pressed.get() && now - state.lastClickTime <= doubleClickTime) {
    // Forgetting the pair makes a third quick click start a new one instead of counting as another
    // double click.
    state.lastClicked = nullptr;
    UICamera::Notify(pressed.get(), "OnDoubleClick");
  } else {
    state.lastClicked = pressed;
    state.lastClickTime = now;
  }
}

// A touch outranks the mouse, and a controller key going down outranks both. Without input the
// scheme stays, and the callback runs just on a change.
void UpdateScheme(const Settings& settings) {
  using engine::Input;
  using engine::KeyCode;
  ControlScheme scheme = UICamera::currentScheme;
  if (settings.useTouch && Input::touchCount() > 0) {
    scheme = ControlScheme::Touch;
  } else if (settings.useMouse && (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0))) {
    scheme = ControlScheme::Mouse;
  }
  if (settings.useController) {
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Return,
                      KeyCode::Tab}) {
      if (Input::GetKeyDown(k)) scheme = ControlScheme::Controller;
    }
  }
  if (scheme == UICamera::currentScheme) return;
  UICamera::currentScheme = scheme;
  if (UICamera::onSchemeChange) UICamera::onSchemeChange();
}

// Brings the stored pointers in line with this frame's touches, then sweeps out fingers that have
// ended.
void ProcessTouches(const Settings& settings) {
  EventState& state = events();
  const Thresholds t = settings.touch;
  const std::vector<engine::Touch> touches = engine::Input::touches();
  std::set<int> seen;
  for (const engine::Touch& touch : touches) {
    seen.insert(touch.fingerId);
    auto it = state.pointers.find(touch.fingerId);
    if (touch.phase == engine::TouchPhase::Began || it == state.pointers.end()) {
      // A finger id beginning again while still down means its end was not seen, so the old press
      // is closed as cancelled before the entry is overwritten.
      if (it != state.pointers.end() && it->second.down) Release(it->second, true, settings.doubleClickTime);
      PointerState& p = state.pointers[touch.fingerId];
      p = PointerState{};
      p.id = touch.fingerId;
      p.position = p.pressPosition = touch.position;
      if (touch.phase == engine::TouchPhase::Began) {
        Press(p);
      } else {
        Move(p, touch.position, t);  // first seen mid-touch: followed, but it pressed nothing
      }
      continue;
    }
    PointerState& p = it->second;
    // The last position is applied before the release, so the object under the finger and the
    // click distance are those of the lift.
    Move(p, touch.position, t);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      Release(p, touch.phase == engine::TouchPhase::Canceled, settings.doubleClickTime);
    }
  }
  for (auto it = state.pointers.begin(); it != state.pointers.end();) {
    const bool finger = it->first != UICamera::kMouseId;
    const bool ended = seen.count(it->first) == 0 || !it->second.down;
    // The mouse entry is left alone: it has no touch to match and keeps its position between
    // presses.
    if (finger && ended) {
      // A finger that vanished without an end phase releases as cancelled, so the pressed object
      // does not stay pressed.
      if (it->second.down) Release(it->second, true, settings.doubleClickTime);
      it = state.pointers.erase(it);
    } else {
      ++it;
    }
  }
}

void ProcessMouse(const Settings& settings) {
  using engine::Input;
  PointerState& m = events().pointers[UICamera::kMouseId];
  m.id = UICamera::kMouseId;
  const Thresholds t = settings.mouse;
  const Vector2 position = Input::mousePosition().xy();
  if (Input::GetMouseButtonDown(0)) {
    m.position = m.pressPosition = position;
    Press(m);
    // Release is looked at from the next frame on, so even a press shorter than a frame sends
    // OnPress true and false in separate frames.
    return;
  }
  if (m.down) {
    Move(m, position, t);
    if (!Input::GetMouseButton(0)) Release(m, false, settings.doubleClickTime);
    return;
  }
  // With the button up the mouse just hovers; OnHover goes out when the object under it changes,
  // first to the one left, then to the one entered.
  m.position = position;
  GameObject* hit = UICamera::Raycast(position);
  GameObject* old = UICamera::hoveredObject.get();
  if (hit == old) return;
  UICamera::hoveredObject = hit;
  SendingFor sending(m);
  if (old != nullptr) UICamera::Notify(old, "OnHover", false);
  if (hit != nullptr) UICamera::Notify(hit, "OnHover", true);
}

}  // namespace

// Looks the component up on each call, so callers check for null when the object has no camera.
engine::Camera* UICamera::cachedCamera() const { return GetComponent<engine::Camera>(); }

void UICamera::OnEnable() {
  EventState& state = events();
  // One hook serves all UI cameras; a second would send every event twice. A static reset clears
  // the flag, and the next camera enabled hooks into the current world.
  if (state.stepping) return;
  state.stepping = true;
  engine::World::Current().AddHook(engine::FramePhase::BeforeUpdate, [] { ProcessFrame(); });
}

std::vector<UICamera*> UICamera::list() {
  std::vector<UICamera*> out;
  for (UICamera* c : engine::FindObjectsOfType<UICamera>()) {
    if (c->enabled() && c->cachedCamera() != nullptr) out.push_back(c);
  }
  // Highest camera depth first. The sort is stable, so cameras of equal depth keep the order they
  // were found in.
  std::stable_sort(out.begin(), out.end(),
                   [](UICamera* a, UICamera* b) { return a->cachedCamera()->depth > b->cachedCamera()->depth; });
  return out;
}

void UICamera::SetDepthResolver(std::function<std::optional<int>(const engine::GameObject&)> resolver) {
  events().depthOf = std::move(resolver);
}

// Asks the cameras from the highest down and returns the object of the first one with a usable
// hit, recording lastHit and current on the way. A miss empties lastHit but leaves current at the
// camera that hit last.
engine::GameObject* UICamera::Raycast(engine::Vector2 screen) {
  const auto& depthOf = events().depthOf;
  const std::vector<UICamera*> cameras = list();
  for (UICamera* ui : cameras) {
    engine::Camera* cam = ui->cachedCamera();
    if (!cam->enabled() || !Inside(cam->pixelRect(), screen)) continue;
    const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    // A layer has to be in both masks, so what a camera does not draw cannot be touched through
    // it.
    const auto hits = engine::Physics::RaycastAll(ray, cam->farClipPlane - cam->nearClipPlane,
                                                  ui->eventReceiverMask & cam->cullingMask);
    const GameObject* cameraTop = UiTreeTopOf(ui->gameObject());
    // Hits come nearest first; the highest drawing order among them wins.
    const engine::RaycastHit* best = nullptr;
    std::optional<int> bestDepth;
    for (const engine::RaycastHit& h : hits) {
      if (!TouchReachesHit(h, cameraTop, cameras)) continue;
      const std::optional<int> d = depthOf ? depthOf(*h.gameObject()) : std::nullopt;
      // The first hit is taken even without a depth; later ones need a strictly higher depth, so a
      // tie goes to the nearer. Depths none, 5, 5 and 3, from near to far, choose the second.
      if (best == nullptr || (d && (!bestDepth || *d > *bestDepth))) {
        best = &h;
        bestDepth = d;
      }
      // With no resolver there is nothing to rank by, so the nearest reachable hit wins.
      if (!depthOf) break;
    }
    if (best == nullptr) continue;
    lastHit = *best;
    current = ui;
    return best->gameObject();
  }
  lastHit = {};
  return nullptr;
}

// Sends an event to its target if that is alive and active, then to the generic handler. A null
// target is allowed and reaches the generic handler alone.
void UICamera::Notify(engine::GameObject* target, const std::string& event, engine::MessageValue value) {
  // Taken before sending, so the event goes to the handler set when it began even if the target's
  // code replaces it; the reference also covers its destruction meanwhile.
  const Ref<GameObject> handler = genericEventHandler;
  if (target != nullptr && target->IsAlive() && target->activeInHierarchy()) target->SendNotice(event, value);
  GameObject* generic = handler.get();
  // The comparison with target keeps a generic handler that is itself the target from hearing the
  // event twice.
  if (generic != nullptr && generic != target && generic->activeInHierarchy()) generic->SendNotice(event, value);
}

// True while at least one finger or the mouse holds the object, wherever that pointer has moved
// since.
bool UICamera::IsPressed(const engine::GameObject* go) {
  if (go == nullptr) return false;
  for (const auto& [id, p] : events().pointers) {
    if (p.down && p.pressed.get() == go) return true;
  }
  return false;
}

void UICamera::ProcessFrame() {
  // The first of list(), found without gathering the list: the first camera of the highest depth.
  const UICamera* found = nullptr;
  engine::World::Current().ForEachObjectOfType<UICamera>([&found](const UICamera& c) {
    if (c.enabled() && c.cachedCamera() != nullptr &&
        (found == nullptr || c.cachedCamera()->depth > found->cachedCamera()->depth))
      found = &c;
  });
  if (found == nullptr) return;
  const UICamera& top = *found;
  const Settings settings{top.useTouch,
                          top.useMouse,
                          top.useController,
                          {top.touchDragThreshold, top.touchClickThreshold},
                          {top.mouseDragThreshold, top.mouseClickThreshold},
                          top.doubleClickTime};
  UpdateScheme(settings);
  if (settings.useTouch) ProcessTouches(settings);
  // Any touch on the screen silences the mouse, even with useTouch off, so a mouse position that
  // mirrors a finger cannot press a second time.
  if (settings.useMouse && engine::Input::touchCount() == 0) ProcessMouse(settings);
}

}  // namespace ui
