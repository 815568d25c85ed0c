#pragma once
// A tap sets another component's enabled state to `_enabled`.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quill {

class WimbletButtonEnabled : public engine::Component {
 public:
  engine::Ref<engine::Component> behaviour;  // the component to switch
  bool _enabled = false;

  void OnClick() {
    if (behaviour) behaviour->SetEnabled(_enabled);
  }

  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"OnClick", &WimbletButtonEnabled::OnClick}},
                                            engine::Component::Messages());
    return table;
  }
};

}  // namespace Quill
