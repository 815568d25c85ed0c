/*
 * Gives popup windows drawing depths in the order they open. Install collects the windows, gives
 * each a panel and a touch blocker, and records how many depths it needs; Update then watches for
 * windows that have become visible and passes them to Open. Depths are worked out from the layers
 * shown at that moment, so they start again from the base once all are closed.
 */
#include "shell/PopupLayers.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "shell/MessageWindow.h"
#include "ui/Sprite.h"

namespace {

// Big enough to cover the screen from wherever a window rests.
constexpr int kPopupBlockerSize = 4000;

engine::GameObject* PopupWindowObject(MessageWindow& popup) {
  return popup.window ? popup.window.get() : popup.gameObject();
}

bool IsPopupLayerWindow(const engine::GameObject* object, const std::vector<engine::GameObject*>& windows) {
  return std::find(windows.begin(), windows.end(), object) != windows.end();
}

// The panels inside a window, not those of windows nested in it.
void CollectPopupInnerPanels(engine::GameObject& object, const std::vector<engine::GameObject*>& windows,
                             std::vector<ui::Panel*>& out) {
  for (engine::GameObject* child : object.children()) {
    // A nested popup is a layer of its own, so its whole branch is left out.
    if (IsPopupLayerWindow(child, windows)) continue;
    if (ui::Panel* panel = child->GetComponent<ui::Panel>()) out.push_back(panel);
    CollectPopupInnerPanels(*child, windows, out);
  }
}

}  // namespace

void PopupLayers::AddTouchBlocker(engine::GameObject& window) {
  engine::GameObject* blocker = engine::GameObject::Create("PopupBlocker", &window);
  blocker->transform().SetLocalPosition({0, 0, 1});
  auto* sprite = blocker->AddComponent<ui::Sprite>();
  sprite->SetDimensions(kPopupBlockerSize, kPopupBlockerSize);
  // Fully transparent: it is there for its collider, not to be seen.
  sprite->SetAlpha(0);
  sprite->SetDepth(-49999);  // below every widget of the window
  blocker->AddComponent<engine::BoxCollider>()->size = {kPopupBlockerSize, kPopupBlockerSize, 1};
}

PopupLayers* PopupLayers::Install(engine::GameObject& uiRoot, const std::vector<engine::GameObject*>& foremost,
                                  const std::vector<engine::GameObject*>& apart) {
  auto* layers = uiRoot.AddComponent<PopupLayers>();
  std::vector<engine::GameObject*> windows;
  for (MessageWindow* popup : uiRoot.GetComponentsInChildren<MessageWindow>(true)) {
    engine::GameObject* window = PopupWindowObject(*popup);
    const ui::Panel* own = ui::Panel::Find(window);
    if (own != nullptr && own->depth() != 0) continue;  // its builder placed it already
    if (IsPopupLayerWindow(window, apart)) continue;
    // Several popups may share one window, which must become a single layer.
    if (!IsPopupLayerWindow(window, windows)) windows.push_back(window);
  }
  // A second pass, because finding inner panels needs the full list of windows to leave out.
  for (engine::GameObject* window : windows) {
    Layer layer;
    layer.window = window;
    layer.foremost = IsPopupLayerWindow(window, foremost);
    ui::Panel* panel = window->GetComponent<ui::Panel>();
    layer.panel = panel != nullptr ? panel : window->AddComponent<ui::Panel>();
    std::vector<ui::Panel*> inner;
    CollectPopupInnerPanels(*window, windows, inner);
    for (ui::Panel* p : inner) {
      // Inner panels stay at least one above the window. One built at depth 3 gets offset 4 and
      // makes the span 5, so with the window at 20 it draws at 24 and the next popup takes 25.
      const int above = std::max(1, p->depth() + 1);
      layer.inner.push_back({p, above});
      layer.span = std::max(layer.span, above + 1);
    }
    AddTouchBlocker(*window);
    layers->layers_.push_back(std::move(layer));
  }
  // Runs once all layers exist, since lifting compares each with the others. Windows already
  // showing are opened in list order: three with span 1 get 20, 21 and 22.
  for (Layer& layer : layers->layers_) {
    layer.panel->SetDepth(kBaseDepth);
    layer.shown = layer.window && layer.window->activeInHierarchy();
    if (layer.shown) layers->Open(layer);
  }
  return layers;
}

void PopupLayers::Update() {
  for (Layer& layer : layers_) {
    const bool shown = layer.window && layer.window->activeInHierarchy();
    // Only the change from hidden to shown lifts a layer; one that stays open keeps its place.
    const bool opened = shown && !layer.shown;
    layer.shown = shown;
    if (opened) Open(layer);
  }
}

void PopupLayers::Open(Layer& layer) {
  Lift(layer);
  if (layer.foremost) return;
  // An ordinary layer ignores foremost ones when it is lifted, so they must be raised again
  // afterwards. With A at 20 and a foremost window at 21, opening B puts B at 21 and moves the
  // foremost one to 22.
  for (Layer& other : layers_) {
    if (other.foremost && other.shown) Lift(other);
  }
}

void PopupLayers::Lift(Layer& layer) {
  int depth = kBaseDepth;
  for (const Layer& other : layers_) {
    // Hidden layers keep their old depth but do not count.
    if (&other == &layer || !other.shown || !other.panel || (other.foremost && !layer.foremost)) continue;
    depth = std::max(depth, other.panel->depth() + other.span);
  }
  if (layer.panel) layer.panel->SetDepth(depth);
  for (Inner& inner : layer.inner) {
    if (inner.panel) inner.panel->SetDepth(depth + inner.depth);
  }
}

int PopupLayers::DepthOf(const engine::GameObject& window) const {
  for (const Layer& layer : layers_) {
    if (layer.window.get() == &window) return layer.panel ? layer.panel->depth() : -1;
  }
  return -1;
}
