#pragma once
// Showing and hiding the optional scene objects of a screen: an absent object (or component) is
// skipped, and an object is switched only when its state differs.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace shell {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

// The component's object.
inline void SetShown(const engine::Component* component, bool shown) {
  if (component != nullptr) SetShown(component->gameObject(), shown);
}

}  // namespace shell
