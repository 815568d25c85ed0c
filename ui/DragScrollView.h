#pragma once
// Sits on scroll content (icons, rows, a drag area) and hands the UI camera's press and drag
// events to its scroll view, so a finger that starts on the content scrolls the view. Disabled,
// it hands nothing on.

#include "engine/Component.h"
#include "ui/ScrollView.h"

namespace ui {

class DragScrollView : public engine::Component {
 public:
  // The scroll view above this object when left empty.
  engine::Ref<ScrollView> scrollView;

  void OnPress(bool down);
  void OnDrag();
  void Start() override;
  const engine::MessageTable& Messages() const override;
};

}  // namespace ui
