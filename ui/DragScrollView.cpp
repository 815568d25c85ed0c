/*
 * Forwards press and drag messages to a ScrollView while this component is active and enabled.
 * Start searches the parents only if no view was assigned; without a view the handlers do nothing.
 */
#include "ui/DragScrollView.h"

#include "engine/GameObject.h"
#include "ui/events/UICamera.h"

namespace ui {

void DragScrollView::Start() {
  if (!scrollView) scrollView = gameObject()->GetComponentInParent<ScrollView>();
}

void DragScrollView::OnPress(bool down) {
  if (isActiveAndEnabled() && scrollView) scrollView->Press(down);
}

void DragScrollView::OnDrag() {
  // OnDrag takes no argument, so the movement comes from UICamera's shared currentDelta.
  if (isActiveAndEnabled() && scrollView) scrollView->Drag(UICamera::currentDelta);
}

const engine::MessageTable& DragScrollView::Messages() const {
  static const engine::MessageTable table({{"OnPress", &DragScrollView::OnPress}, {"OnDrag", &DragScrollView::OnDrag}},
                                          Component::Messages());
  return table;
}

}  // namespace ui
