#pragma once
// Keeps a hub's popups above its buttons, and the popup opened last above the others. Each popup
// window without a drawing depth of its own gets a panel and, below its own widgets, a touch
// blocker over the whole screen, so a tap beside the window's buttons reaches nothing under it.
// A popup that opens is lifted above every popup already open; the panels inside it (scroll
// lists) move with it and keep their order. Windows named as foremost stay above the others
// while they show, whatever opens after them (a first naming that must be done before the rest).

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Panel.h"

class PopupLayers : public engine::Component {
 public:
  // Lowest depth a popup takes: above the hub's own widgets, below its help books and tutorials.
  static constexpr int kBaseDepth = 20;

  // Takes every popup under `uiRoot` (shown or hidden) whose window has no depth of its own,
  // and keeps them layered from then on; `foremost` are windows among them kept on top, `apart`
  // windows left with the scene's own widgets (a lesson that points at the buttons under it).
  static PopupLayers* Install(engine::GameObject& uiRoot, const std::vector<engine::GameObject*>& foremost = {},
                              const std::vector<engine::GameObject*>& apart = {});

  // A touch blocker over the whole screen under the window's own widgets: within the window's
  // panel, a tap beside its buttons reaches nothing under it.
  static void AddTouchBlocker(engine::GameObject& window);

  void Update() override;

  // The depth the popup's window panel has now; -1 when the popup is not one of these layers.
  int DepthOf(const engine::GameObject& window) const;

 private:
  struct Inner {
    engine::Ref<ui::Panel> panel;
    int depth;  // its depth as built, above its window's
  };
  struct Layer {
    engine::Ref<engine::GameObject> window;
    engine::Ref<ui::Panel> panel;
    std::vector<Inner> inner;
    int span = 1;  // depths the layer holds: its own and those of its inner panels
    bool shown = false;
    bool foremost = false;
  };

  // Puts the layer above every other shown layer (foremost ones aside, unless it is one).
  void Lift(Layer& layer);
  // Lifts the layer, then the shown foremost layers above it again.
  void Open(Layer& layer);

  std::vector<Layer> layers_;
};
